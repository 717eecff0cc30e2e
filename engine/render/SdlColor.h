// Our 0..1 colours as the bytes SDL takes.
#pragma once

#include "engine/core/Math.h"

#include <SDL_pixels.h>

namespace ff {

inline SDL_Color to_sdl_color(Color c) {
    return {unit_to_byte(c.r), unit_to_byte(c.g), unit_to_byte(c.b), unit_to_byte(c.a)};
}

}  // namespace ff
