// Shit_Break: the splatter where an excreta dropping broke under a character; no sound of its own.
#pragma once

#include "game/Effects/One_Shot_Effect.h"

namespace ff::game {

FF_EFFECT_MEMBER(Shit_Break)

}  // namespace ff::game
