/*
 * Lays out children along one axis, chosen by vertical_, and stretches them across the whole of
 * the other. The minimum is the sum of the children's minimums plus gaps along the axis and the
 * largest one across it. A layout first collects a slot per child, then shares out the room, and
 * only then places children by id, because placing one may free others. The along and across
 * helpers let one body of code serve rows and columns.
 */
#include "engine/ui/BoxContainer.h"

#include "engine/core/ClassInfo.h"

#include <algorithm>
#include <cmath>

namespace ff {

FF_IMPLEMENT_CLASS(BoxContainer)
FF_IMPLEMENT_CLASS(HBoxContainer)
FF_IMPLEMENT_CLASS(VBoxContainer)

namespace {

double along(Vector2 v, bool vertical) { return vertical ? v.y : v.x; }
double across(Vector2 v, bool vertical) { return vertical ? v.x : v.y; }

struct Slot {
    Control* control;  // only until the first child is placed
    ObjectId id;
    double min;
    double size;
    bool stretching;
};

// The spare room goes to the expanding children by stretch ratio; one whose
// share is below its minimum keeps the minimum and leaves the share to the
// others, until every share fits.
void share_room(std::vector<Slot>& slots, double room) {
    double ratio_total = 0;
    for (const Slot& s : slots)
        if (s.stretching) ratio_total += s.control->get_stretch_ratio();
    // Each pass either fits every share and ends, or fixes one child at its minimum and starts
    // again with less room. With room 100, equal ratios and minimums 70 and 10, the shares are 50
    // each; the first is fixed at 70, and the second then gets 30. When the ratios add up to zero
    // the loop is skipped and sizes stay at the minimums.
    while (ratio_total > 0) {
        bool fitted = true;
        for (Slot& s : slots) {
            if (!s.stretching) continue;
            const double ratio = s.control->get_stretch_ratio();
            const double share = room * ratio / ratio_total;
            if (share < s.min) {
                s.stretching = false;
                s.size = s.min;
                ratio_total -= ratio;
                room -= s.min;
                fitted = false;
                // Room and ratio total have just changed, so shares already given in this pass are
                // stale and must be worked out again.
                break;
            }
            s.size = share;
        }
        if (fitted) break;
    }
}

}  // namespace

BoxContainer::BoxContainer(String name, bool vertical) : Container(std::move(name)), vertical_(vertical) {}

void BoxContainer::set_alignment(AlignMode a) {
    // A value outside the enum, such as a cast integer, is pulled to the nearest end.
    a = AlignMode(std::clamp(int(a), int(ALIGN_BEGIN), int(ALIGN_END)));
    if (a == alignment_) return;
    alignment_ = a;
    queue_sort();
}

Vector2 BoxContainer::_compute_minimum_size() const {
    const double sep = std::max(0, get_constant("separation"));
    double main = 0, cross = 0;
    int count = 0;
    for (Control* c : get_layout_children()) {
        const Vector2 m = c->get_combined_minimum_size();
        main += along(m, vertical_);
        cross = std::max(cross, across(m, vertical_));
        ++count;
    }
    if (count > 1) main += sep * (count - 1);
    return vertical_ ? Vector2(cross, main) : Vector2(main, cross);
}

void BoxContainer::_layout_children() {
    const std::vector<Control*> children = get_layout_children();
    if (children.empty()) return;
    const double sep = std::max(0, get_constant("separation"));
    std::vector<Slot> slots;
    slots.reserve(children.size());
    double min_total = sep * double(children.size() - 1);
    double stretch_min = 0;
    bool any_expand = false;
    for (Control* c : children) {
        const double min = along(c->get_combined_minimum_size(), vertical_);
        const int flags = vertical_ ? c->get_v_size_flags() : c->get_h_size_flags();
        const bool expand = flags & SIZE_EXPAND;
        slots.push_back({c, c->get_instance_id(), min, min, expand});
        min_total += min;
        if (expand) {
            stretch_min += min;
            any_expand = true;
        }
    }
    const double length = along(get_size(), vertical_);
    // Zero when the container is shorter than its children need; they then run past its end at
    // their minimums.
    const double spare = std::max(0.0, length - min_total);
    // min_total already counts the expanding children's minimums, so these are added back: a share
    // covers a child's whole size, not just its growth.
    share_room(slots, stretch_min + spare);

    double offset = 0;
    if (!any_expand) {
        if (alignment_ == ALIGN_CENTER) offset = std::floor(spare / 2);
        if (alignment_ == ALIGN_END) offset = spare;
    }
    const double cross = across(get_size(), vertical_);
    for (const Slot& s : slots) {
        // Whole-pixel edges: shares of the room leave no gaps or overlaps.
        const double from = std::round(offset), to = std::round(offset + s.size);
        const Rect2 r = vertical_ ? Rect2(0, from, cross, to - from) : Rect2(from, 0, to - from, cross);
        if (Control* c = layout_child(s.id)) fit_child_in_rect(*c, r);
        // Advances even if the child is gone, so the others keep their computed places.
        offset += s.size + sep;
    }
}

}  // namespace ff
