/*
 * Passes the character and root ids down the tree and hands the root's single running slot between
 * nodes. Composites reach their children through tree_children() and pass_down(); a node taking
 * control uses take_slot(), which has the former holder undo its work first. Both links are ids
 * looked up at each use, so the slot calls check root() for null.
 */
#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

#include "game/Character/AI/Character_AI/AI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(AI_Node_Basic)

void AI_Node_Basic::bind(ClassInfo& c) {
    c.property("Character", &AI_Node_Basic::Character);
    c.property("AI", &AI_Node_Basic::AI);
    c.method("initialize", &AI_Node_Basic::initialize, CALL_SCRIPT);
    c.method("quit", &AI_Node_Basic::quit, CALL_SCRIPT);
}

AI_Node_Basic::States AI_Node_Basic::tick() {
    State = process();
    return State;
}

std::vector<AI_Node_Basic*> AI_Node_Basic::tree_children() const {
    std::vector<AI_Node_Basic*> nodes;
    // Skips children that are not tree nodes, such as the timers own_timer() adds.
    for (int i = 0; i < get_child_count(); ++i)
        if (auto* n = dynamic_cast<AI_Node_Basic*>(get_child(i))) nodes.push_back(n);
    return nodes;
}

// An empty list also gives 0, so callers must rule it out before indexing.
size_t AI_Node_Basic::place_of(const std::vector<AI_Node_Basic*>& nodes, ObjectId id) {
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i]->get_instance_id() == id) return i;
    return 0;
}

void AI_Node_Basic::pass_down() {
    for (AI_Node_Basic* child : tree_children()) {
        child->Character = Character;
        child->AI = AI;
        child->initialize();
    }
}

void AI_Node_Basic::report_mismatch() const {
    if (mismatch_reported_) return;
    mismatch_reported_ = true;
    log_warning(cat("AI节点与角色不匹配: ", get_name()));
}

game::AI* AI_Node_Basic::root() const { return object_cast<game::AI>(AI); }

bool AI_Node_Basic::holds_slot() const {
    const game::AI* r = root();
    return r && r->Running_Node == get_instance_id();
}

bool AI_Node_Basic::take_slot() {
    game::AI* r = root();
    if (!r || r->Running_Node == get_instance_id()) return false;
    // quit() runs while the slot still names the old holder, so holds_slot() is true for it there.
    if (auto* holder = object_cast<AI_Node_Basic>(r->Running_Node)) holder->quit();
    r->Running_Node = get_instance_id();
    return true;
}

void AI_Node_Basic::put_in_slot() {
    if (game::AI* r = root()) r->Running_Node = get_instance_id();
}

}  // namespace ff::game
