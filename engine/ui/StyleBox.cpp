/*
 * Resolves a box's margins and draws its flat and nine-patch looks onto a Canvas. Margins go
 * through get_margin, so minimum size, offset and content rect agree. The flat box draws either
 * octagons or a centre with up to four border strips. The nine-patch cuts both axes into three
 * spans with spans(), then hands the parts to piece(), which stretches or tiles them.
 */
#include "engine/ui/StyleBox.h"

#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>

namespace ff {

void StyleBox::set_content_margin_all(double v) {
    for (double& m : content_margin_) m = v;
}

double StyleBox::get_margin(Side side) const {
    // Zero is a real margin here; only a negative one falls through to get_style_margin.
    return content_margin_[side] >= 0 ? content_margin_[side] : get_style_margin(side);
}

Vector2 StyleBox::get_minimum_size() const {
    return {get_margin(SIDE_LEFT) + get_margin(SIDE_RIGHT), get_margin(SIDE_TOP) + get_margin(SIDE_BOTTOM)};
}

Rect2 StyleBox::get_content_rect(Rect2 rect) const {
    const Vector2 off = get_offset();
    Vector2 size = rect.size - get_minimum_size();
    // Margins wider than the rect leave an empty size, not a negative one: 10 wide with 8 on both
    // sides gives width 0, still at x + 8.
    size.x = std::max(0.0, size.x);
    size.y = std::max(0.0, size.y);
    return Rect2(rect.position + off, size);
}

// ---- flat ------------------------------------------------------------------

void StyleBoxFlat::set_border_width_all(double w) {
    for (int s = 0; s < 4; ++s) set_border_width(Side(s), w);
}

namespace {

// The rect's outline with its corners cut by `cut` (an octagon), clockwise.
std::vector<Vector2> cut_outline(Rect2 r, double cut) {
    // At a cut of half the shorter side neighbouring points meet, so a 20 by 20 rect cut by 10 is
    // a diamond. A larger cut would make the outline cross itself, so draw limits it.
    const Vector2 a = r.position, b = r.end();
    return {{a.x + cut, a.y}, {b.x - cut, a.y}, {b.x, a.y + cut}, {b.x, b.y - cut},
            {b.x - cut, b.y}, {a.x + cut, b.y}, {a.x, b.y - cut}, {a.x, a.y + cut}};
}

Rect2 inset(Rect2 r, const double (&w)[4]) {
    const Vector2 pos = r.position + Vector2(w[SIDE_LEFT], w[SIDE_TOP]);
    const Vector2 size(std::max(0.0, r.size.x - w[SIDE_LEFT] - w[SIDE_RIGHT]),
                       std::max(0.0, r.size.y - w[SIDE_TOP] - w[SIDE_BOTTOM]));
    return Rect2(pos, size);
}

}  // namespace

void StyleBoxFlat::draw(Canvas& canvas, Rect2 rect) const {
    if (rect.size.x <= 0 || rect.size.y <= 0) return;
    const double cut = std::clamp(corner_cut, 0.0, std::min(rect.size.x, rect.size.y) / 2);
    const Rect2 inner = inset(rect, border_width_);
    const bool has_border =
        border_width_[0] > 0 || border_width_[1] > 0 || border_width_[2] > 0 || border_width_[3] > 0;
    if (cut > 0) {
        // Border as the outer octagon, the centre drawn over it.
        if (has_border) canvas.draw_colored_polygon(cut_outline(rect, cut), border_color);
        // The inner corner is cut by less than the outer one: cut 8 with left and top borders of 4
        // gives 6.
        const double inner_cut =
            std::max(0.0, cut - std::max(border_width_[SIDE_LEFT], border_width_[SIDE_TOP]) / 2);
        if (draw_center && inner.size.x > 0 && inner.size.y > 0)
            canvas.draw_colored_polygon(
                cut_outline(inner, std::min(inner_cut, std::min(inner.size.x, inner.size.y) / 2)), bg_color);
        return;
    }
    if (draw_center && inner.size.x > 0 && inner.size.y > 0) canvas.draw_rect(inner, bg_color);
    if (!has_border) return;
    const Vector2 a = rect.position, b = rect.end();
    const double l = border_width_[SIDE_LEFT], t = border_width_[SIDE_TOP], r = border_width_[SIDE_RIGHT],
                 bo = border_width_[SIDE_BOTTOM];
    // Top and bottom run the full width; the sides fill between them.
    if (t > 0) canvas.draw_rect(Rect2(a, {rect.size.x, std::min(t, rect.size.y)}), border_color);
    if (bo > 0)
        canvas.draw_rect(Rect2({a.x, std::max(a.y, b.y - bo)}, {rect.size.x, std::min(bo, rect.size.y)}),
                         border_color);
    // A height of 30 with borders of 4 and 6 leaves 20 for the sides, so no corner is painted
    // twice, which would show in a translucent colour.
    const double mid_h = std::max(0.0, rect.size.y - t - bo);
    if (l > 0 && mid_h > 0)
        canvas.draw_rect(Rect2({a.x, a.y + t}, {std::min(l, rect.size.x), mid_h}), border_color);
    if (r > 0 && mid_h > 0)
        canvas.draw_rect(Rect2({std::max(a.x, b.x - r), a.y + t}, {std::min(r, rect.size.x), mid_h}),
                         border_color);
}

// ---- nine-patch ------------------------------------------------------------

void StyleBoxTexture::set_patch_margin_all(double m) {
    for (double& v : patch.patch_margin) v = std::max(0.0, m);
}

namespace {

// One axis of a nine-patch: the three destination and source spans.
struct Spans {
    double dst[4];  // edges: begin, after first patch, before last, end
    double src[4];
};

Spans spans(double dst_pos, double dst_len, double src_pos, double src_len, double m0, double m1) {
    // The first margin has priority: 8 and 8 on a 10-pixel source become 8 and 2, so the source
    // edges never run backwards.
    m0 = std::clamp(m0, 0.0, src_len);
    m1 = std::clamp(m1, 0.0, src_len - m0);
    // A destination smaller than both patches squeezes them in proportion.
    double d0 = m0, d1 = m1;
    if (d0 + d1 > dst_len && d0 + d1 > 0) {
        const double k = dst_len / (d0 + d1);
        d0 *= k;
        d1 *= k;
    }
    // From 0, margins of 8 on a 32-pixel source over 100 give dst 0, 8, 92, 100 and src 0, 8, 24,
    // 32. Over 12, k is 0.75 and dst is 0, 6, 6, 12; piece drops the empty middle.
    return {{dst_pos, dst_pos + d0, dst_pos + dst_len - d1, dst_pos + dst_len},
            {src_pos, src_pos + m0, src_pos + src_len - m1, src_pos + src_len}};
}

// Past this many tiles in one part (a 1-pixel picture over the screen) the
// part is stretched instead: same look for a flat picture, a few draws.
constexpr double MAX_TILES = 4096;

void piece(Canvas& canvas, const NinePatch& p, double dx0, double dx1, double dy0, double dy1, double sx0,
           double sx1, double sy0, double sy1, bool tile_x, bool tile_y) {
    const double dw = dx1 - dx0, dh = dy1 - dy0, sw = sx1 - sx0, sh = sy1 - sy0;
    // Written as a negation so that NaN spans are turned away along with empty ones.
    if (!(dw > 0 && dh > 0 && sw > 0 && sh > 0)) return;
    // Compared as doubles before the casts to int below, which a huge count would overflow. One
    // source pixel tiled over 1920 by 1080 would need 2073600 draws, so both axes stretch.
    if ((tile_x ? std::ceil(dw / sw) : 1) * (tile_y ? std::ceil(dh / sh) : 1) > MAX_TILES)
        tile_x = tile_y = false;
    const double step_x = tile_x ? sw : dw, step_y = tile_y ? sh : dh;
    // Counted, not stepped: far from the origin adding a step can change nothing.
    const int rows = tile_y ? int(std::ceil(dh / sh)) : 1, cols = tile_x ? int(std::ceil(dw / sw)) : 1;
    // Tiles cut at the far edge show the matching part of the picture.
    for (int j = 0; j < rows; ++j) {
        const double y = dy0 + j * step_y;
        const double h = std::min(step_y, dy1 - y);
        if (!(h > 0)) break;
        const double src_h = tile_y ? h : sh;
        for (int i = 0; i < cols; ++i) {
            const double x = dx0 + i * step_x;
            // 100 across with 32-pixel tiles makes 4 columns at 0, 32, 64 and 96; the last is 4
            // wide and takes 4 source pixels.
            const double w = std::min(step_x, dx1 - x);
            if (!(w > 0)) break;
            const double src_w = tile_x ? w : sw;
            canvas.draw_texture_rect_region(p.texture, Rect2(x, y, w, h), Rect2(sx0, sy0, src_w, src_h),
                                            p.modulate);
        }
    }
}

}  // namespace

void draw_nine_patch(Canvas& canvas, const NinePatch& p, Rect2 rect) {
    if (!p.texture || rect.size.x <= 0 || rect.size.y <= 0) return;
    Rect2 src = p.region;
    if (src.size.x <= 0 || src.size.y <= 0) src = Rect2({0, 0}, p.texture->get_size());
    const Spans h = spans(rect.position.x, rect.size.x, src.position.x, src.size.x, p.patch_margin[SIDE_LEFT],
                          p.patch_margin[SIDE_RIGHT]);
    const Spans v = spans(rect.position.y, rect.size.y, src.position.y, src.size.y, p.patch_margin[SIDE_TOP],
                          p.patch_margin[SIDE_BOTTOM]);
    const bool tile_h = p.axis_h == AxisStretch::TILE, tile_v = p.axis_v == AxisStretch::TILE;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !p.draw_center) continue;
            // Corners never tile: the horizontal axis tiles only in the middle column and the
            // vertical one only in the middle row, so the top edge repeats sideways but not
            // downwards.
            piece(canvas, p, h.dst[col], h.dst[col + 1], v.dst[row], v.dst[row + 1], h.src[col],
                  h.src[col + 1], v.src[row], v.src[row + 1], tile_h && col == 1, tile_v && row == 1);
        }
    }
}

}  // namespace ff
