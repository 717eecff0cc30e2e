// Treasure_Box_05: the threat-level box, a loose rigid body with its own
// copy of the box logic. It holds twice as much as a coin box, and opening it
// raises the threat increment of the running mission by one, so the area's
// threat level rises one more when the mission succeeds. Its "Open"
// animation calls create_treasure when the lid is up.
#pragma once

#include "engine/core/Task.h"
#include "engine/physics/RigidBody.h"

namespace ff::game {

class Treasure_Box_05 : public RigidBody {
    FF_CLASS(Treasure_Box_05, RigidBody)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr double DRAW_DELAY = 2;
    static constexpr uint32_t OPEN_SOUND = 1176520779u;
    static constexpr Vector2 SIZE{48, 40};

    Treasure_Box_05();

    ObjectId Player;
    bool is_Open = false;
    bool Network_Player_Available = true;
    bool is_Network_Mode = false;
    String Interactive_Project = "K_Threat_Level_Box";
    // 5 until the draw sets it from the threat level.
    int Treasure_Num = 5;
    int Treasure_Num_created = 0;
    const String Coin = "R7";
    const String Gem01 = "R3";
    Array Treasure_Array;
    Array Current_Treasure_Array;

    void interact(Node* player);
    void set_current_treasure();
    void open_up();
    void create_treasure();

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    Task draw_later(double seconds);
    // Rum coins the opener added before the draw; the draw keeps them.
    int rum_coins_ = 0;
};

}  // namespace ff::game
