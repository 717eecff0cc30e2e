/*
 * Turns a requested state name into a play call on the AnimationPlayer found by path. travel
 * checks that the player exists and has the animation before it records the state; play_current
 * then starts it if the tree is active, and set_active(true) goes through the same call. The
 * player is looked up again for each request, so no pointer to it is kept.
 */
#include "engine/scene/AnimationTree.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/AnimationPlayer.h"

#include <algorithm>

namespace ff {

FF_IMPLEMENT_CLASS(AnimationTree)

void AnimationTree::bind(ClassInfo& c) {
    c.property("active", &AnimationTree::is_active, &AnimationTree::set_active);
    c.property("anim_player", &AnimationTree::anim_player);
}

void AnimationTree::set_active(bool on) {
    if (active_ == on) return;
    active_ = on;
    if (on) play_current();
}

AnimationPlayer* AnimationTree::get_animation_player() {
    auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null(anim_player));
    if (!player && first_report(anim_player))
        log_error(cat("动画树 ", get_path(), ": 找不到动画播放器 ", anim_player));
    return player;
}

// Player paths and state names share this list, and nothing here empties it, so a path that fails
// again later stays quiet.
bool AnimationTree::first_report(const String& what) {
    if (std::find(reported_.begin(), reported_.end(), what) != reported_.end()) return false;
    reported_.push_back(what);
    return true;
}

void AnimationTree::play_current() {
    if (!active_ || playback_.current_.empty()) return;
    if (AnimationPlayer* player = get_animation_player()) player->play(playback_.current_);
}

void AnimationNodeStateMachinePlayback::travel(const String& state) {
    if (state == current_) return;
    AnimationPlayer* player = tree_.get_animation_player();
    if (!player) return;
    if (!player->has_animation(state)) {
        if (tree_.first_report(state)) log_error(cat("动画树 ", tree_.get_path(), ": 没有状态 \"", state, "\""));
        return;
    }
    current_ = state;
    tree_.play_current();
}

// Looks the player up directly, not through get_animation_player, so asking logs nothing.
bool AnimationNodeStateMachinePlayback::is_playing() const {
    auto* player = dynamic_cast<AnimationPlayer*>(tree_.get_node_or_null(tree_.anim_player));
    return tree_.is_active() && player && !current_.empty() && player->get_current_animation() == current_;
}

}  // namespace ff
