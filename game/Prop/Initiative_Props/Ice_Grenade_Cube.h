// Ice_Grenade_Cube: the ice block that the ice grenade's blast leaves
// (scene "Prop/Initiative_Props/Ice_Grenade/Ice_Grenade_Cube"). Hits and
// heat wear its Health down; it cracks at 2 and breaks at 0. Online only the
// host decides: its clients lose health through real_damage and break at
// its dead.
#pragma once

#include "engine/physics/StaticBody.h"

namespace ff::game {

class Ice_Grenade_Cube : public StaticBody {
    FF_CLASS(Ice_Grenade_Cube, StaticBody)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr int CRACK_HEALTH = 2;
    static constexpr uint32_t BREAK_SOUND = 161409778u;
    static constexpr double DISAPPEAR_SECONDS = 1;

    Ice_Grenade_Cube();

    int Health = 5;
    int64_t Network_ID = 0;
    bool is_Dead = false;

    void set_network_ID(int64_t id);
    void damage(int Power);
    // The host's hit; refused for a negative power.
    void real_damage(int Power);
    // Heat melts it as hits do.
    void increase_temperature(int value);
    void dead();

protected:
    void _ready() override;
};

}  // namespace ff::game
