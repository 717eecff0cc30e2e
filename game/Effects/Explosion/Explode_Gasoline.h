// Explode_Gasoline: the blast of barrels, TNT and gas cans: it breaks loose bodies without pushing them and leaves magazines and guns alone.
#pragma once

#include "game/Effects/Explosion/Explosion_Basic.h"

namespace ff::game {

FF_EXPLOSION_MEMBER(Explode_Gasoline)

}  // namespace ff::game
