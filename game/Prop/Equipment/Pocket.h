// Pocket: the pouch on a character's body that shows a prop is in hand. The
// hand (Prop_Use_System) makes one under the owner's pocket point and shows
// or hides it as it equips and puts away props.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Pocket : public Node2D {
    FF_CLASS(Pocket, Node2D)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    Pocket();

    void show_pocket();
    void hide_pocket();

private:
    void play_now(const char* name);
};

}  // namespace ff::game
