// Wood_Box: a small wooden box; something touching it knocks one of three
// sounds out of it, on its own player. A crate otherwise.
#pragma once

#include "game/Prop/Prop_Box.h"

namespace ff::game {

class Wood_Box : public Prop_Box {
    FF_CLASS(Wood_Box, Prop_Box)
public:
    static void bind(ClassInfo&) {}
    static Node* build();

protected:
    void _ready() override;
};

}  // namespace ff::game
