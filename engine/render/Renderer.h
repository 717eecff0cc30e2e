// Renderer: owns the SDL_Renderer and draws a SceneTree through the Canvas.
// Each frame: clear, collect the visible items from the root (a hidden item
// hides its subtree; a plain Node or a CanvasLayer restarts the transform,
// modulate and visibility chains), group them by canvas layer, sort each by
// global z then tree order, draw them. A layer's lights (Light2D) come after
// its other items, so they brighten the whole layer wherever they sit.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/ObjectId.h"
#include "engine/core/Variant.h"
#include "engine/render/Canvas.h"

#include <memory>
#include <unordered_set>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace ff {

class CanvasItem;
class CanvasLayer;
class CanvasModulate;
class Node;
class SceneTree;

class Renderer {
public:
    // For a window: accelerated with vsync, software when that fails; the
    // logical 1280x720 screen letterboxed in it. Null (logged) when neither works.
    static std::unique_ptr<Renderer> create_for_window(SDL_Window* window, bool vsync = true);
    // The software renderer on a 1280x720 RGBA surface: no window, no video driver.
    static std::unique_ptr<Renderer> create_headless();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    Color get_clear_color() const { return clear_color_; }
    void set_clear_color(Color c) { clear_color_ = c; }

    void draw(SceneTree& tree);
    void present();
    // The drawn pixels as a new RGBA32 surface (the caller frees it); null when
    // they cannot be read (logged).
    SDL_Surface* read_pixels();
    // PNG of the current frame; false (logged) when it cannot be read or written.
    bool save_screenshot(const String& path);
    // Draws `tree` now and saves that picture: how a picture is taken where
    // frames are not drawn on their own (the headless app, tests).
    bool capture(SceneTree& tree, const String& path);

    SDL_Renderer* get_sdl_renderer() const { return renderer_; }
    Canvas& get_canvas() { return canvas_; }
    bool is_headless() const { return target_ != nullptr; }
    // Items drawn by the last draw().
    int get_items_drawn() const { return items_drawn_; }

private:
    struct Slot {
        const CanvasLayer* layer;  // null: the world, through the camera
        int number;
        Color modulate;
        bool has_modulate;
    };
    struct Entry {
        CanvasItem* item;
        ObjectId id;        // still item's: not freed meanwhile
        Transform2D xform;  // item -> its canvas
        Color modulate;     // global x self
        int z;
        int slot;
        int seq;
        bool light;  // drawn in the layer's light pass
        bool clipped;
        Rect2 clip;  // in its canvas's pixels, when clipped
    };
    struct Clip {
        bool on;
        Rect2 rect;  // canvas pixels
    };

    Renderer(SDL_Renderer* renderer, SDL_Surface* target, SDL_Window* window);
    void collect(Node* node, int slot, const Transform2D& parent_xform, Color parent_modulate, int parent_z,
                 bool chained, Clip clip = Clip{false, Rect2()});
    void collect_unchained(Node* node, int slot);
    void skip_hidden(Node* node, int slot);
    void add_layer_modulate(CanvasModulate* cm, int slot);
    Transform2D slot_transform(const SceneTree& tree, const Slot& slot) const;

    SDL_Renderer* renderer_;
    SDL_Surface* target_;  // headless only
    SDL_Window* window_;
    Canvas canvas_;
    Color clear_color_ = Color::from_rgba8(24, 28, 36);
    std::vector<Slot> slots_;
    std::vector<Entry> entries_;
    std::unordered_set<ObjectId> warned_modulates_;
    int items_drawn_ = 0;
};

// Writes `surface` as a PNG through an atomic write; false (logged) on failure.
bool save_surface_png(SDL_Surface* surface, const String& path);

}  // namespace ff
