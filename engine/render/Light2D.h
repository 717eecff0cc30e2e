// Light2D: a picture added onto everything else drawn in its canvas layer
// (the renderer draws a layer's lights last), centred on the node (plus offset). Additive draws skip the layer's CanvasModulate, so a lamp
// stays bright inside a night tint. Energy scales the added colour.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node2D.h"

namespace ff {

class Light2D : public Node2D {
    FF_CLASS(Light2D, Node2D)
public:
    static void bind(ClassInfo& c);

    Light2D() = default;
    explicit Light2D(String name) : Node2D(std::move(name)) {}

    const TextureRef& get_texture() const { return texture_; }
    void set_texture(TextureRef t) { texture_ = std::move(t); }
    // Loads through load_texture (a missing picture logs and shows the placeholder).
    void set_texture_path(const String& game_path);
    const String& get_texture_path() const { return texture_path_; }

    double get_texture_scale() const { return texture_scale_; }
    void set_texture_scale(double s) { texture_scale_ = s > 0 ? s : 0; }
    double get_energy() const { return energy_; }
    void set_energy(double e) { energy_ = e > 0 ? e : 0; }
    Color get_color() const { return color_; }
    void set_color(Color c) { color_ = c; }
    bool is_enabled() const { return enabled_; }
    void set_enabled(bool on) { enabled_ = on; }
    Vector2 get_offset() const { return offset_; }
    void set_offset(Vector2 o) { offset_ = o; }

    // The lit rectangle in the node's own pixels; empty when nothing is drawn.
    Rect2 get_lit_rect() const;

protected:
    void _draw(Canvas& canvas) override;

private:
    TextureRef texture_;
    String texture_path_;
    double texture_scale_ = 1;
    double energy_ = 1;
    Color color_;
    Vector2 offset_;
    bool enabled_ = true;
};

}  // namespace ff
