// Small_Spark: a little burst of sparks where a shot chandelier tears loose.
#pragma once

#include "game/Effects/One_Shot_Effect.h"

namespace ff::game {

FF_EFFECT_MEMBER(Small_Spark)

}  // namespace ff::game
