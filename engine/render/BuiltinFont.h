// The face of last resort: a 5x8 ASCII bitmap compiled in, used when no font
// file opens, so a label still says what went wrong instead of vanishing.
#pragma once

#include "engine/core/Variant.h"

#include <string_view>

struct SDL_Surface;
struct SDL_Color;

namespace ff {

// Pixel scale of the bitmap for a point size (at least 1).
int builtin_font_scale(int size);
int builtin_font_height(int scale);
int builtin_font_line_skip(int scale);
// Characters outside printable ASCII count and draw as '?'.
int builtin_text_width(std::string_view text, int scale);
// One line as an RGBA32 surface the caller owns; null for empty text.
SDL_Surface* render_builtin_text(std::string_view text, const SDL_Color& color, int scale);

// What a label shows in the bitmap face: the error, then the text's ASCII.
String builtin_error_text(std::string_view text);

}  // namespace ff
