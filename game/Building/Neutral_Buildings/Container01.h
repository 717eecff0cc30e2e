// Container01: a shipping container standing in a map brick, three pictures
// over one solid body. It only takes the night tint.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Container01 : public Node2D {
    FF_CLASS(Container01, Node2D)
public:
    static void bind(ClassInfo&) {}
    static Node* build();

    static constexpr Vector2 SIZE{192, 80};

protected:
    void _ready() override;
};

}  // namespace ff::game
