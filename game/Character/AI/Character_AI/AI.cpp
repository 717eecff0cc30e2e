/*
 * Ticks the tree's top nodes from a timer and stops at the first that does not fail. activate()
 * binds the tree on its first call, giving each child the character and root ids before
 * initialize(), and starts the timer; tick() then does the work until deactivate() stops it.
 * Running_Node is shared with the nodes, which rewrite it as they take control.
 */
#include "game/Character/AI/Character_AI/AI.h"

#include "engine/scene/Timer.h"
#include "game/Character/AI/Character_AI/AI_Node_Basic.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(AI)

void AI::bind(ClassInfo& c) {
    c.property("Running_Node", &AI::Running_Node);
    c.property("has_Initialized", &AI::has_Initialized);
    c.property("Disabled", &AI::Disabled);
    c.method("activate", &AI::activate, CALL_SCRIPT);
    c.method("deactivate", &AI::deactivate, CALL_SCRIPT);
}

void AI::_ready() {
    Node2D::_ready();
    Process_Timer = add_new<Timer>("Process_Timer", TICK_SECONDS);
    Process_Timer->signal_timeout.connect(this, &AI::tick);
    Disabled = NetWorkManager::is_client();
    hold_slot_for_first_child();
}

// Until a node takes it, the slot is the first tree child's.
void AI::hold_slot_for_first_child() {
    if (!Running_Node.is_null()) return;
    for (int i = 0; i < get_child_count(); ++i)
        if (auto* node = dynamic_cast<AI_Node_Basic*>(get_child(i))) {
            Running_Node = node->get_instance_id();
            return;
        }
}

void AI::activate() {
    if (Disabled || !Process_Timer) return;
    if (!has_Initialized) bind_tree();
    Process_Timer->start();
}

void AI::deactivate() {
    if (Process_Timer) Process_Timer->stop();
}

bool AI::is_active() const { return Process_Timer && !Process_Timer->is_stopped(); }

// Runs once, at the first activation, so a node hung here later is not given its ids by the root.
// The slot is tried again for children added since _ready().
void AI::bind_tree() {
    has_Initialized = true;
    hold_slot_for_first_child();
    if (Node* parent = get_parent()) Character = parent->get_instance_id();
    for (int i = 0; i < get_child_count(); ++i)
        if (auto* node = dynamic_cast<AI_Node_Basic*>(get_child(i))) {
            node->Character = Character;
            node->AI = get_instance_id();
            node->initialize();
        }
}

void AI::tick() {
    if (Disabled) return;
    // Starts from the first child on each tick, so an earlier child can win over one that was
    // Running.
    for (int i = 0; i < get_child_count(); ++i) {
        auto* node = dynamic_cast<AI_Node_Basic*>(get_child(i));
        if (!node) continue;
        State = node->tick();
        if (State != AI_Node_Basic::Failure) return;
    }
}

}  // namespace ff::game
