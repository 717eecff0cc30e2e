// Brick_Glass: a glass pane (group "Glass"). Bullets break it with
// any hit and fly on; it shatters into shards and leaves after its timer.
#pragma once

#include "game/Environment/Bricks_Basic.h"

namespace ff::game {

class Brick_Glass : public Bricks_Basic {
    FF_CLASS(Brick_Glass, Bricks_Basic)
public:
    // How long the shards lie before the pane leaves.
    static constexpr double CLEAN_UP_SECONDS = 2;
    static Node* build();
    Brick_Glass();
};

}  // namespace ff::game
