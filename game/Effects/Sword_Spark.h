// Sword_Spark: the spark of a parried or deflected blow, freed when its animation ends.
#pragma once

#include "game/Effects/One_Shot_Effect.h"

namespace ff::game {

FF_EFFECT_MEMBER(Sword_Spark)

}  // namespace ff::game
