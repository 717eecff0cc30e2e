/*
 * Draws text by fetching its picture from the shared cache; empty text draws nothing.
 */
#include "engine/render/TextDraw.h"

#include "engine/render/Canvas.h"

namespace ff {

void draw_text(Canvas& canvas, Vector2 position, std::string_view text, const TextStyle& style) {
    if (text.empty()) return;
    canvas.draw_texture(text_cache().get(style, text), position);
}

}  // namespace ff
