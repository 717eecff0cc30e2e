// Enemy_Hit01: the burst where a chick, an enemy or a bat died, with its sound; freed when its sprite ends.
#pragma once

#include "game/Effects/One_Shot_Effect.h"

namespace ff::game {

FF_EFFECT_MEMBER(Enemy_Hit01)

}  // namespace ff::game
