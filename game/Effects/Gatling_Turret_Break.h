// Gatling_Turret_Break: the Gatling turret's wreck: three sets of debris.
#pragma once

#include "game/Effects/One_Shot_Effect.h"

namespace ff::game {

FF_EFFECT_MEMBER(Gatling_Turret_Break)

}  // namespace ff::game
