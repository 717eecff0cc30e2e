// Brick_Stone_Broken: stone debris where a stone brick broke, with one of the stone sounds.
#pragma once

#include "game/Effects/One_Shot_Effect.h"

namespace ff::game {

FF_EFFECT_MEMBER(Brick_Stone_Broken)

}  // namespace ff::game
