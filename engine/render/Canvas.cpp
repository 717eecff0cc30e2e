/*
 * Turns the drawing calls of one item at a time into SDL renderer calls. begin_layer() and
 * begin_item() fix the tint, transform and material effect that the draw calls after them apply.
 * Quads, circles, polygons and skewed pictures collect as triangles in one batch, while upright or
 * turned pictures, upright filled rects and hairlines go straight to SDL. To keep the painting
 * order, each direct call flushes the batch first, and so does a change of texture, blend mode or
 * clip. Triangles still waiting reach the renderer only with a flush(), which the destructor does
 * not do.
 */
#include "engine/render/Canvas.h"

#include "engine/render/SdlColor.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ff {

namespace {

constexpr double BLUR_RADIUS = 4.0;  // local pixels at blur_amount 1
constexpr int MIN_CIRCLE_SEGMENTS = 12;
constexpr int MAX_CIRCLE_SEGMENTS = 64;

void set_draw_color(SDL_Renderer* r, Color c) {
    const SDL_Color b = to_sdl_color(c);
    SDL_SetRenderDrawColor(r, b.r, b.g, b.b, b.a);
}

// The zero test is exact and lets negative scales through. A quarter turn fails it and goes to the
// rotated blit.
bool axis_aligned(const Transform2D& t) { return t.x.y == 0 && t.y.x == 0; }

// Turned and scaled but not skewed: SDL's rotated blit can draw it.
bool orthogonal(const Transform2D& t) {
    // The tolerance grows with the axis lengths, so the verdict does not depend on scale. A
    // collapsed axis would pass the dot product test and is ruled out separately.
    return std::fabs(t.x.dot(t.y)) <= 1e-9 * t.x.length() * t.y.length() && t.x != Vector2() && t.y != Vector2();
}

SDL_BlendMode to_sdl(BlendMode m) {
    switch (m) {
        case BlendMode::ADD: return SDL_BLENDMODE_ADD;
        case BlendMode::MUL: return SDL_BLENDMODE_MUL;
        case BlendMode::MIX: break;
    }
    return SDL_BLENDMODE_BLEND;
}

SDL_Rect source_pixels(Rect2 src) {
    return {int(std::lround(src.position.x)), int(std::lround(src.position.y)), int(std::lround(src.size.x)),
            int(std::lround(src.size.y))};
}

// One zero side is enough to mean the whole texture, so a default Rect2() serves callers that want
// no region.
Rect2 whole_if_empty(Rect2 src, const Texture& tex) {
    if (src.size.x == 0 || src.size.y == 0) return Rect2({0, 0}, tex.get_size());
    return src;
}

}  // namespace

Canvas::Canvas(SDL_Renderer* renderer) : renderer_(renderer) {
    // Room for 1024 quads at 4 vertices and 6 indices each. flush() clears without giving the
    // memory back, so later batches reuse it.
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

Canvas::~Canvas() = default;

// Takes effect at the next begin_item(), where it is multiplied into modulate_.
void Canvas::begin_layer(Color canvas_modulate) { layer_modulate_ = canvas_modulate; }

void Canvas::begin_item(const Transform2D& to_screen, Color modulate, const ShaderMaterial* material) {
    // The item's own transform is kept apart from the current one, so that set_draw_transform()
    // replaces the earlier local transform instead of adding to it.
    item_transform_ = to_screen;
    transform_ = to_screen;
    item_modulate_ = modulate;
    modulate_ = modulate * layer_modulate_;
    material_ = material;
    blend_ = BlendMode::MIX;
    resolve_material();
}

void Canvas::set_draw_transform(const Transform2D& local) { transform_ = item_transform_ * local; }

void Canvas::set_clip_rect(const Rect2& screen) {
    if (clipped_ && screen == clip_) return;
    flush();
    // Rounded outward so partly covered pixels stay in: 10.2 to 20.5 becomes 10 to 21. The clamps
    // below keep huge values within int, and one NaN or infinite edge spoils the sum and selects
    // the rect that hits nothing.
    const double x0 = std::floor(screen.position.x), y0 = std::floor(screen.position.y);
    const double x1 = std::ceil(screen.end().x), y1 = std::ceil(screen.end().y);
    // An empty rect would switch SDL's clipping off: keep one that hits no pixel.
    const SDL_Rect r = x1 > x0 && y1 > y0 && std::isfinite(x0 + y0 + x1 + y1)
                           ? SDL_Rect{int(std::clamp(x0, -1e6, 1e6)), int(std::clamp(y0, -1e6, 1e6)),
                                      int(std::clamp(x1 - x0, 1.0, 1e6)), int(std::clamp(y1 - y0, 1.0, 1e6))}
                           : SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
    clipped_ = true;
    clip_ = screen;
}

void Canvas::clear_clip_rect() {
    if (!clipped_) return;
    flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipped_ = false;
}

void Canvas::resolve_material() {
    // An amount of zero, an inactive flash or an unknown shader name leaves NONE, and the item
    // draws plainly. Amounts are clamped, so 2.5 acts as 1.
    effect_ = Effect::NONE;
    effect_amount_ = 0;
    if (!material_) return;
    const String& shader = material_->get_shader();
    if (shader == "flash") {
        if (material_->get_shader_param("active").as_bool()) effect_ = Effect::FLASH;
    } else if (shader == "dissolve") {
        effect_amount_ = clamp(material_->get_shader_param("amount").as_float(0), 0.0, 1.0);
        if (effect_amount_ > 0) effect_ = Effect::DISSOLVE;
    } else if (shader == "blur") {
        effect_amount_ = clamp(material_->get_shader_param("blur_amount").as_float(0), 0.0, 1.0);
        if (effect_amount_ > 0) effect_ = Effect::BLUR;
    }
}

// Additive drawing skips the layer's tint: under a layer at half brightness a MIX picture is
// halved while an ADD one keeps its full light.
Color Canvas::draw_color(Color c) const { return (blend_ == BlendMode::ADD ? item_modulate_ : modulate_) * c; }

int Canvas::sdl_blend() const { return int(to_sdl(blend_)); }

// ---- pictures -------------------------------------------------------------

void Canvas::draw_texture(const TextureRef& tex, Vector2 position, Color modulate) {
    if (!tex) return;
    textured_rect(tex, Rect2(position, tex->get_size()), Rect2(), modulate, false, false);
}

void Canvas::draw_texture_rect_region(const TextureRef& tex, Rect2 dst, Rect2 src, Color modulate, bool flip_h,
                                      bool flip_v) {
    if (!tex) return;
    textured_rect(tex, dst, src, modulate, flip_h, flip_v);
}

// The material decides which picture and how many copies: the white
// silhouette for a flash, less alpha for a dissolve, offset copies for a blur.
void Canvas::textured_rect(const TextureRef& tex, Rect2 dst, Rect2 src, Color color, bool flip_h, bool flip_v) {
    Color c = draw_color(color);
    const TextureRef* pic = &tex;
    // Without a silhouette a flashing picture is drawn as it is.
    if (effect_ == Effect::FLASH && tex->get_silhouette()) pic = &tex->get_silhouette();
    if (effect_ == Effect::DISSOLVE) c.a *= 1.0 - effect_amount_;
    if (c.a <= 0) return;
    SDL_Texture* t = (*pic)->get_sdl_texture(renderer_);
    if (!t) return;
    src = whole_if_empty(src, **pic);
    if (effect_ != Effect::BLUR) {
        emit_rect(t, *pic, dst, src, c, flip_h, flip_v);
        return;
    }
    // At amount 0.5 four copies shifted by 2 local pixels get 0.2 of the alpha each and the
    // centre, drawn last on top, gets 0.75.
    const double r = BLUR_RADIUS * effect_amount_;
    Color centre = c, side = c;
    centre.a *= 1.0 - 0.5 * effect_amount_;
    side.a *= 0.4 * effect_amount_;
    const Vector2 shifts[4] = {{r, 0}, {-r, 0}, {0, r}, {0, -r}};
    for (Vector2 s : shifts) emit_rect(t, *pic, Rect2(dst.position + s, dst.size), src, side, flip_h, flip_v);
    emit_rect(t, *pic, dst, src, centre, flip_h, flip_v);
}

// An unturned picture goes through SDL's blit and a turned one through its
// rotated blit (in the software renderer about four times faster than
// triangles; see bench/render_bench.cpp). Only a skewed one becomes two
// textured triangles in the batch.
void Canvas::emit_rect(SDL_Texture* tex, const TextureRef& info, Rect2 dst, Rect2 src, Color c, bool flip_h,
                       bool flip_v) {
    const Transform2D& t = transform_;
    if (axis_aligned(t)) {
        copy_rect(tex, t.xform(dst.position), t.xform(dst.end()), src, c, flip_h, flip_v);
        return;
    }
    if (orthogonal(t)) {
        copy_turned(tex, dst, src, c, flip_h, flip_v);
        return;
    }
    // Texture coordinates are fractions of the size, so an empty size has to stop here. For a 64
    // pixel wide texture, source 16 to 32 becomes 0.25 to 0.5.
    const double w = info->get_width(), h = info->get_height();
    if (w <= 0 || h <= 0) return;
    float u0 = float(src.position.x / w), u1 = float(src.end().x / w);
    float v0 = float(src.position.y / h), v1 = float(src.end().y / h);
    if (flip_h) std::swap(u0, u1);
    if (flip_v) std::swap(v0, v1);
    const Vector2 a = dst.position, b = dst.end();
    // Must come before the first push_vertex(): a flush in between would make the indices already
    // handed out point at the wrong vertices.
    batch_for(tex, info);
    const int i0 = push_vertex(t.xform(a), c, u0, v0);
    const int i1 = push_vertex(t.xform({b.x, a.y}), c, u1, v0);
    const int i2 = push_vertex(t.xform(b), c, u1, v1);
    const int i3 = push_vertex(t.xform({a.x, b.y}), c, u0, v1);
    indices_.insert(indices_.end(), {i0, i1, i2, i0, i2, i3});
}

void Canvas::copy_turned(SDL_Texture* tex, Rect2 dst, Rect2 src, Color c, bool flip_h, bool flip_v) {
    const Transform2D& t = transform_;
    // SDL turns a picture about the centre of its target, so the rect is built upright around the
    // transformed centre, with sides scaled by the axis lengths.
    const Vector2 centre = t.xform(dst.get_center());
    const double w = t.x.length() * dst.size.x, h = t.y.length() * dst.size.y;
    // A mirroring transform is a turn of a picture flipped top to bottom.
    if (t.x.cross(t.y) < 0) flip_v = !flip_v;
    flush();
    set_texture_state(tex, c);
    const SDL_FRect d{float(centre.x - w / 2), float(centre.y - h / 2), float(w), float(h)};
    const SDL_Rect s = source_pixels(src);
    const int flip = (flip_h ? SDL_FLIP_HORIZONTAL : 0) | (flip_v ? SDL_FLIP_VERTICAL : 0);
    // The angle comes from the x axis alone, because the flip above already accounts for
    // mirroring: x axis (0,1) with y axis (1,0) is a vertical flip turned by 90 degrees.
    SDL_RenderCopyExF(renderer_, tex, &s, &d, rad2deg(std::atan2(t.x.y, t.x.x)), nullptr, SDL_RendererFlip(flip));
    ++draw_calls_;
}

void Canvas::set_texture_state(SDL_Texture* tex, Color c) const {
    // These settings stay on the SDL texture, which other draws share, so each direct copy sets
    // all of them anew.
    const SDL_Color b = to_sdl_color(c);
    SDL_SetTextureColorMod(tex, b.r, b.g, b.b);
    SDL_SetTextureAlphaMod(tex, b.a);
    SDL_SetTextureBlendMode(tex, to_sdl(blend_));
}

void Canvas::copy_rect(SDL_Texture* tex, Vector2 a, Vector2 b, Rect2 src, Color c, bool flip_h, bool flip_v) {
    // A negative scale mirrors: SDL wants a positive rect and a flip flag.
    if (b.x < a.x) {
        // With a.x = 50 and b.x = 10 the rect runs from 10 to 50 and flip_h toggles, so a picture
        // flipped already comes out unflipped.
        std::swap(a.x, b.x);
        flip_h = !flip_h;
    }
    if (b.y < a.y) {
        std::swap(a.y, b.y);
        flip_v = !flip_v;
    }
    flush();
    const SDL_FRect d{float(a.x), float(a.y), float(b.x - a.x), float(b.y - a.y)};
    const SDL_Rect s = source_pixels(src);
    set_texture_state(tex, c);
    const int flip = (flip_h ? SDL_FLIP_HORIZONTAL : 0) | (flip_v ? SDL_FLIP_VERTICAL : 0);
    if (flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer_, tex, &s, &d);
    else
        SDL_RenderCopyExF(renderer_, tex, &s, &d, 0.0, nullptr, SDL_RendererFlip(flip));
    ++draw_calls_;
}

// ---- shapes ---------------------------------------------------------------

void Canvas::draw_rect(Rect2 rect, Color color, bool filled, double width) {
    const Color c = draw_color(color);
    if (c.a <= 0) return;
    const Vector2 a = rect.position, b = rect.end();
    if (!filled) {
        // The horizontal strokes cover the corners and the vertical ones stop short of them, so a
        // translucent outline is not darker there. For a rect from 0 to 10 with width 2 the top
        // runs from -1 to 11 and the sides from 1 to 9.
        const double h = width / 2;
        stroke_segment({a.x - h, a.y}, {b.x + h, a.y}, c, width, 0, 0);
        stroke_segment({a.x - h, b.y}, {b.x + h, b.y}, c, width, 0, 0);
        stroke_segment({a.x, a.y + h}, {a.x, b.y - h}, c, width, 0, 0);
        stroke_segment({b.x, a.y + h}, {b.x, b.y - h}, c, width, 0, 0);
        return;
    }
    if (axis_aligned(transform_)) {
        Vector2 p = transform_.xform(a), q = transform_.xform(b);
        if (q.x < p.x) std::swap(p.x, q.x);
        if (q.y < p.y) std::swap(p.y, q.y);
        flush();
        const SDL_FRect r{float(p.x), float(p.y), float(q.x - p.x), float(q.y - p.y)};
        SDL_SetRenderDrawBlendMode(renderer_, to_sdl(blend_));
        set_draw_color(renderer_, c);
        SDL_RenderFillRectF(renderer_, &r);
        ++draw_calls_;
        return;
    }
    const Vector2 corners[4] = {a, {b.x, a.y}, b, {a.x, b.y}};
    fill_quad(corners, c);
}

// Expects the corners in order round the outline, since the two triangles share the diagonal from
// p[0] to p[2].
void Canvas::fill_quad(const Vector2 (&p)[4], Color c) {
    batch_for(nullptr, nullptr);
    const int i0 = push_vertex(transform_.xform(p[0]), c, 0, 0);
    const int i1 = push_vertex(transform_.xform(p[1]), c, 0, 0);
    const int i2 = push_vertex(transform_.xform(p[2]), c, 0, 0);
    const int i3 = push_vertex(transform_.xform(p[3]), c, 0, 0);
    indices_.insert(indices_.end(), {i0, i1, i2, i0, i2, i3});
}

// A segment is a quad `width` thick; thinner than a pixel on screen it is a
// plain SDL line, which the triangle filler would leave with gaps.
void Canvas::stroke_segment(Vector2 from, Vector2 to, Color c, double width, double extend_from, double extend_to) {
    const Vector2 d = (to - from).normalized();
    if (d == Vector2()) return;
    from -= d * extend_from;
    to += d * extend_to;
    const Vector2 n = Vector2(-d.y, d.x) * (width / 2);
    // n is half the thickness, hence the doubling: width 2 at scale 0.4 is 0.8 pixels and takes
    // the line path.
    if (transform_.basis_xform(n).length() * 2 < 1.0) {
        flush();
        const Vector2 a = transform_.xform(from), b = transform_.xform(to);
        SDL_SetRenderDrawBlendMode(renderer_, to_sdl(blend_));
        set_draw_color(renderer_, c);
        SDL_RenderDrawLineF(renderer_, float(a.x), float(a.y), float(b.x), float(b.y));
        ++draw_calls_;
        return;
    }
    const Vector2 corners[4] = {from + n, to + n, to - n, from - n};
    fill_quad(corners, c);
}

void Canvas::draw_line(Vector2 from, Vector2 to, Color color, double width) {
    const Color c = draw_color(color);
    if (c.a > 0) stroke_segment(from, to, c, width, 0, 0);
}

void Canvas::draw_polyline(const std::vector<Vector2>& points, Color color, double width) {
    const Color c = draw_color(color);
    if (c.a <= 0) return;
    // Each inner segment runs on by half the width, closing the notch at a bend.
    for (size_t i = 0; i + 1 < points.size(); ++i)
        stroke_segment(points[i], points[i + 1], c, width, 0, i + 2 < points.size() ? width / 2 : 0);
}

void Canvas::draw_circle(Vector2 center, double radius, Color color) {
    const Color c = draw_color(color);
    if (c.a <= 0 || radius <= 0) return;
    // The larger axis scale decides, so a stretched circle stays smooth along its long side. A
    // screen radius up to 24 gives the 12 segments and one from 128 the 64.
    const double screen_r = radius * std::max(transform_.x.length(), transform_.y.length());
    const int n = std::clamp(int(screen_r / 2), MIN_CIRCLE_SEGMENTS, MAX_CIRCLE_SEGMENTS);
    batch_for(nullptr, nullptr);
    const int mid = push_vertex(transform_.xform(center), c, 0, 0);
    const int first = push_vertex(transform_.xform(center + Vector2(radius, 0)), c, 0, 0);
    int prev = first;
    for (int i = 1; i < n; ++i) {
        const int cur = push_vertex(transform_.xform(center + Vector2::from_angle(2 * PI * i / n) * radius), c, 0, 0);
        indices_.insert(indices_.end(), {mid, prev, cur});
        prev = cur;
    }
    // Closing on the first rim vertex itself leaves no seam from rounding.
    indices_.insert(indices_.end(), {mid, prev, first});
}

void Canvas::draw_colored_polygon(const std::vector<Vector2>& points, Color color, const std::vector<Vector2>& uvs,
                                  const TextureRef& tex) {
    Color c = draw_color(color);
    // One triangulation in scratch_ serves each polygon() call below, so nothing may call
    // triangulate() in between.
    if (points.size() < 3 || !triangulate(points)) return;
    if (!tex) {
        if (c.a > 0) polygon(points, c, uvs, nullptr, nullptr, {});
        return;
    }
    const TextureRef* pic = &tex;
    if (effect_ == Effect::FLASH && tex->get_silhouette()) pic = &tex->get_silhouette();
    if (effect_ == Effect::DISSOLVE) c.a *= 1.0 - effect_amount_;
    SDL_Texture* t = (*pic)->get_sdl_texture(renderer_);
    if (!t || c.a <= 0) return;
    if (effect_ != Effect::BLUR) {
        polygon(points, c, uvs, *pic, t, {});
        return;
    }
    const double r = BLUR_RADIUS * effect_amount_;
    Color centre = c, side = c;
    centre.a *= 1.0 - 0.5 * effect_amount_;
    side.a *= 0.4 * effect_amount_;
    for (Vector2 s : {Vector2(r, 0), Vector2(-r, 0), Vector2(0, r), Vector2(0, -r)})
        polygon(points, side, uvs, *pic, t, s);
    polygon(points, centre, uvs, *pic, t, {});
}

// Expects scratch_ to hold the triangulation of `points`.
void Canvas::polygon(const std::vector<Vector2>& points, Color c, const std::vector<Vector2>& uvs,
                     const TextureRef& tex, SDL_Texture* sdl_tex, Vector2 shift) {
    const double w = tex ? tex->get_width() : 1, h = tex ? tex->get_height() : 1;
    if (w <= 0 || h <= 0) return;
    batch_for(sdl_tex, tex);
    // scratch_ counts from the polygon's first point, so its indices are moved past the vertices
    // already in the batch. batch_for() may empty that batch, which is why the base is read after
    // it.
    const int base = int(vertices_.size());
    for (size_t i = 0; i < points.size(); ++i) {
        // Without uvs a picture is laid on in its own pixels.
        const Vector2 uv = i < uvs.size() ? uvs[i] : points[i];
        push_vertex(transform_.xform(points[i] + shift), c, float(uv.x / w), float(uv.y / h));
    }
    for (int i : scratch_) indices_.push_back(base + i);
}

// Ear clipping; a polygon whose ears run out (self-crossing) is finished as a
// fan, so a bad outline still draws something.
bool Canvas::triangulate(const std::vector<Vector2>& points) {
    scratch_.clear();
    const int n = int(points.size());
    double area = 0;
    // Twice the signed area; its sign is the winding. orient folds both windings into the same
    // tests, and a zero sum, as for points on a line, is refused.
    for (int i = 0; i < n; ++i) area += points[i].cross(points[(i + 1) % n]);
    if (area == 0) return false;
    const double orient = area > 0 ? 1 : -1;
    std::vector<int>& order = ear_order_;
    order.resize(size_t(n));
    for (int i = 0; i < n; ++i) order[size_t(i)] = i;
    // Strict comparisons leave out points on an edge, so a vertex that repeats a corner does not
    // block the ear.
    auto inside = [&](Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
        return (b - a).cross(p - a) * orient > 0 && (c - b).cross(p - b) * orient > 0 &&
               (a - c).cross(p - c) * orient > 0;
    };
    size_t guard = 0;
    for (size_t i = 0; order.size() > 3 && guard < order.size();) {
        const size_t m = order.size();
        const int ia = order[(i + m - 1) % m], ib = order[i % m], ic = order[(i + 1) % m];
        const Vector2 a = points[size_t(ia)], b = points[size_t(ib)], c = points[size_t(ic)];
        bool ear = (b - a).cross(c - b) * orient > 0;
        for (size_t k = 0; ear && k < m; ++k) {
            const int o = order[k];
            if (o != ia && o != ib && o != ic && inside(points[size_t(o)], a, b, c)) ear = false;
        }
        if (ear) {
            scratch_.insert(scratch_.end(), {ia, ib, ic});
            order.erase(order.begin() + long(i % m));
            // A cut can turn its neighbours into ears, so the count of failed corners starts over;
            // a full round of failures ends the loop.
            guard = 0;
        } else {
            i = (i + 1) % m;
            ++guard;
        }
    }
    // Normally three corners are left and give the last triangle, so n points make n - 2: five
    // points are two ears and this one.
    for (size_t i = 1; i + 1 < order.size(); ++i) scratch_.insert(scratch_.end(), {order[0], order[i], order[i + 1]});
    return true;
}

// ---- the batch ------------------------------------------------------------

void Canvas::batch_for(SDL_Texture* tex, const TextureRef& owner) {
    const int blend = sdl_blend();
    if (!vertices_.empty() && (tex != batch_texture_ || blend != batch_blend_)) flush();
    batch_texture_ = tex;
    batch_blend_ = blend;
    // Kept until the flush: a picture dropped mid-frame must not take its
    // upload away from triangles still waiting here.
    if (batch_owner_ != owner) batch_owner_ = owner;
}

int Canvas::push_vertex(Vector2 p, Color c, float u, float v) {
    vertices_.push_back(SDL_Vertex{{float(p.x), float(p.y)}, to_sdl_color(c), {u, v}});
    return int(vertices_.size()) - 1;
}

void Canvas::flush() {
    if (vertices_.empty()) return;
    // Colours travel in the vertices, so only the blend mode has to be set here.
    if (batch_texture_)
        SDL_SetTextureBlendMode(batch_texture_, SDL_BlendMode(batch_blend_));
    else
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BlendMode(batch_blend_));
    SDL_RenderGeometry(renderer_, batch_texture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
    ++draw_calls_;
    vertices_.clear();
    indices_.clear();
    // Released only after the triangles that use its texture have been handed to SDL.
    batch_owner_.reset();
}

}  // namespace ff
