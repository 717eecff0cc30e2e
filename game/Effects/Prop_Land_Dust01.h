// Prop_Land_Dust01: a puff of dust where a prop, crate, board or brick
// landed hard. play() runs at start-up and starts its timer; it is freed
// when the timer runs out.
#pragma once

#include "game/Effects/One_Shot_Effect.h"

namespace ff::game {

class Prop_Land_Dust01 : public One_Shot_Effect {
    FF_CLASS(Prop_Land_Dust01, One_Shot_Effect)
public:
    static void bind(ClassInfo& c);
    static Node* build();
    Prop_Land_Dust01();

    void play() { start(); }
};

}  // namespace ff::game
