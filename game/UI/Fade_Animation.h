// The interface's fades: one animation that takes a node's modulate alpha
// from one value to another, for the menu, the logo and the like.
#pragma once

#include "engine/scene/Animation.h"

namespace ff::game {

// `target` is a path from the player's root node ("." for the root itself).
AnimationRef fade_animation(const String& target, double length, double from_alpha, double to_alpha);

}  // namespace ff::game
