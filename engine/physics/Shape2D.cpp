/*
 * Makes shape values and judges whether they can become geometry. The factories set only the
 * fields their kind uses and check nothing, so a bad size goes unnoticed until invalid_reason() is
 * asked, which returns the first problem found.
 */
#include "engine/physics/Shape2D.h"

#include "engine/core/Log.h"
#include "engine/physics/Geometry.h"

#include <cmath>

namespace ff {

Shape2D Shape2D::rectangle(Vector2 size) {
    Shape2D s;
    s.kind = RECTANGLE;
    s.size = size;
    return s;
}

Shape2D Shape2D::circle(double radius) {
    Shape2D s;
    s.kind = CIRCLE;
    s.radius = radius;
    return s;
}

Shape2D Shape2D::capsule(double radius, double height) {
    Shape2D s;
    s.kind = CAPSULE;
    s.radius = radius;
    s.height = height;
    return s;
}

Shape2D Shape2D::convex_polygon(std::vector<Vector2> points) {
    Shape2D s;
    s.kind = CONVEX_POLYGON;
    s.points = std::move(points);
    return s;
}

Shape2D Shape2D::segment(Vector2 a, Vector2 b) {
    Shape2D s;
    s.kind = SEGMENT;
    s.points = {a, b};
    return s;
}

namespace {
// v > 0 alone already turns away NaN; isfinite is there for infinity.
bool positive(double v) { return std::isfinite(v) && v > 0; }
}  // namespace

String Shape2D::invalid_reason() const {
    switch (kind) {
        case NONE: return "没有形状";
        case RECTANGLE:
            return positive(size.x) && positive(size.y) ? String() : cat("矩形尺寸必须为正: ", size.x, "x", size.y);
        case CIRCLE: return positive(radius) ? String() : cat("圆半径必须为正: ", radius);
        case CAPSULE:
            if (!positive(radius)) return cat("胶囊半径必须为正: ", radius);
            // The height includes both caps, so a radius of 10 needs at least 20; exactly 20
            // passes and leaves no straight part.
            return std::isfinite(height) && height >= 2 * radius ? String()
                                                                 : cat("胶囊高度小于直径: ", height);
        case SEGMENT:
            if (points.size() != 2) return "线段需要两个端点";
            // The distance is also not finite when an end is, so this one test covers bad
            // coordinates as well as equal ends.
            return positive(points[0].distance_to(points[1])) ? String() : "线段长度为零";
        case CONVEX_POLYGON: {
            if (points.size() < 3) return cat("多边形顶点少于 3 个: ", points.size());
            if (points.size() > 64) return cat("多边形顶点过多: ", points.size());
            for (Vector2 p : points)
                if (!std::isfinite(p.x) || !std::isfinite(p.y)) return "多边形顶点不是有限数";
            // Only make_convex's success matters here; the geometry it fills in is dropped.
            physics::Convex c;
            if (!physics::make_convex(*this, Transform2D(), c)) return "多边形少于 3 个不同的顶点或面积为零";
            return String();
        }
    }
    return "未知形状";
}

}  // namespace ff
