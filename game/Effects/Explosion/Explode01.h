// Explode01: a plain blast that a scene may hold, as the grenade's.
#pragma once

#include "game/Effects/Explosion/Explosion_Basic.h"

namespace ff::game {

FF_EXPLOSION_MEMBER(Explode01)

}  // namespace ff::game
