/*
 * Picks one picture for the button's draw mode, paints it with the focused picture on top, and
 * tests clicks against a mask. The drawn picture follows the state through current_texture, while
 * the minimum size ignores the state and looks only at which textures are set. The mask affects
 * has_point alone.
 */
#include "engine/ui/TextureButton.h"

#include "engine/render/Canvas.h"

#include <cmath>

namespace ff {

FF_IMPLEMENT_CLASS(TextureButton)

void TextureButton::set_normal_texture(TextureRef t) {
    normal_ = std::move(t);
    update_minimum_size();
}

void TextureButton::set_expand(bool on) {
    expand_ = on;
    update_minimum_size();
}

const TextureRef& TextureButton::current_texture() const {
    switch (get_draw_mode()) {
    case DRAW_PRESSED:
        if (pressed_tex_) return pressed_tex_;
        // The pressed mode alone does not show that the pointer is over the button, so that is
        // checked too.
        if (hover_ && is_hovered()) return hover_;
        break;
    case DRAW_HOVER:
        if (hover_) return hover_;
        break;
    case DRAW_DISABLED:
        if (disabled_) return disabled_;
        break;
    case DRAW_NORMAL: break;
    }
    return normal_;
}

Vector2 TextureButton::get_minimum_size() const {
    if (expand_) return Vector2();
    // The first texture set, in this order, gives the size; the disabled, focused and mask
    // pictures do not count.
    for (const TextureRef* t : {&normal_, &pressed_tex_, &hover_})
        if (*t) return (*t)->get_size();
    return Vector2();
}

bool TextureButton::has_point(Vector2 local) const {
    if (!BaseButton::has_point(local)) return false;
    if (!mask_ || mask_->get_width() == 0 || mask_->get_height() == 0) return true;
    const Vector2 size = get_size();
    const double sx = size.x > 0 ? mask_->get_width() / size.x : 1, sy = size.y > 0 ? mask_->get_height() / size.y : 1;
    // A 32-pixel-wide mask on a 64-wide button has sx 0.5, so local x 11 reads column 5.
    return mask_->get_pixel(int(std::floor(local.x * sx)), int(std::floor(local.y * sy))).a > 0.5;
}

void TextureButton::draw_picture(Canvas& canvas, const TextureRef& t) const {
    if (!t) return;
    if (expand_)
        canvas.draw_texture_rect_region(t, Rect2(Vector2(), get_size()), Rect2());
    else
        canvas.draw_texture(t, Vector2());
}

void TextureButton::_draw(Canvas& canvas) {
    draw_picture(canvas, current_texture());
    if (has_focus()) draw_picture(canvas, focused_);
}

}  // namespace ff
