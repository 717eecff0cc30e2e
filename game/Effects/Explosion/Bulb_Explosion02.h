// Bulb_Explosion02: the great chandelier's burst: a harder hit, a longer
// daze and a dust burst beside its sparks.
#pragma once

#include "game/Effects/Explosion/Bulb_Explosion.h"

namespace ff::game {

class Bulb_Explosion02 : public Bulb_Explosion {
    FF_CLASS(Bulb_Explosion02, Bulb_Explosion)
public:
    static Node* build();
    Bulb_Explosion02();
};

}  // namespace ff::game
