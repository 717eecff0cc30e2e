/*
 * Arranges children in a grid: the list order of the children and the column count alone decide
 * each child's cell. The minimum size query and the layout pass share one measuring step, so both
 * see the same lines. Only the layout pass then stretches expanding lines to fill the container,
 * before placing every child by the running offsets of its column and row.
 */
#include "engine/ui/GridContainer.h"

#include "engine/core/ClassInfo.h"

#include <algorithm>
#include <cmath>

namespace ff {

FF_IMPLEMENT_CLASS(GridContainer)

namespace {

double sum(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return s;
}

// Sizes of one axis' lines: expanding lines share what the others leave,
// except those whose minimum is larger than the share, which keep it.
std::vector<double> line_sizes(const std::vector<double>& mins, const std::vector<bool>& expand, double room) {
    std::vector<double> sizes = mins;
    std::vector<bool> stretching = expand;
    double left = room;
    int count = 0;
    // count is the number of lines still stretching, and left is the room they share once the
    // fixed lines are paid for.
    for (size_t i = 0; i < mins.size(); ++i) {
        if (stretching[i])
            ++count;
        else
            left -= mins[i];
    }
    bool changed = true;
    // Fixing one line shrinks the share of the others, so the test repeats until a pass fixes
    // none. With minimums 50, 10, 10, all expanding, and room 90, the share is 30; the first line
    // keeps 50, and the other two get 40 / 2 = 20 each. When the room is too small, lines stay at
    // their minimums and overflow.
    while (changed && count > 0) {
        changed = false;
        for (size_t i = 0; i < mins.size(); ++i) {
            if (stretching[i] && mins[i] > left / count) {
                stretching[i] = false;
                left -= mins[i];
                --count;
                changed = true;
            }
        }
    }
    for (size_t i = 0; i < mins.size(); ++i)
        if (stretching[i]) sizes[i] = left / count;
    return sizes;
}

}  // namespace

void GridContainer::set_columns(int columns) {
    // measure() divides by the column count, so it must not be 0.
    columns = std::max(1, columns);
    if (columns == columns_) return;
    columns_ = columns;
    minimum_changed();
    queue_sort();
}

GridContainer::Lines GridContainer::measure(const std::vector<Control*>& children) const {
    Lines l;
    // Fewer children than columns make only as many columns as there are children, so empty
    // columns add no separation.
    const size_t cols = std::min(children.size(), size_t(columns_));
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows, and no children give 0.
    const size_t rows = (children.size() + columns_ - 1) / columns_;
    l.col_min.assign(cols, 0);
    l.row_min.assign(rows, 0);
    l.col_expand.assign(cols, false);
    l.row_expand.assign(rows, false);
    for (size_t i = 0; i < children.size(); ++i) {
        const size_t col = i % columns_, row = i / columns_;
        const Control* c = children[i];
        const Vector2 m = c->get_combined_minimum_size();
        l.col_min[col] = std::max(l.col_min[col], m.x);
        l.row_min[row] = std::max(l.row_min[row], m.y);
        if (c->get_h_size_flags() & SIZE_EXPAND) l.col_expand[col] = true;
        if (c->get_v_size_flags() & SIZE_EXPAND) l.row_expand[row] = true;
    }
    return l;
}

Vector2 GridContainer::_compute_minimum_size() const {
    const Lines l = measure(get_layout_children());
    const double hsep = std::max(0, get_constant("hseparation"));
    const double vsep = std::max(0, get_constant("vseparation"));
    Vector2 m(sum(l.col_min), sum(l.row_min));
    // size() is unsigned, so an empty grid must not reach the subtraction.
    if (l.col_min.size() > 1) m.x += hsep * double(l.col_min.size() - 1);
    if (l.row_min.size() > 1) m.y += vsep * double(l.row_min.size() - 1);
    return m;
}

void GridContainer::_layout_children() {
    const std::vector<Control*> children = get_layout_children();
    // Also keeps the unsigned size() - 1 below from wrapping round.
    if (children.empty()) return;
    const Lines l = measure(children);
    const double hsep = std::max(0, get_constant("hseparation"));
    const double vsep = std::max(0, get_constant("vseparation"));
    const double room_x = get_size().x - hsep * double(l.col_min.size() - 1);
    const double room_y = get_size().y - vsep * double(l.row_min.size() - 1);
    const std::vector<double> widths = line_sizes(l.col_min, l.col_expand, room_x);
    const std::vector<double> heights = line_sizes(l.row_min, l.row_expand, room_y);

    std::vector<double> col_x(widths.size()), row_y(heights.size());
    for (size_t i = 1; i < widths.size(); ++i) col_x[i] = col_x[i - 1] + widths[i - 1] + hsep;
    for (size_t i = 1; i < heights.size(); ++i) row_y[i] = row_y[i - 1] + heights[i - 1] + vsep;
    const std::vector<ObjectId> ids = ids_of(children);
    for (size_t i = 0; i < ids.size(); ++i) {
        Control* c = layout_child(ids[i]);
        // A skipped child still uses up its index, so the later ones stay in their measured cells.
        if (!c) continue;
        const size_t col = i % columns_, row = i / columns_;
        // Edges are rounded, not widths, so neighbouring cells neither overlap nor leave a gap.
        // Three columns sharing 100 without separation get edges 0, 33, 67, 100 and widths 33, 34,
        // 33.
        const double x0 = std::round(col_x[col]), x1 = std::round(col_x[col] + widths[col]);
        const double y0 = std::round(row_y[row]), y1 = std::round(row_y[row] + heights[row]);
        fit_child_in_rect(*c, Rect2(x0, y0, x1 - x0, y1 - y0));
    }
}

}  // namespace ff
