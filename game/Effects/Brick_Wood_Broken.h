// Brick_Wood_Broken: wood debris where a wooden brick, door, board, crate or
// carton broke; it always sounds its own files. A wooden brick stamps it
// with its breaking sound's id, which the debris keeps for whoever reads it.
#pragma once

#include <cstdint>

#include "game/Effects/One_Shot_Effect.h"

namespace ff::game {

class Brick_Wood_Broken : public One_Shot_Effect {
    FF_CLASS(Brick_Wood_Broken, One_Shot_Effect)
public:
    static void bind(ClassInfo& c);
    static Node* build();
    Brick_Wood_Broken();

    // Set by the wooden bricks; 0 from every other breaker.
    uint32_t Sound_ID = 0;
};

}  // namespace ff::game
