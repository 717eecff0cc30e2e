// Canvas: what an item's _draw draws with. Coordinates are the item's own
// pixels; the canvas carries the item's transform to the screen, its
// modulate and its material, so a drawing never repeats them.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/CanvasItem.h"

#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace ff {

enum class BlendMode { MIX, ADD, MUL };

class Canvas {
public:
    explicit Canvas(SDL_Renderer* renderer);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // ---- set by the renderer before each layer and each item ----
    // The layer's CanvasModulate: multiplies every draw but additive ones
    // (lights), so a lamp stays bright in a darkened layer.
    void begin_layer(Color canvas_modulate);
    // `modulate` is the item's own (global x self), without the layer's.
    void begin_item(const Transform2D& to_screen, Color modulate, const ShaderMaterial* material);
    const Transform2D& get_transform() const { return transform_; }
    // What plain (non-additive) draws are multiplied by: item x layer.
    Color get_modulate() const { return modulate_; }
    // An extra local transform for the following draws, until the next item.
    void set_draw_transform(const Transform2D& local);
    void set_blend_mode(BlendMode mode) { blend_ = mode; }
    // Draws land only inside `screen` (logical pixels, whole pixels taken
    // outward) until cleared; the renderer sets it per item.
    void set_clip_rect(const Rect2& screen);
    void clear_clip_rect();
    bool has_clip_rect() const { return clipped_; }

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

    // Sends the batched triangles to SDL; the renderer calls it at the end of
    // a frame, and anyone drawing through SDL directly must call it first.
    void flush();

    SDL_Renderer* get_sdl_renderer() const { return renderer_; }
    // Draw calls issued since the frame began, for benchmarks.
    int get_draw_calls() const { return draw_calls_; }
    void reset_counters() { draw_calls_ = 0; }

private:
    enum class Effect { NONE, FLASH, DISSOLVE, BLUR };
    Color draw_color(Color c) const;
    void resolve_material();
    // Draws `tex` (or what the material makes of it) over the local rect.
    void textured_rect(const TextureRef& tex, Rect2 dst, Rect2 src, Color color, bool flip_h, bool flip_v);
    void emit_rect(SDL_Texture* tex, const TextureRef& info, Rect2 dst, Rect2 src, Color c, bool flip_h,
                   bool flip_v);
    void copy_rect(SDL_Texture* tex, Vector2 a, Vector2 b, Rect2 src, Color c, bool flip_h, bool flip_v);
    void copy_turned(SDL_Texture* tex, Rect2 dst, Rect2 src, Color c, bool flip_h, bool flip_v);
    void set_texture_state(SDL_Texture* tex, Color c) const;
    void fill_quad(const Vector2 (&p)[4], Color c);
    void stroke_segment(Vector2 from, Vector2 to, Color c, double width, double extend_from, double extend_to);
    void polygon(const std::vector<Vector2>& points, Color c, const std::vector<Vector2>& uvs,
                 const TextureRef& tex, SDL_Texture* sdl_tex, Vector2 shift);
    bool triangulate(const std::vector<Vector2>& points);
    // Batching: consecutive triangles with the same texture and blend go to
    // SDL in one call.
    void batch_for(SDL_Texture* tex, const TextureRef& owner);
    int push_vertex(Vector2 p, Color c, float u, float v);
    int sdl_blend() const;

    SDL_Renderer* renderer_;
    Transform2D item_transform_;
    Transform2D transform_;
    Color modulate_;
    Color item_modulate_;
    Color layer_modulate_;
    const ShaderMaterial* material_ = nullptr;
    Effect effect_ = Effect::NONE;
    double effect_amount_ = 0;
    BlendMode blend_ = BlendMode::MIX;
    int draw_calls_ = 0;

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<int> scratch_;    // a polygon's triangles
    std::vector<int> ear_order_;  // its corners still to clip
    SDL_Texture* batch_texture_ = nullptr;
    TextureRef batch_owner_;
    int batch_blend_ = 0;
    bool clipped_ = false;
    Rect2 clip_;
};

}  // namespace ff
