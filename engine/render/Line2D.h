// Line2D: a drawable line through points (throw previews, trails), in the
// node's own space.
#pragma once

#include "engine/scene/Node2D.h"

#include <vector>

namespace ff {

class Line2D : public Node2D {
    FF_CLASS(Line2D, Node2D)
public:
    static void bind(ClassInfo& c);

    Line2D() = default;

    const std::vector<Vector2>& get_points() const { return points_; }
    void set_points(std::vector<Vector2> p) { points_ = std::move(p); }
    Array get_points_array() const;
    void set_points_array(const Array& a);
    int get_point_count() const { return int(points_.size()); }
    // at < 0 or past the end appends.
    void add_point(Vector2 p, int at = -1);
    // Out of range: logged, nothing changes.
    void remove_point(int index);
    void set_point_position(int index, Vector2 p);
    Vector2 get_point_position(int index) const;
    void clear_points() { points_.clear(); }

    double get_width() const { return width_; }
    void set_width(double w) { width_ = w < 0 ? 0 : w; }
    Color get_default_color() const { return default_color_; }
    void set_default_color(Color c) { default_color_ = c; }

protected:
    void _draw(Canvas& canvas) override;

private:
    bool in_range(int index, const char* what) const;

    std::vector<Vector2> points_;
    double width_ = 10.0;
    Color default_color_{0.4, 0.5, 1.0};
};

}  // namespace ff
