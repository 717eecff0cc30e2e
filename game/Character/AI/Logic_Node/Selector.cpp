/*
 * Rescans from the first child on each tick, so an earlier child can preempt one that was Running.
 */
#include "game/Character/AI/Logic_Node/Selector.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Selector)

AI_Node_Basic::States Selector::process() {
    const auto children = tree_children();
    if (children.empty()) return State;
    for (AI_Node_Basic* child : children)
        if (States s = child->tick(); s != Failure) return s;
    return Failure;
}

}  // namespace ff::game
