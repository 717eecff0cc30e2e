// Cigar_Smoke: a puff of smoke from the cigar.
#pragma once

#include "game/Effects/One_Shot_Effect.h"

namespace ff::game {

FF_EFFECT_MEMBER(Cigar_Smoke)

}  // namespace ff::game
