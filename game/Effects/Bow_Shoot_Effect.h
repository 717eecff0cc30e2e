// Bow_Shoot_Effect: a burst at the bow's tip as it shoots.
#pragma once

#include "game/Effects/One_Shot_Effect.h"

namespace ff::game {

FF_EFFECT_MEMBER(Bow_Shoot_Effect)

}  // namespace ff::game
