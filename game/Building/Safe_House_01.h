// Safe_House_01: the content of the safe-house end piece. An empty safe house
// (Empty) has no supply.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Safe_House_01 : public Node2D {
    FF_CLASS(Safe_House_01, Node2D)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    Safe_House_01();

    bool Empty = false;

protected:
    void _ready() override;
};

}  // namespace ff::game
