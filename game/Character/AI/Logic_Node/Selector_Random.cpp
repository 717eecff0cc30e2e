/*
 * Sticks with a child while it runs and otherwise draws among the others, remembering the choice
 * by id across ticks.
 */
#include "game/Character/AI/Logic_Node/Selector_Random.h"

#include "engine/core/Rng.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Selector_Random)

AI_Node_Basic::States Selector_Random::process() {
    std::vector<AI_Node_Basic*> candidates = tree_children();
    if (candidates.empty()) return Failure;
    const auto current = candidates.begin() + ptrdiff_t(place_of(candidates, current_));
    current_ = (*current)->get_instance_id();
    if ((*current)->tick() == Running) return Running;
    candidates.erase(current);
    // Draws without replacement, so each other child is tried at most once a tick. If all fail,
    // current_ is unchanged and is ticked first next time.
    while (!candidates.empty()) {
        const auto pick = candidates.begin() + Rng::global().randi_range(0, int64_t(candidates.size()) - 1);
        if (const States s = (*pick)->tick(); s != Failure) {
            current_ = (*pick)->get_instance_id();
            return s;
        }
        candidates.erase(pick);
    }
    return Failure;
}

}  // namespace ff::game
