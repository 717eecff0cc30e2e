/*
 * Gives all layout children the same rectangle, the container's own less four theme margins, and
 * derives its minimum size from the same margins.
 */
#include "engine/ui/MarginContainer.h"

#include "engine/core/ClassInfo.h"

#include <algorithm>

namespace ff {

FF_IMPLEMENT_CLASS(MarginContainer)

void MarginContainer::margins(double (&m)[4]) const {
    m[SIDE_LEFT] = get_constant("margin_left");
    m[SIDE_TOP] = get_constant("margin_top");
    m[SIDE_RIGHT] = get_constant("margin_right");
    m[SIDE_BOTTOM] = get_constant("margin_bottom");
}

Vector2 MarginContainer::_compute_minimum_size() const {
    double m[4];
    margins(m);
    Vector2 content;
    for (Control* c : get_layout_children()) {
        const Vector2 cm = c->get_combined_minimum_size();
        // Width and height are taken separately: children of 80x20 and 50x40 need 80x40.
        content = {std::max(content.x, cm.x), std::max(content.y, cm.y)};
    }
    return {std::max(0.0, content.x + m[SIDE_LEFT] + m[SIDE_RIGHT]),
            std::max(0.0, content.y + m[SIDE_TOP] + m[SIDE_BOTTOM])};
}

void MarginContainer::_layout_children() {
    double m[4];
    margins(m);
    const Vector2 size = get_size();
    // Margins wider than the container leave a size of 0, never a negative one.
    const Rect2 r(m[SIDE_LEFT], m[SIDE_TOP], std::max(0.0, size.x - m[SIDE_LEFT] - m[SIDE_RIGHT]),
                  std::max(0.0, size.y - m[SIDE_TOP] - m[SIDE_BOTTOM]));
    // Goes by id and looks each child up again, so one that is gone by its turn is skipped.
    for (ObjectId id : ids_of(get_layout_children()))
        if (Control* c = layout_child(id)) fit_child_in_rect(*c, r);
}

}  // namespace ff
