/*
 * Sizes and paints a control that shows one texture. Setting the texture or the expand flag asks
 * for the minimum size again, since get_minimum_size depends on both. At draw time tiling goes
 * through a nine-patch over the control's full size, and the other modes draw once into
 * get_draw_rect.
 */
#include "engine/ui/TextureRect.h"

#include "engine/render/Canvas.h"

#include <algorithm>

namespace ff {

FF_IMPLEMENT_CLASS(TextureRect)

void TextureRect::set_texture(TextureRef t) {
    texture_ = std::move(t);
    update_minimum_size();
}

void TextureRect::set_expand(bool on) {
    expand_ = on;
    update_minimum_size();
}

Vector2 TextureRect::get_minimum_size() const {
    return texture_ && !expand_ ? texture_->get_size() : Vector2();
}

Rect2 TextureRect::get_draw_rect() const {
    const Vector2 size = get_size();
    // Guards the divisions below against a zero side.
    if (!texture_ || texture_->get_width() <= 0 || texture_->get_height() <= 0) return Rect2(Vector2(), size);
    if (stretch_mode_ != STRETCH_KEEP_ASPECT && stretch_mode_ != STRETCH_KEEP_ASPECT_CENTERED)
        return Rect2(Vector2(), size);
    const Vector2 tex = texture_->get_size();
    // The tighter axis sets the scale: a 200x100 texture in a 100x100 control gives min(0.5, 1) =
    // 0.5, so 100x50, placed at (0, 25) when centred.
    const double k = std::min(size.x / tex.x, size.y / tex.y);
    const Vector2 fitted = tex * k;
    const Vector2 at = stretch_mode_ == STRETCH_KEEP_ASPECT_CENTERED ? (size - fitted) / 2 : Vector2();
    return Rect2(at, fitted);
}

void TextureRect::_draw(Canvas& canvas) {
    if (!texture_) return;
    if (stretch_mode_ == STRETCH_TILE) {
        // A nine-patch without patches, tiled both ways.
        NinePatch tiles;
        tiles.texture = texture_;
        tiles.axis_h = tiles.axis_v = AxisStretch::TILE;
        draw_nine_patch(canvas, tiles, Rect2(Vector2(), get_size()));
        return;
    }
    canvas.draw_texture_rect_region(texture_, get_draw_rect(), Rect2());
}

}  // namespace ff
