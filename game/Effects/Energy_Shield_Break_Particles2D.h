// Energy_Shield_Break_Particles2D: an energy bubble bursting: one burst of
// blue sparks where the bubble was, freed when its timer runs out.
#pragma once

#include "game/Effects/One_Shot_Effect.h"

namespace ff::game {

FF_EFFECT_MEMBER(Energy_Shield_Break_Particles2D)

}  // namespace ff::game
