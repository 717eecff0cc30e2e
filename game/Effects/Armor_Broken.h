// Armor_Broken: a helmet's armour breaking: its sprite, turned a little at random, freed when it ends.
#pragma once

#include "game/Effects/One_Shot_Effect.h"

namespace ff::game {

FF_EFFECT_MEMBER(Armor_Broken)

}  // namespace ff::game
