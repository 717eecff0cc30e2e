// Transport_Effect: the squad transport unit's flash at its indicator.
#pragma once

#include "game/Effects/One_Shot_Effect.h"

namespace ff::game {

FF_EFFECT_MEMBER(Transport_Effect)

}  // namespace ff::game
