// Cage_Hostage: a hostage in a cage at a room's treasure position. It calls
// for help on its timer; a player frees it once (other players too, online),
// and offline or on the host it leaves one random resource or intelligence
// item as a pick-up above the cage.
#pragma once

#include "engine/core/Task.h"
#include "engine/physics/RigidBody.h"

namespace ff::game {

class Cage_Hostage : public RigidBody {
    FF_CLASS(Cage_Hostage, RigidBody)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr Vector2 SIZE{56, 64};
    static constexpr double HELP_SECONDS = 6;
    static constexpr double HELP_LINE_SECONDS = 3;
    static constexpr double THANKS_SECONDS = 2;
    static constexpr double REWARD_ABOVE = 48;
    static constexpr double REWARD_IMPULSE = 200;
    static constexpr uint32_t RESCUE_SOUND = 1566604179u;
    // Over the hostage while the cage door swings open.
    static constexpr int OPEN_CAGE_Z = 6;

    Cage_Hostage();

    String Interactive_Project = "K_Rescue";
    bool Network_Player_Available = true;
    bool Has_Rescued = false;
    const Array Help_Dialogue{"K_Hostage_Help_0", "K_Hostage_Help_1"};
    const Array Thanks_Dialogue{"K_Hostage_Thanks_0", "K_Hostage_Thanks_1"};
    // Alloy, chip, herb and intelligence, one in four each.
    const Array Award_List{"R0", "R1", "R2", "R4"};
    Dictionary Dialogue_Map;

    void interact(Node* player);
    void generate_reward();
    void call_for_help();

protected:
    void _ready() override;

private:
    Task rescue();
    void say(const Array& lines, double seconds);
};

}  // namespace ff::game
