// Wood_Shield_Break: the splinters of a broken wooden shield.
#pragma once

#include "game/Effects/One_Shot_Effect.h"

namespace ff::game {

FF_EFFECT_MEMBER(Wood_Shield_Break)

}  // namespace ff::game
