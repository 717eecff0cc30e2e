/*
 * Derives each view query from one canvas transform, fetched anew on each call, so no result here
 * outlives a camera change.
 */
#include "engine/render/View.h"

#include "engine/render/Camera2D.h"

#include <algorithm>

namespace ff {

Transform2D get_canvas_transform(const SceneTree& tree) {
    const Camera2D* cam = get_current_camera(tree);
    return cam ? cam->get_canvas_transform() : Transform2D();
}

Vector2 world_to_screen(const SceneTree& tree, Vector2 world) { return get_canvas_transform(tree).xform(world); }

Vector2 screen_to_world(const SceneTree& tree, Vector2 screen) {
    return get_canvas_transform(tree).affine_inverse().xform(screen);
}

Rect2 get_visible_world_rect(const SceneTree& tree) {
    // A turned view shows a turned rect: its bounding box covers it.
    const Transform2D to_world = get_canvas_transform(tree).affine_inverse();
    const Vector2 s = logical_size();
    // All four corners are needed, since under rotation any of them can be an extreme. Without a
    // camera the result runs from (0, 0) to (1280, 720); a view scaled by 2 shows 640 by 360.
    const Vector2 corners[4] = {to_world.xform({0, 0}), to_world.xform({s.x, 0}), to_world.xform(s),
                                to_world.xform({0, s.y})};
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect2(lo, hi - lo);
}

}  // namespace ff
