// Laboratory: a shop of the base. The base asks it to read its unlock state again
// after a load; the shop's goods and counter come with its own work.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Laboratory : public Node2D {
    FF_CLASS(Laboratory, Node2D)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    Laboratory();

    // Open to the player: the shop's unlock reads set it.
    bool is_Available = false;
    // A mission is being chosen or run, so the counter stays shut.
    bool in_Mission_Mode = false;

    void detect_unlock_state();
};

}  // namespace ff::game
