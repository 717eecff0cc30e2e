// SoilBreak: clods where a soil cell broke (the soil tile maps and the damage mark add it).
#pragma once

#include "game/Effects/One_Shot_Effect.h"

namespace ff::game {

FF_EFFECT_MEMBER(SoilBreak)

}  // namespace ff::game
