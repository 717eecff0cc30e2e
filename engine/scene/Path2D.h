// Path2D: a closed or open run of points in its own space; PathFollow2D, a
// child of one, stands at `offset` px along it, so a follower moved by its
// offset travels the path (a conveyor's gears circling the belt).
#pragma once

#include "engine/scene/Node2D.h"

#include <vector>

namespace ff {

class Path2D : public Node2D {
    FF_CLASS(Path2D, Node2D)
public:
    static void bind(ClassInfo& c);
    Path2D() = default;
    explicit Path2D(String name) : Node2D(std::move(name)) {}

    std::vector<Vector2> points;
    // The last point leads back to the first.
    bool closed = true;

    double get_length() const;
    // The point `offset` px along the path, wrapped on a closed one and held
    // at the ends of an open one; the origin for a path of no points.
    Vector2 point_at(double offset) const;
};

class PathFollow2D : public Node2D {
    FF_CLASS(PathFollow2D, Node2D)
public:
    static void bind(ClassInfo& c);
    PathFollow2D() = default;
    explicit PathFollow2D(String name) : Node2D(std::move(name)) {}

    double get_offset() const { return offset_; }
    void set_offset(double offset);

protected:
    void _enter_tree() override;

private:
    void place();
    double offset_ = 0;
};

}  // namespace ff
