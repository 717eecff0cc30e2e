// Parachute_Character: the canopy of a squad chick or an enemy paratrooper
// (scene "Character/Parachute_Character"). The goods set in_Airdrop and
// Gravity 0 before; it lowers them at a steady speed and gives their gravity
// back on release.
#pragma once

#include "game/Character/Parachute_Basic.h"

namespace ff::game {

class Parachute_Character : public Parachute_Basic {
    FF_CLASS(Parachute_Character, Parachute_Basic)
public:
    static void bind(ClassInfo&) {}
    static Node* build();

    // The goods' vertical speed while hanging, px/s.
    static constexpr double DESCENT_SPEED = 140;
    // From the canopy down past a chick's feet.
    static constexpr double RAY_LENGTH = 56;

    Parachute_Character();

protected:
    void _ready() override;
    void move_goods(Node* goods, double delta) override;
    void give_back(Node* goods) override;
};

}  // namespace ff::game
