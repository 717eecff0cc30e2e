// AlarmTower: the siren tower of a power network. An "on" order sounds it,
// and the first time in its life it calls four enemy paratroopers from
// above it; "off" silences it. It starts powered, EMP cannot cut it and
// hits cannot break it. Online the host switches it and mirrors each change.
#pragma once

#include "game/Building/Trap/Machine_Basic.h"

namespace ff::game {

class AlarmTower : public Machine_Basic {
    FF_CLASS(AlarmTower, Machine_Basic)
public:
    static void bind(ClassInfo& c);
    // "Building/Trap/AlarmTower".
    static Node* build();

    static constexpr int PARATROOPERS = 4;
    // Where the first paratrooper drops from, from the tower's position.
    static constexpr Vector2 DROP_OFFSET{-128, -700};

    AlarmTower();

    bool Has_Called_Support = false;

    void call_paratrooper_support();
    // Keeps the declared state: powered and switched on until ready.
    void initialize() override;
    void switch_on() override;
    void switch_off() override;
    void pass_order(bool flag, Node* body) override;
    void power_outage() override;
    void shut_down() override;

protected:
    void _ready() override;
};

}  // namespace ff::game
