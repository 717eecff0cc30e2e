// WorldEnvironment: the world's look that outlives every scene change; a
// child of Global made once at start-up.
#pragma once

#include "engine/scene/Node.h"

namespace ff::game {

class WorldEnvironment : public Node {
    FF_CLASS(WorldEnvironment, Node)
public:
    // The scene "Environment/WorldEnvironment".
    static Node* build();

    WorldEnvironment();
};

}  // namespace ff::game
