/*
 * Exposes a polygon's points, uv, colour and texture path as named properties and draws them in
 * one canvas call. The array accessors convert through to_array and to_points, so the members stay
 * plain Vector2 lists.
 */
#include "engine/render/Polygon2D.h"

#include "engine/core/ClassInfo.h"
#include "engine/render/Canvas.h"
#include "engine/render/PointArray.h"

namespace ff {

FF_IMPLEMENT_CLASS(Polygon2D)

void Polygon2D::bind(ClassInfo& c) {
    c.property("polygon", &Polygon2D::get_polygon_array, &Polygon2D::set_polygon_array);
    c.property("uv", &Polygon2D::get_uv_array, &Polygon2D::set_uv_array);
    c.property("color", &Polygon2D::get_color, &Polygon2D::set_color);
    c.property("texture_path", &Polygon2D::get_texture_path, &Polygon2D::set_texture_path);
}

Array Polygon2D::get_polygon_array() const { return to_array(polygon_); }
void Polygon2D::set_polygon_array(const Array& a) { polygon_ = to_points(a); }
Array Polygon2D::get_uv_array() const { return to_array(uv_); }
// A skipped element moves later uv points down one index.
void Polygon2D::set_uv_array(const Array& a) { uv_ = to_points(a); }

// An empty path drops the texture without calling load_texture.
void Polygon2D::set_texture_path(const String& game_path) {
    texture_path_ = game_path;
    texture_ = game_path.empty() ? nullptr : load_texture(game_path);
}

void Polygon2D::_draw(Canvas& canvas) { canvas.draw_colored_polygon(polygon_, color_, uv_, texture_); }

}  // namespace ff
