/*
 * Runs all children without stopping early; Failure, Running, Success in child order gives
 * Running.
 */
#include "game/Character/AI/Logic_Node/Parallel.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Parallel)

AI_Node_Basic::States Parallel::process() {
    States result = Failure;
    for (AI_Node_Basic* child : tree_children())
        if (States s = child->tick(); s != Failure && result == Failure) result = s;
    return result;
}

}  // namespace ff::game
