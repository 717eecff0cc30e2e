// Trap_Map_Door: the trap room's door. A map brick adds it at its origin when
// it becomes the trap room and calls launch() when the trap box is opened:
// the barriers spring up at both ends of the brick and shut the players in.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Trap_Map_Door : public Node2D {
    FF_CLASS(Trap_Map_Door, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Building/Trap/Trap_Map_Door": two barriers, down and open.
    static Node* build();

    static constexpr Vector2 BARRIER_SIZE{48, 400};

    Trap_Map_Door();

    // Up once; the barriers are then shot or blasted away.
    bool has_Launched = false;

    void launch();
};

}  // namespace ff::game
