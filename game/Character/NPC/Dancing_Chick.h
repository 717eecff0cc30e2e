// Dancing_Chick: a chick that dances while the loudspeaker beside it plays,
// its hand tucked away, and stands idle, hand out, while it is silent.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Dancing_Chick : public Node2D {
    FF_CLASS(Dancing_Chick, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Character/NPC/Dancing_Chick".
    static Node* build();

    // The loudspeaker stands this far to its side.
    static constexpr double SPEAKER_X = 64;

    Dancing_Chick();

    void dance();
    void idle();

protected:
    void _ready() override;
};

}  // namespace ff::game
