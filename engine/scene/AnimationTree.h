// AnimationTree: the animation state machine a character travels through.
// Each state is an animation of the tree's AnimationPlayer. travel() switches
// at once (no blending, no transition graph to walk) and the playback says
// which state is current. While inactive the tree plays nothing; travel still
// records the state, and it plays when the tree is made active again.
#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace ff {

class AnimationPlayer;
class AnimationTree;

// What a tree's "parameters/playback" gives: its running state machine.
class AnimationNodeStateMachinePlayback {
public:
    // A state the player has no animation for is logged once and ignored.
    // Travelling to the current state changes nothing, so a state that ended
    // (a jump played once) is not started again by asking for it each step.
    void travel(const String& state);
    // Empty before the first travel.
    const String& get_current_node() const { return current_; }
    // Whether the current state's animation is playing on the player.
    bool is_playing() const;

private:
    friend class AnimationTree;
    explicit AnimationNodeStateMachinePlayback(AnimationTree& tree) : tree_(tree) {}

    AnimationTree& tree_;
    String current_;
};

class AnimationTree : public Node {
    FF_CLASS(AnimationTree, Node)
public:
    static void bind(ClassInfo& c);

    AnimationTree() = default;
    explicit AnimationTree(String name) : Node(std::move(name)) {}

    // From this node to the player whose animations are the states.
    String anim_player = "../AnimationPlayer";

    bool is_active() const { return active_; }
    // Turning it on plays the current state again.
    void set_active(bool on);

    AnimationNodeStateMachinePlayback* get_playback() { return &playback_; }
    // Null (and logged once) when the path finds no player.
    AnimationPlayer* get_animation_player();

private:
    friend class AnimationNodeStateMachinePlayback;
    void play_current();
    // True the first time `what` is reported, so a state asked for every
    // step is logged once.
    bool first_report(const String& what);

    AnimationNodeStateMachinePlayback playback_{*this};
    std::vector<String> reported_;
    bool active_ = true;
};

}  // namespace ff
