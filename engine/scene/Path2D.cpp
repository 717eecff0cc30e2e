/*
 * Measures a run of points and finds the place at a given distance along it. A follower asks its
 * parent path for that place when its offset is set and when it enters the tree; later edits to
 * points or closed do not move it by themselves.
 */
#include "engine/scene/Path2D.h"

#include "engine/core/ClassInfo.h"

#include <cmath>

namespace ff {

FF_IMPLEMENT_CLASS(Path2D)
FF_IMPLEMENT_CLASS(PathFollow2D)

void Path2D::bind(ClassInfo& c) { c.property("closed", &Path2D::closed); }

namespace {
// Each segment of the path in order, the closing one included.
template <class F>
void each_segment(const Path2D& path, F&& f) {
    const size_t n = path.points.size();
    // With no points n - 1 wraps to a huge count; the n > 1 test below keeps the loop from
    // running.
    const size_t count = path.closed ? n : n - 1;
    for (size_t i = 0; n > 1 && i < count; ++i) f(path.points[i], path.points[(i + 1) % n]);
}
}  // namespace

double Path2D::get_length() const {
    double length = 0;
    each_segment(*this, [&](Vector2 a, Vector2 b) { length += (b - a).length(); });
    return length;
}

Vector2 Path2D::point_at(double offset) const {
    if (points.empty()) return Vector2();
    const double length = get_length();
    if (length <= 0) return points.front();
    if (closed) {
        // fmod keeps the sign: on a length of 100, -30 stays -30 and is lifted to 70, while 250
        // becomes 50.
        offset = std::fmod(offset, length);
        if (offset < 0) offset += length;
    } else if (offset <= 0) {
        return points.front();
    } else if (offset >= length) {
        return points.back();
    }
    Vector2 at = points.front();
    bool found = false;
    each_segment(*this, [&](Vector2 a, Vector2 b) {
        const double piece = (b - a).length();
        if (found) return;
        // Equal neighbouring points give a piece of 0, which must not be divided by. With pieces
        // of 10 and 20, offset 15 leaves 5 for the second, a quarter of the way along it.
        if (offset <= piece && piece > 0) {
            at = a + (b - a) * (offset / piece);
            found = true;
            return;
        }
        offset -= piece;
    });
    return at;
}

void PathFollow2D::bind(ClassInfo& c) {
    c.property("offset", &PathFollow2D::get_offset, &PathFollow2D::set_offset);
}

void PathFollow2D::set_offset(double offset) {
    offset_ = offset;
    place();
}

void PathFollow2D::_enter_tree() {
    Node2D::_enter_tree();
    place();
}

void PathFollow2D::place() {
    // Under another kind of parent the offset is kept and the position stays as it was.
    if (auto* path = dynamic_cast<Path2D*>(get_parent())) set_position(path->point_at(offset_));
}

}  // namespace ff
