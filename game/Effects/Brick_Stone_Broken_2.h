// Brick_Stone_Broken_2: two sets of stone debris, for a big stone brick.
#pragma once

#include "game/Effects/One_Shot_Effect.h"

namespace ff::game {

FF_EFFECT_MEMBER(Brick_Stone_Broken_2)

}  // namespace ff::game
