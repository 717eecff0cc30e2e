// Dancing_Chick_2: a chick that shakes to a beat only it hears, for as long
// as it is in the scene.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Dancing_Chick_2 : public Node2D {
    FF_CLASS(Dancing_Chick_2, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Character/NPC/Dancing_Chick_2".
    static Node* build();

    Dancing_Chick_2();

protected:
    void _ready() override;
};

}  // namespace ff::game
