/*
 * Draws a value's share as pictures in three layers: under, the uncovered part of progress, then
 * over. draw_progress works in shares of a unit square and scales them twice, by draw_size for the
 * canvas and by the texture's size for the source. A partial clockwise fill becomes a textured
 * polygon; the other fills are one rect, or a nine-patch when stretching. The setters keep angles
 * and margins finite and in range, which the drawing relies on.
 */
#include "engine/ui/TextureProgress.h"

#include "engine/core/ClassInfo.h"
#include "engine/render/Canvas.h"
#include "engine/ui/StyleBox.h"

#include <algorithm>
#include <cmath>

namespace ff {

FF_IMPLEMENT_CLASS(TextureProgress)

namespace {

constexpr double PI = 3.14159265358979323846;

// Keeps NaN and infinities out of the stored settings; fmod and clamp would pass a NaN on.
double finite_or(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

// Where the ray from the centre of the unit square at `degrees` (0 = up,
// clockwise) leaves it.
Vector2 square_edge(double degrees) {
    const double a = degrees * PI / 180.0;
    const Vector2 d(std::sin(a), -std::cos(a));
    // Scales the ray until its longer component is 0.5. Sine and cosine are never both zero, so
    // the division holds. At 45 degrees d is (0.707, -0.707), t is 0.707 and the result is the
    // corner (1, 0).
    const double t = 0.5 / std::max(std::abs(d.x), std::abs(d.y));
    return {0.5 + d.x * t, 0.5 + d.y * t};
}

}  // namespace

void TextureProgress::bind(ClassInfo& c) {
    c.property("radial_initial_angle", &TextureProgress::get_radial_initial_angle,
               &TextureProgress::set_radial_initial_angle);
    c.property("radial_fill_degrees", &TextureProgress::get_fill_degrees, &TextureProgress::set_fill_degrees);
    c.property("tint_under", &TextureProgress::tint_under);
    c.property("tint_progress", &TextureProgress::tint_progress);
    c.property("tint_over", &TextureProgress::tint_over);
}

TextureProgress::TextureProgress(String name) : Range(std::move(name)) {}

void TextureProgress::set_under_texture(TextureRef t) {
    under_ = std::move(t);
    update_minimum_size();
}

void TextureProgress::set_progress_texture(TextureRef t) {
    progress_ = std::move(t);
    update_minimum_size();
}

void TextureProgress::set_over_texture(TextureRef t) {
    over_ = std::move(t);
    update_minimum_size();
}

void TextureProgress::set_fill_mode(FillMode m) {
    fill_mode_ = FillMode(std::clamp(int(m), int(FILL_LEFT_TO_RIGHT), int(FILL_CLOCKWISE)));
}

void TextureProgress::set_radial_initial_angle(double degrees) {
    degrees = std::fmod(finite_or(degrees, radial_initial_angle_), 360.0);
    // fmod keeps the sign: -450 becomes -90, then 270.
    radial_initial_angle_ = degrees < 0 ? degrees + 360 : degrees;
}

void TextureProgress::set_fill_degrees(double degrees) {
    fill_degrees_ = std::clamp(finite_or(degrees, fill_degrees_), 0.0, 360.0);
}

void TextureProgress::set_nine_patch_stretch(bool on) {
    if (on == nine_patch_stretch_) return;
    nine_patch_stretch_ = on;
    update_minimum_size();
}

void TextureProgress::set_stretch_margin(Side side, double px) {
    stretch_margin_[side] = std::max(0.0, finite_or(px, stretch_margin_[side]));
    update_minimum_size();
}

Vector2 TextureProgress::get_minimum_size() const {
    if (nine_patch_stretch_)
        return {stretch_margin_[SIDE_LEFT] + stretch_margin_[SIDE_RIGHT],
                stretch_margin_[SIDE_TOP] + stretch_margin_[SIDE_BOTTOM]};
    Vector2 m;
    // Width and height are taken separately: pictures of 40 by 10 and 20 by 30 ask for 40 by 30.
    for (const TextureRef* t : {&under_, &progress_, &over_})
        if (*t) m = {std::max(m.x, (*t)->get_size().x), std::max(m.y, (*t)->get_size().y)};
    return m;
}

// The size a picture is drawn at.
Vector2 TextureProgress::draw_size() const {
    if (nine_patch_stretch_) return get_size();
    return progress_ ? progress_->get_size() : Vector2();
}

void TextureProgress::draw_picture(Canvas& canvas, const TextureRef& tex, Color tint) const {
    if (!tex) return;
    if (!nine_patch_stretch_) {
        canvas.draw_texture(tex, Vector2(), tint);
        return;
    }
    NinePatch patch;
    patch.texture = tex;
    std::copy(std::begin(stretch_margin_), std::end(stretch_margin_), std::begin(patch.patch_margin));
    patch.modulate = tint;
    draw_nine_patch(canvas, patch, Rect2(Vector2(), get_size()));
}

std::vector<Vector2> TextureProgress::radial_polygon(double sweep) const {
    // `to` may pass 360; sine and cosine wrap it. From 350 with a sweep of 100 the end is 450: the
    // corner at 405, the top right one, is added, and the next, 495, is too far.
    const double from = radial_initial_angle_, to = from + sweep;
    std::vector<Vector2> pts{{0.5, 0.5}, square_edge(from)};
    // The square's corners lie at 45, 135, 225 and 315 degrees.
    for (double corner = std::floor((from - 45) / 90) * 90 + 135; corner < to; corner += 90)
        if (corner > from) pts.push_back(square_edge(corner));
    pts.push_back(square_edge(to));
    return pts;
}

void TextureProgress::draw_progress(Canvas& canvas) const {
    const double r = get_as_ratio();
    if (!progress_ || r <= 0) return;
    const Vector2 s = draw_size();
    const Vector2 t = progress_->get_size();
    if (fill_mode_ == FILL_CLOCKWISE) {
        const double sweep = fill_degrees_ * r;
        if (sweep <= 0) return;
        // A full sweep would start and end on the same point, so it falls through and is drawn as
        // a rect.
        if (sweep < 360) {
            std::vector<Vector2> pts = radial_polygon(sweep), uvs;
            uvs.reserve(pts.size());
            for (Vector2& p : pts) {
                // The texture point must be taken before p is scaled in place to canvas pixels.
                uvs.push_back(p * t);
                p = p * s;
            }
            canvas.draw_colored_polygon(pts, tint_progress, uvs, progress_);
            return;
        }
    }
    // The share of the picture on the filled side; a full sweep is all of it.
    Rect2 part(0, 0, 1, 1);
    switch (fill_mode_) {
        case FILL_LEFT_TO_RIGHT: part = Rect2(0, 0, r, 1); break;
        case FILL_RIGHT_TO_LEFT: part = Rect2(1 - r, 0, r, 1); break;
        case FILL_TOP_TO_BOTTOM: part = Rect2(0, 0, 1, r); break;
        case FILL_BOTTOM_TO_TOP: part = Rect2(0, 1 - r, 1, r); break;
        case FILL_CLOCKWISE: break;
    }
    // Filling right to left at 0.25 over a width of 200 gives x 150 and width 50.
    const Rect2 dst(part.position * s, part.size * s);
    if (nine_patch_stretch_) {
        // The bar grows as a nine-patch, its end caps kept whole.
        NinePatch patch;
        patch.texture = progress_;
        // The patch's region stays empty, so the whole picture is fitted to the filled part, not
        // cropped. In a width below both margins the caps shrink: 8 and 8 in a width of 8 are
        // drawn 4 wide each.
        std::copy(std::begin(stretch_margin_), std::end(stretch_margin_), std::begin(patch.patch_margin));
        patch.modulate = tint_progress;
        draw_nine_patch(canvas, patch, dst);
        return;
    }
    // Both rects use the same share, so the picture is uncovered in place, not squeezed.
    canvas.draw_texture_rect_region(progress_, dst, Rect2(part.position * t, part.size * t), tint_progress);
}

void TextureProgress::_draw(Canvas& canvas) {
    draw_picture(canvas, under_, tint_under);
    draw_progress(canvas);
    draw_picture(canvas, over_, tint_over);
    Range::_draw(canvas);
}

}  // namespace ff
