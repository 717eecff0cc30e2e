/*
 * Starts again from the first child on each tick, so a child that succeeded earlier is ticked
 * again.
 */
#include "game/Character/AI/Logic_Node/Sequences.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Sequences)

AI_Node_Basic::States Sequences::process() {
    const auto children = tree_children();
    if (children.empty()) return State;
    for (AI_Node_Basic* child : children)
        if (States s = child->tick(); s != Success) return s;
    return Success;
}

}  // namespace ff::game
