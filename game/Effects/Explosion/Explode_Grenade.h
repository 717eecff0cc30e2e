// Explode_Grenade: the grenade's and the bag of TNT's blast; it frees itself when its sprite ends.
#pragma once

#include "game/Effects/Explosion/Explosion_Basic.h"

namespace ff::game {

FF_EXPLOSION_MEMBER(Explode_Grenade)

}  // namespace ff::game
