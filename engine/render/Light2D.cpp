/*
 * Draws a picture centred on the node's offset with additive blending, repeating it for energies
 * above 1. _draw takes its rectangle from get_lit_rect, which comes back empty for a light that is
 * off, has no texture, or has zero energy or scale.
 */
#include "engine/render/Light2D.h"

#include "engine/core/ClassInfo.h"
#include "engine/render/Canvas.h"

#include <cmath>

namespace ff {

namespace {
// Past this, added light is white anyway; more passes only cost time.
constexpr int MAX_PASSES = 8;
}  // namespace

FF_IMPLEMENT_CLASS(Light2D)

void Light2D::bind(ClassInfo& c) {
    c.property("texture_path", &Light2D::get_texture_path, &Light2D::set_texture_path);
    c.property("texture_scale", &Light2D::get_texture_scale, &Light2D::set_texture_scale);
    c.property("energy", &Light2D::get_energy, &Light2D::set_energy);
    c.property("color", &Light2D::get_color, &Light2D::set_color);
    c.property("enabled", &Light2D::is_enabled, &Light2D::set_enabled);
    c.property("offset", &Light2D::get_offset, &Light2D::set_offset);
    c.method("set_texture_scale", &Light2D::set_texture_scale, CALL_SCRIPT | CALL_ANIMATION);
    c.method("set_energy", &Light2D::set_energy, CALL_SCRIPT | CALL_ANIMATION);
    c.method("set_enabled", &Light2D::set_enabled, CALL_SCRIPT | CALL_ANIMATION);
}

void Light2D::set_texture_path(const String& game_path) {
    // The path is stored even when empty, which clears the texture. set_texture, in contrast,
    // leaves the stored path as it was.
    texture_path_ = game_path;
    texture_ = game_path.empty() ? nullptr : load_texture(game_path);
}

Rect2 Light2D::get_lit_rect() const {
    if (!enabled_ || !texture_ || energy_ <= 0 || texture_scale_ <= 0) return Rect2();
    const Vector2 size = texture_->get_size() * texture_scale_;
    // A 64x64 picture at scale 2 with offset (10, 0) covers 128x128 from (-54, -64).
    return Rect2(offset_ - size / 2, size);
}

void Light2D::_draw(Canvas& canvas) {
    const Rect2 dst = get_lit_rect();
    if (dst.size.x <= 0 || dst.size.y <= 0) return;
    canvas.set_blend_mode(BlendMode::ADD);
    // Colour channels stop at 1, so energy above 1 is drawn as whole passes
    // plus a fractional one.
    double left = std::fmin(energy_, double(MAX_PASSES));
    // Energy 2.5 gives passes of 1, 1 and 0.5. The strength goes into r, g and b only; alpha stays
    // as set.
    while (left > 0) {
        const double pass = std::fmin(left, 1.0);
        canvas.draw_texture_rect_region(texture_, dst, Rect2(), Color(color_.r * pass, color_.g * pass, color_.b * pass, color_.a));
        left -= pass;
    }
    // The canvas holds the mode in a field, so ADD would otherwise carry over to following draws.
    canvas.set_blend_mode(BlendMode::MIX);
}

}  // namespace ff
