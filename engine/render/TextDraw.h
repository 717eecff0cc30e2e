// Labels drawn through a canvas from the shared text cache.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/TextCache.h"

#include <string_view>

namespace ff {

class Canvas;

// `position` is the top-left corner of the text's box, in the item's pixels.
void draw_text(Canvas& canvas, Vector2 position, std::string_view text, const TextStyle& style);

}  // namespace ff
