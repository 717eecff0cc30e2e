// Morv_Change_Effect: the burst the character change shows over the player,
// once each way; its timer frees it.
#pragma once

#include "game/Effects/One_Shot_Effect.h"

namespace ff::game {

FF_EFFECT_MEMBER(Morv_Change_Effect)

}  // namespace ff::game
