/*
 * Gives each child its own minimum size and centres it, on the container's middle or on its
 * top-left corner. Children are placed independently and may overlap.
 */
#include "engine/ui/CenterContainer.h"

#include "engine/core/ClassInfo.h"

#include <algorithm>
#include <cmath>

namespace ff {

FF_IMPLEMENT_CLASS(CenterContainer)

void CenterContainer::set_use_top_left(bool on) {
    if (on == use_top_left_) return;
    use_top_left_ = on;
    // The mode decides both the minimum and the positions, so both are renewed.
    minimum_changed();
    queue_sort();
}

Vector2 CenterContainer::_compute_minimum_size() const {
    if (use_top_left_) return {};
    Vector2 m;
    for (Control* c : get_layout_children()) {
        const Vector2 cm = c->get_combined_minimum_size();
        m = {std::max(m.x, cm.x), std::max(m.y, cm.y)};
    }
    return m;
}

void CenterContainer::_layout_children() {
    const Vector2 size = get_size();
    for (ObjectId id : ids_of(get_layout_children())) {
        Control* c = layout_child(id);
        if (!c) continue;
        const Vector2 m = c->get_combined_minimum_size();
        // A 40 by 20 child goes to (-20, -10) here; in a 100 by 50 container the other branch
        // gives (30, 15).
        const Vector2 at = use_top_left_ ? Vector2(-std::floor(m.x / 2), -std::floor(m.y / 2))
                                         : Vector2(std::floor((size.x - m.x) / 2), std::floor((size.y - m.y) / 2));
        fit_child_in_rect(*c, Rect2(at, m));
    }
}

}  // namespace ff
