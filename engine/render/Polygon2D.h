// Polygon2D: a filled polygon in the node's space, plain or with a picture
// mapped on through uv (texture pixels; none: the points themselves).
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node2D.h"

#include <vector>

namespace ff {

class Polygon2D : public Node2D {
    FF_CLASS(Polygon2D, Node2D)
public:
    static void bind(ClassInfo& c);

    Polygon2D() = default;

    const std::vector<Vector2>& get_polygon() const { return polygon_; }
    void set_polygon(std::vector<Vector2> p) { polygon_ = std::move(p); }
    Array get_polygon_array() const;
    void set_polygon_array(const Array& a);
    const std::vector<Vector2>& get_uv() const { return uv_; }
    void set_uv(std::vector<Vector2> uv) { uv_ = std::move(uv); }
    Array get_uv_array() const;
    void set_uv_array(const Array& a);

    Color get_color() const { return color_; }
    void set_color(Color c) { color_ = c; }
    const TextureRef& get_texture() const { return texture_; }
    void set_texture(TextureRef t) { texture_ = std::move(t); }
    const String& get_texture_path() const { return texture_path_; }
    void set_texture_path(const String& game_path);

protected:
    void _draw(Canvas& canvas) override;

private:
    std::vector<Vector2> polygon_;
    std::vector<Vector2> uv_;
    Color color_;
    TextureRef texture_;
    String texture_path_;
};

}  // namespace ff
