/*
 * Compares the node's global bounds with the visible world at each _process() and signals only
 * when the answer changes.
 */
#include "engine/render/VisibilityNotifier2D.h"

#include "engine/render/View.h"
#include "engine/scene/SceneTree.h"

#include <algorithm>

namespace ff {

FF_IMPLEMENT_CLASS(VisibilityNotifier2D)

void VisibilityNotifier2D::bind(ClassInfo& c) {
    c.signal("screen_entered", &VisibilityNotifier2D::signal_screen_entered);
    c.signal("screen_exited", &VisibilityNotifier2D::signal_screen_exited);
}

// The rectangle's bounds after the node's rotation and scale.
Rect2 VisibilityNotifier2D::global_rect() const {
    const Transform2D t = get_global_transform();
    // Turned by 45 degrees, the default 20 by 20 rectangle has bounds about 28.3 wide, so a
    // notifier can count as on screen slightly before its turned shape is.
    const Vector2 corners[] = {rect_.position, rect_.position + Vector2(rect_.size.x, 0),
                               rect_.position + Vector2(0, rect_.size.y), rect_.position + rect_.size};
    Vector2 lo = t.xform(corners[0]), hi = lo;
    for (const Vector2& c : corners) {
        const Vector2 p = t.xform(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect2(lo, hi - lo);
}

void VisibilityNotifier2D::_process(double) {
    const SceneTree* tree = get_tree();
    if (!tree) return;
    const bool now = global_rect().intersects(get_visible_world_rect(*tree));
    if (now == on_screen_) return;
    // Stored before the signal goes out, so a slot that asks is_on_screen() gets the new answer.
    on_screen_ = now;
    if (now)
        signal_screen_entered.emit();
    else
        signal_screen_exited.emit();
}

}  // namespace ff
