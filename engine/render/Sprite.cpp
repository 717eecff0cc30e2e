/*
 * Draws one frame of a texture, or of a region of it, cut as a grid of hframes_ by vframes_ cells.
 * The frame setters clamp to that grid, source_rect() turns the current frame into texture pixels,
 * and get_rect() places a rectangle of the same size in the node's space for _draw().
 */
#include "engine/render/Sprite.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"

namespace ff {

FF_IMPLEMENT_CLASS(Sprite)

void Sprite::bind(ClassInfo& c) {
    c.property("texture_path", &Sprite::get_texture_path, &Sprite::set_texture_path);
    c.property("region_enabled", &Sprite::is_region_enabled, &Sprite::set_region_enabled);
    c.property("region_rect", &Sprite::get_region_rect, &Sprite::set_region_rect);
    c.property("offset", &Sprite::get_offset, &Sprite::set_offset);
    c.property("centered", &Sprite::is_centered, &Sprite::set_centered);
    c.property("flip_h", &Sprite::is_flipped_h, &Sprite::set_flip_h);
    c.property("flip_v", &Sprite::is_flipped_v, &Sprite::set_flip_v);
    c.property("hframes", &Sprite::get_hframes, &Sprite::set_hframes);
    c.property("vframes", &Sprite::get_vframes, &Sprite::set_vframes);
    c.property("frame", &Sprite::get_frame, &Sprite::set_frame);
    c.property("frame_coords", &Sprite::get_frame_coords, &Sprite::set_frame_coords);
    c.method("set_frame", &Sprite::set_frame, CALL_SCRIPT | CALL_ANIMATION);
    c.method("get_frame", &Sprite::get_frame, CALL_SCRIPT);
    c.method("set_flip_h", &Sprite::set_flip_h, CALL_SCRIPT | CALL_ANIMATION);
}

void Sprite::set_texture_path(const String& game_path) {
    texture_path_ = game_path;
    texture_ = game_path.empty() ? nullptr : load_texture(game_path);
}

// Calling set_frame again pulls the frame back into the new grid: frame 7 of a 4x2 grid becomes 3
// when hframes drops to 2.
void Sprite::set_hframes(int n) {
    hframes_ = n < 1 ? 1 : n;
    set_frame(frame_);
}

void Sprite::set_vframes(int n) {
    vframes_ = n < 1 ? 1 : n;
    set_frame(frame_);
}

void Sprite::set_frame(int f) {
    const int last = hframes_ * vframes_ - 1;
    if (f < 0 || f > last) {
        log_warning(cat("精灵帧超出范围: ", get_name(), " 帧 ", f, " (共 ", last + 1, ")"));
        f = f < 0 ? 0 : last;
    }
    frame_ = f;
}

// Frames count row by row. The column is clamped first, or column 5 of 4 would spill into the next
// row; an excessive row is left to set_frame, which settles on the last frame.
void Sprite::set_frame_coords(Vector2 c) {
    int x = int(c.x);
    if (x < 0 || x >= hframes_) {
        log_warning(cat("精灵帧列超出范围: ", get_name(), " 列 ", x, " (共 ", hframes_, ")"));
        x = x < 0 ? 0 : hframes_ - 1;
    }
    set_frame(int(c.y) * hframes_ + x);
}

Rect2 Sprite::source_rect() const {
    Rect2 r = region_enabled_ ? region_rect_ : Rect2({0, 0}, texture_ ? texture_->get_size() : Vector2());
    // A 128x64 source with 4 by 2 frames has 32x32 cells, so coordinates (1, 1) start 32 pixels
    // right and down from its origin.
    r.size = Vector2(r.size.x / hframes_, r.size.y / vframes_);
    r.position += r.size * get_frame_coords();
    return r;
}

Rect2 Sprite::get_rect() const {
    const Vector2 size = source_rect().size;
    // When centred, offset_ is the middle of the rectangle, otherwise its top-left corner.
    return Rect2(centered_ ? offset_ - size / 2 : offset_, size);
}

void Sprite::_draw(Canvas& canvas) {
    if (!texture_) return;
    const Rect2 src = source_rect();
    if (src.size.x <= 0 || src.size.y <= 0) return;
    canvas.draw_texture_rect_region(texture_, get_rect(), src, Color(), flip_h_, flip_v_);
}

}  // namespace ff
