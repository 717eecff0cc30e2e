// The mouse cursor: the system arrow or a picture with a hotspot (the game's
// crosshair and arrow), and whether it shows at all. One mouse, one state.
// Without video (headless) the state is kept and nothing is sent to SDL.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace ff {

// Null texture: back to the system arrow. The hotspot (picture pixels) is
// the point that clicks; it is kept inside the picture.
void set_custom_mouse_cursor(const TextureRef& texture, Vector2 hotspot = Vector2());
void set_system_mouse_cursor();
const TextureRef& get_custom_mouse_cursor();
Vector2 get_mouse_cursor_hotspot();

void set_mouse_visible(bool visible);
bool is_mouse_visible();

// Frees the cursors made from pictures; call before SDL_Quit.
void release_mouse_cursors();

}  // namespace ff
