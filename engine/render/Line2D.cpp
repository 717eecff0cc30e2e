/*
 * Keeps an editable list of points and draws it as one polyline with a single width and colour.
 * The points property replaces the whole list through the PointArray conversions, while the script
 * methods edit the same list point by point, with in_range guarding those that need an existing
 * index.
 */
#include "engine/render/Line2D.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/PointArray.h"

namespace ff {

FF_IMPLEMENT_CLASS(Line2D)

void Line2D::bind(ClassInfo& c) {
    c.property("points", &Line2D::get_points_array, &Line2D::set_points_array);
    c.property("width", &Line2D::get_width, &Line2D::set_width);
    c.property("default_color", &Line2D::get_default_color, &Line2D::set_default_color);
    // The default of -1 lets scripts leave out the index and append.
    c.method("add_point", &Line2D::add_point, CALL_SCRIPT, Array{int64_t(-1)});
    c.method("remove_point", &Line2D::remove_point, CALL_SCRIPT);
    c.method("set_point_position", &Line2D::set_point_position, CALL_SCRIPT);
    c.method("get_point_position", &Line2D::get_point_position, CALL_SCRIPT);
    c.method("get_point_count", &Line2D::get_point_count, CALL_SCRIPT);
    c.method("clear_points", &Line2D::clear_points, CALL_SCRIPT);
}

Array Line2D::get_points_array() const { return to_array(points_); }
void Line2D::set_points_array(const Array& a) { points_ = to_points(a); }

void Line2D::add_point(Vector2 p, int at) {
    // With three points, 1 inserts before the second, while -1, 3 and 9 all append.
    if (at < 0 || at >= int(points_.size()))
        points_.push_back(p);
    else
        points_.insert(points_.begin() + at, p);
}

bool Line2D::in_range(int index, const char* what) const {
    if (index >= 0 && index < int(points_.size())) return true;
    log_warning(cat("线条 ", get_name(), " ", what, ": 点序号超出范围 ", index, " (共 ", points_.size(), ")"));
    return false;
}

void Line2D::remove_point(int index) {
    if (in_range(index, "remove_point")) points_.erase(points_.begin() + index);
}

void Line2D::set_point_position(int index, Vector2 p) {
    if (in_range(index, "set_point_position")) points_[size_t(index)] = p;
}

Vector2 Line2D::get_point_position(int index) const {
    // A bad index returns a default Vector2, so only the logged warning tells it from a real
    // point.
    return in_range(index, "get_point_position") ? points_[size_t(index)] : Vector2();
}

void Line2D::_draw(Canvas& canvas) {
    // Fewer than two points make no segment, so nothing is drawn.
    if (points_.size() >= 2 && width_ > 0) canvas.draw_polyline(points_, default_color_, width_);
}

}  // namespace ff
