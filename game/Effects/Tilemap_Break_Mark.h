// Tilemap_Break_Mark: the crack drawn over a soil cell left with 1 hit point.
// The soil adds it as its own child at the cell's corner and frees it when
// the cell breaks.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Tilemap_Break_Mark : public Node2D {
    FF_CLASS(Tilemap_Break_Mark, Node2D)
public:
    static void bind(ClassInfo&) {}
    static Node* build();
};

}  // namespace ff::game
