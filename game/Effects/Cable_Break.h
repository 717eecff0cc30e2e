// Cable_Break: the sparks of a snapped cable.
#pragma once

#include "game/Effects/One_Shot_Effect.h"

namespace ff::game {

FF_EFFECT_MEMBER(Cable_Break)

}  // namespace ff::game
