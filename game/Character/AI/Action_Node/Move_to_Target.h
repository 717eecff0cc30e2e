// Move_to_Target: a bare marker a scene places where a character is to go;
// it does nothing itself and is no tree node.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Move_to_Target : public Node2D {
    FF_CLASS(Move_to_Target, Node2D)
public:
    static void bind(ClassInfo&) {}
};

}  // namespace ff::game
