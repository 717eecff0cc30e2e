// Brick_Wood_Broken_2: two sets of wood debris, for the bunker and the
// wooden trap door; its sound goes through its sound node, by Sound_ID.
#pragma once

#include "game/Effects/One_Shot_Effect.h"

#include <cstdint>

namespace ff::game {

class Brick_Wood_Broken_2 : public One_Shot_Effect {
    FF_CLASS(Brick_Wood_Broken_2, One_Shot_Effect)
public:
    static void bind(ClassInfo& c);
    static Node* build();
    Brick_Wood_Broken_2();

    // The breaking sound; 0 leaves it silent.
    uint32_t Sound_ID = 2665659154u;

protected:
    void _ready() override;
};

}  // namespace ff::game
