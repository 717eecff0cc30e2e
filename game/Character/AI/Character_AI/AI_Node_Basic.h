// AI_Node_Basic: the base of every behaviour-tree node. The root hands each
// node its character and itself before initialize(); a tick calls process()
// and keeps its result in State. A node that takes control of the character
// takes the root's running slot, quitting the node that held it, so that one
// node's changes to the character are undone before the next one's begin.
#pragma once

#include "engine/scene/Node2D.h"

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

protected:
    // Quits the holder unless it is this node, then holds the slot. Whether
    // the slot changed hands, so the caller knows to do its entry work.
    bool take_slot();
    // Holds the slot without telling the holder.
    void put_in_slot();
    bool holds_slot() const;
    game::AI* root() const;
    template <class T>
    T* character_as() const {
        return object_cast<T>(Character);
    }
};

}  // namespace ff::game
