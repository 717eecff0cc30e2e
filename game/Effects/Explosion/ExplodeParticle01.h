// ExplodeParticle01: the burst of sparks an explosion adds where it blew up.
// It frees itself when its particles end, so one left at the tree's root
// (the mine's) does not outlive its moment.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class ExplodeParticle01 : public Node2D {
    FF_CLASS(ExplodeParticle01, Node2D)
public:
    static Node* build();
    ExplodeParticle01();

protected:
    void _ready() override;
};

}  // namespace ff::game
