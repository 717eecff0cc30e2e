// Brick_Wood_Broken: wood debris where a wooden brick, door, board, crate or carton broke; it always sounds, having no sound id of its own.
#pragma once

#include "game/Effects/One_Shot_Effect.h"

namespace ff::game {

FF_EFFECT_MEMBER(Brick_Wood_Broken)

}  // namespace ff::game
