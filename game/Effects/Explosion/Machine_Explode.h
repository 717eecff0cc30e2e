// Machine_Explode: the small blast a machine shows where it breaks. It
// starts by itself, hurts nothing and frees itself when its animation ends.
#pragma once

#include "game/Effects/Explosion/Explosion_Basic.h"

namespace ff::game {

class Machine_Explode : public Explosion_Basic {
    FF_CLASS(Machine_Explode, Explosion_Basic)
public:
    static Node* build();
    Machine_Explode();

protected:
    bool collect(Node*) override { return false; }
};

}  // namespace ff::game
