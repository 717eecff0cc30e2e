// The screen and the world as the current camera shows it. Drawing, input
// picking and positional sound all read the view from here.
#pragma once

#include "engine/core/Math.h"

namespace ff {

class SceneTree;

// The fixed logical screen the game draws to; the window letterboxes it.
inline constexpr int LOGICAL_WIDTH = 1280;
inline constexpr int LOGICAL_HEIGHT = 720;
inline constexpr Vector2 logical_size() { return {double(LOGICAL_WIDTH), double(LOGICAL_HEIGHT)}; }

// World -> screen through the tree's current camera; identity without one.
Transform2D get_canvas_transform(const SceneTree& tree);
Vector2 world_to_screen(const SceneTree& tree, Vector2 world);
Vector2 screen_to_world(const SceneTree& tree, Vector2 screen);
// The part of the world on screen.
Rect2 get_visible_world_rect(const SceneTree& tree);

}  // namespace ff
