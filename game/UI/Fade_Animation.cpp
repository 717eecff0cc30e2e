/*
 * Builds alpha fades and ties the hiding or freeing of a node to the end of an animation. The fade
 * functions only make the animation; the caller adds it to a player. Backwards_Closer does nothing
 * until attach has given it an item, and its closing_ flag tells the end of a backwards play from
 * the end of an opening.
 */
#include "game/UI/Fade_Animation.h"

#include "engine/core/Math.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/CanvasItem.h"

#include <memory>

namespace ff::game {

AnimationRef fade_animation(const String& target, double length, double from_alpha, double to_alpha) {
    auto anim = std::make_shared<Animation>();
    anim->length = length;
    const int track = anim->add_value_track(target, "modulate");
    // White leaves the target's colours as they are, so only the alpha changes.
    anim->insert_value_key(track, 0, Variant(Color(1, 1, 1, from_alpha)));
    anim->insert_value_key(track, length, Variant(Color(1, 1, 1, to_alpha)));
    return anim;
}

AnimationRef fade_animation(std::span<const char* const> targets, double length, double from_alpha, double to_alpha) {
    auto anim = std::make_shared<Animation>();
    anim->length = length;
    for (const char* target : targets) {
        const int track = anim->add_value_track(target, "modulate");
        anim->insert_value_key(track, 0, Variant(Color(1, 1, 1, from_alpha)));
        anim->insert_value_key(track, length, Variant(Color(1, 1, 1, to_alpha)));
    }
    return anim;
}

// Call it after play: a player that is not yet playing counts as finished, and the node is queued
// for freeing at once. The end of whichever animation comes first frees it, as the name is not
// looked at.
void free_when_finished(Node& node, AnimationPlayer* player) {
    if (!player || !player->is_playing()) {
        node.queue_free();
        return;
    }
    Node* self = &node;
    player->signal_animation_finished.connect(&node, [self](const String&) { self->queue_free(); }, CONNECT_ONESHOT);
}

// The handler stays connected and keeps this closer's address, so the closer must not be moved or
// destroyed before the connection ends.
void Backwards_Closer::attach(CanvasItem& item, AnimationPlayer* player, String animation) {
    item_ = &item;
    player_ = player;
    animation_ = std::move(animation);
    if (!player_) return;
    player_->signal_animation_finished.connect(&item, [this](const String&) {
        if (!closing_) return;
        closing_ = false;
        item_->hide();
    });
}

void Backwards_Closer::open() {
    // Cleared before stop and play, so an end signal from an interrupted closing can't hide the
    // item again.
    closing_ = false;
    if (!item_) return;
    if (player_) {
        // A message during the last one's "show" starts it from the top.
        player_->stop();
        player_->play(animation_);
    }
    item_->show();
}

void Backwards_Closer::close() {
    if (!item_) return;
    if (!player_) {
        item_->hide();
        return;
    }
    closing_ = true;
    player_->play_backwards(animation_);
}

}  // namespace ff::game
