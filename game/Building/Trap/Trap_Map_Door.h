// Trap_Map_Door: the trap room's door. A map brick adds it at its origin when
// it becomes the trap room and calls launch() when the trap box is opened, on
// every machine: the barriers spring up at both ends of the brick and shut
// the players in, the local player's camera shakes and a red notice tells why.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Trap_Map_Door : public Node2D {
    FF_CLASS(Trap_Map_Door, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Building/Trap/Trap_Map_Door": two barrier parts sunk under
    // the floor at the brick's ends, and "show", which raises them.
    static Node* build();

    static constexpr Vector2 BARRIER_SIZE{48, 400};
    static constexpr double RISE_SECONDS = 0.5;
    static constexpr double SHAKE_SECONDS = 2;
    static constexpr double SHAKE_POWER = 10;

    Trap_Map_Door();

    // Up once; the barriers are then shot or blasted away.
    bool has_Launched = false;

    void launch();
};

}  // namespace ff::game
