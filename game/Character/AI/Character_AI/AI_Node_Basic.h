// AI_Node_Basic: the base of every behaviour-tree node. The root hands each
// node its character and itself before initialize(); a tick calls process()
// and keeps its result in State. A node that takes control of the character
// takes the root's running slot, quitting the node that held it, so that one
// node's changes to the character are undone before the next one's begin.
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/Timer.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace ff::game {

class AI;
class Character_basics;

class AI_Node_Basic : public Node2D {
    FF_CLASS(AI_Node_Basic, Node2D)
public:
    static void bind(ClassInfo& c);

    enum States { Success, Failure, Running };

    // Given by the parent before initialize(); ids, since the tree may outlive neither.
    ObjectId Character;
    ObjectId AI;
    States State = Success;

    // Once per tree, at the first activation, parents before children.
    virtual void initialize() {}
    // Undoes what the node did to the character; run by the slot hand-over.
    virtual void quit() {}
    // One tick.
    virtual States process() { return Failure; }

    // process() with its result kept in State.
    States tick();
    // Gives every tree child this node's character and root, then initialises it.
    void pass_down();
    std::vector<AI_Node_Basic*> tree_children() const;
    // Where `id` stands among `nodes`; the first place when it is none of them,
    // so a composite whose current child left starts over from the first.
    static size_t place_of(const std::vector<AI_Node_Basic*>& nodes, ObjectId id);

protected:
    // Quits the holder unless it is this node, then holds the slot. Whether
    // the slot changed hands, so the caller knows to do its entry work.
    bool take_slot();
    // Holds the slot without telling the holder.
    void put_in_slot();
    bool holds_slot() const;
    game::AI* root() const;
    // The node's one-shot timer child `name`, made when the scene gave none,
    // running `period` (the node's exported value, so a scene's override
    // wins), its timeout calling `on_timeout` of this node. Called when ready.
    template <class T>
    Timer* own_timer(const String& name, double period, void (T::*on_timeout)()) {
        Timer* timer = timer_child(name, period, on_timeout);
        timer->wait_time = period;
        return timer;
    }
    // The same for a node whose period is the scene's alone (no exported
    // value): the scene's timer keeps its period, `fallback` is for a scene
    // that gave none.
    template <class T>
    Timer* timer_child(const String& name, double fallback, void (T::*on_timeout)()) {
        auto* timer = dynamic_cast<Timer*>(get_node_or_null(name));
        if (!timer) timer = add_new<Timer>(name, fallback, true);
        timer->signal_timeout.connect(static_cast<T*>(this), on_timeout);
        return timer;
    }
    // The character as the kind this node drives. A character of another
    // kind is a fault of the scene: logged once per node, and the node fails.
    template <class T>
    T* character_as() const {
        Object* character = object_from_id(Character);
        T* as = dynamic_cast<T*>(character);
        if (character && !as) report_mismatch();
        return as;
    }

    // Hands the character to `act` as the walker or the flier it is, for
    // nodes that drive both; false (logged once) when it is neither.
    template <class Walker, class Flier, class F>
    bool with_character(F&& act) const {
        if (auto* flier = dynamic_cast<Flier*>(object_from_id(Character))) {
            act(flier);
            return true;
        }
        auto* walker = character_as<Walker>();
        if (walker) act(walker);
        return walker != nullptr;
    }

private:
    void report_mismatch() const;
    mutable bool mismatch_reported_ = false;
};

// Hangs a node of kind T named `name` under `parent` (a root or a node with
// children) with its exported values set by name: how scene builders write a
// tree. A value it has no member for, or of the wrong type, is logged and left out.
template <class T>
T* hang_node(Node* parent, const String& name, std::initializer_list<std::pair<const char*, Variant>> values = {}) {
    auto* node = parent->add_new<T>(name);
    for (const auto& [key, value] : values)
        if (!node->set(key, value)) log_warning(cat("AI节点 ", name, " 无法设置属性 ", key));
    return node;
}

// A node's timer child as scene data: `period` s, repeating unless `one_shot`.
inline Timer* hang_timer(Node* node, double period, bool one_shot, const String& name = "Timer") {
    return node->add_new<Timer>(name, period, one_shot);
}

}  // namespace ff::game
