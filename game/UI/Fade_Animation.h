// The interface's fades: one animation that takes a node's modulate alpha
// from one value to another, for the menu, the logo and the like.
#pragma once

#include "engine/scene/Animation.h"

#include <span>

namespace ff {
class AnimationPlayer;
class CanvasItem;
class Node;
}  // namespace ff

namespace ff::game {

// `target` is a path from the player's root node ("." for the root itself).
AnimationRef fade_animation(const String& target, double length, double from_alpha, double to_alpha);
// The same fade on each of `targets` at once, as a screen's parts come in together.
AnimationRef fade_animation(std::span<const char* const> targets, double length, double from_alpha, double to_alpha);

// Frees `node` when `player` ends what it plays, or now when it plays nothing.
void free_when_finished(Node& node, AnimationPlayer* player);

// A widget that comes in by an animation and goes by playing it backwards.
// The hide waits for the backwards play to end; a new open meanwhile keeps
// the widget on screen.
class Backwards_Closer {
public:
    void attach(CanvasItem& item, AnimationPlayer* player, String animation);
    void open();
    void close();
    bool is_closing() const { return closing_; }

private:
    CanvasItem* item_ = nullptr;
    AnimationPlayer* player_ = nullptr;
    String animation_;
    bool closing_ = false;
};

}  // namespace ff::game
