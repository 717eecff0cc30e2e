/*
 * Sticks with the running child by id and, when it finishes, scans the others in child order for
 * one that runs.
 */
#include "game/Character/AI/Logic_Node/Selector_on_Finish.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Selector_on_Finish)

AI_Node_Basic::States Selector_on_Finish::process() {
    const std::vector<AI_Node_Basic*> children = tree_children();
    if (children.empty()) return Failure;
    AI_Node_Basic* current = children[place_of(children, current_)];
    current_ = current->get_instance_id();
    States result = current->tick();
    if (result == Running) return Running;
    for (AI_Node_Basic* child : children) {
        if (child == current) continue;
        result = child->tick();
        if (result == Running) {
            current_ = child->get_instance_id();
            return Running;
        }
    }
    // Nothing runs: this is the last ticked child's result, so Success, Failure, Success gives
    // Success, and current_ stays.
    return result;
}

}  // namespace ff::game
