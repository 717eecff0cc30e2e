// Canvas: what an item's _draw draws with. Coordinates are the item's own
// pixels; the canvas carries the item's transform to the screen, its
// modulate and its material, so a drawing never repeats them.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/CanvasItem.h"

#include <vector>

struct SDL_Renderer;

namespace ff {

enum class BlendMode { MIX, ADD, MUL };

class Canvas {
public:
    explicit Canvas(SDL_Renderer* renderer);

    // ---- set by the renderer before each item ----
    void begin_item(const Transform2D& to_screen, Color modulate, const ShaderMaterial* material);
    const Transform2D& get_transform() const { return transform_; }
    Color get_modulate() const { return modulate_; }
    // An extra local transform for the following draws, until the next item.
    void set_draw_transform(const Transform2D& local);
    void set_blend_mode(BlendMode mode) { blend_ = mode; }

    // ---- drawing; colours are multiplied by the item's modulate ----
    void draw_texture(const TextureRef& tex, Vector2 position, Color modulate = Color());
    // `src` in texture pixels; an empty src is the whole picture.
    void draw_texture_rect_region(const TextureRef& tex, Rect2 dst, Rect2 src, Color modulate = Color(),
                                  bool flip_h = false, bool flip_v = false);
    void draw_rect(Rect2 rect, Color color, bool filled = true, double width = 1.0);
    void draw_line(Vector2 from, Vector2 to, Color color, double width = 1.0);
    void draw_polyline(const std::vector<Vector2>& points, Color color, double width = 1.0);
    // A convex or concave simple polygon; `uvs` (texture pixels) map `tex` onto it.
    void draw_colored_polygon(const std::vector<Vector2>& points, Color color,
                              const std::vector<Vector2>& uvs = {}, const TextureRef& tex = nullptr);
    void draw_circle(Vector2 center, double radius, Color color);

    SDL_Renderer* get_sdl_renderer() const { return renderer_; }
    // Draw calls issued since the frame began, for benchmarks.
    int get_draw_calls() const { return draw_calls_; }
    void reset_counters() { draw_calls_ = 0; }

private:
    SDL_Renderer* renderer_;
    Transform2D item_transform_;
    Transform2D transform_;
    Color modulate_;
    const ShaderMaterial* material_ = nullptr;
    BlendMode blend_ = BlendMode::MIX;
    int draw_calls_ = 0;
};

}  // namespace ff
