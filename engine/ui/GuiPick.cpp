// Which control is under a point: every visible control of every canvas,
// topmost first, the way the renderer stacks them.
#include "engine/core/ClassInfo.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/View.h"
#include "engine/ui/Control.h"
#include "engine/ui/Gui.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace ff {

namespace {

// Scaled to nothing on an axis (a pop-in tween's start): no area at all.
// Inverted, such a transform would put every point on the control's corner.
bool has_area(const Transform2D& t) {
    // A NaN determinant passes the comparison with 0, so the finite check is needed as well.
    const double det = t.x.x * t.y.y - t.x.y * t.y.x;
    return det != 0 && std::isfinite(det);
}

}  // namespace

// Refills candidates_ and order_, which pick_collected() reads, so this must run first. The
// returned list is a member that the next call overwrites, and its plain pointers last only as
// long as the controls do.
const std::vector<Control*>& Gui::collect_controls() {
    candidates_.clear();
    order_.clear();
    ordered_.clear();
    // Slot 0 is the root canvas; canvas layers take theirs from 1 up as the walk meets them.
    slots_ = 1;
    collect(tree_.get_root(), Walk{0, 0, get_canvas_transform(tree_)}, Transform2D(), 0, false, -1);
    order_.resize(candidates_.size());
    for (size_t i = 0; i < order_.size(); ++i) order_[i] = int(i);
    // The reverse of the drawing order: layer number, canvas, z, tree order.
    std::sort(order_.begin(), order_.end(), [this](int ia, int ib) {
        // seq differs for every candidate, so no two compare equal and the order is fully
        // determined.
        const Candidate& a = candidates_[size_t(ia)];
        const Candidate& b = candidates_[size_t(ib)];
        return std::tie(a.layer, a.slot, a.z, a.seq) > std::tie(b.layer, b.slot, b.z, b.seq);
    });
    ordered_.reserve(order_.size());
    for (int i : order_) ordered_.push_back(candidates_[size_t(i)].control);
    return ordered_;
}

// A node that is not a CanvasItem ends the chain: items below it start again from an identity
// transform, z 0 and no clip. A CanvasLayer also opens a canvas with its own slot, number and
// transform, while other nodes stay on the current one.
void Gui::collect_unchained(Node* node, const Walk& walk) {
    if (auto* layer = class_cast<CanvasLayer>(node)) {
        collect(layer, Walk{slots_++, layer->get_layer(), layer->get_transform()}, Transform2D(), 0, false,
                -1);
    } else {
        collect(node, walk, Transform2D(), 0, false, -1);
    }
}

// Hiding an item hides the CanvasItems chained below it, but not those under a plain node or a
// CanvasLayer in between, so the walk goes on looking for such nodes.
void Gui::skip_hidden(Node* node, const Walk& walk) {
    for (Node* child : node->get_children()) {
        if (class_cast<CanvasItem>(child))
            skip_hidden(child, walk);
        else
            collect_unchained(child, walk);
    }
}

void Gui::collect(Node* node, const Walk& walk, const Transform2D& parent_xform, int parent_z, bool chained,
                  int clip) {
    for (Node* child : node->get_children()) {
        auto* item = class_cast<CanvasItem>(child);
        if (!item) {
            collect_unchained(child, walk);
            continue;
        }
        if (!item->is_visible()) {
            skip_hidden(item, walk);
            continue;
        }
        const Transform2D xform =
            chained ? parent_xform * item->get_item_transform() : item->get_item_transform();
        // Under a parent at z 2, a relative child with index 3 ends at 5, while one that is not
        // relative stays at 3.
        const int z = item->get_z_index() + (chained && item->is_z_relative() ? parent_z : 0);
        int child_clip = clip;
        auto* c = class_cast<Control>(item);
        if (const Transform2D to_screen = walk.canvas * xform; c && has_area(to_screen)) {
            const int index = int(candidates_.size());
            // The candidate gets the clip from above; its own clipping reaches only its
            // descendants, through child_clip. Being added before its children gives it a lower
            // seq, so at equal z they lie on top of it.
            candidates_.push_back(Candidate{c, to_screen.affine_inverse(), walk.layer, walk.slot, z, index, clip});
            if (c->is_clipping_contents()) child_clip = index;
        }
        collect(item, walk, xform, z, true, child_clip);
    }
}

// On the control and inside every clipping control above it.
bool Gui::inside(int index, Vector2 screen) const {
    // A clip index is lower than that of the control it clips, so the climb ends at -1. The
    // control itself answers through has_point(), while clipping ancestors count by their plain
    // rectangle.
    for (int i = index; i >= 0; i = candidates_[size_t(i)].clip) {
        const Candidate& c = candidates_[size_t(i)];
        const Vector2 local = c.to_local.xform(screen);
        if (i == index ? !c.control->has_point(local)
                       : !Rect2(Vector2(), c.control->get_size()).has_point(local))
            return false;
    }
    return true;
}

Control* Gui::pick_collected(Vector2 screen) const {
    for (int i : order_) {
        const Candidate& c = candidates_[size_t(i)];
        // An ignored control is never the answer, but it still clips its descendants, because
        // inside() does not look at the filter.
        if (c.control->get_mouse_filter() == Control::MOUSE_FILTER_IGNORE) continue;
        if (inside(i, screen)) return c.control;
    }
    return nullptr;
}

// Works from the control's present transform, so it needs no collected list. The area test must
// come before the inversion.
bool Gui::on_control(const Control& c, Vector2 screen) const {
    const Transform2D to_screen = c.get_screen_transform();
    return has_area(to_screen) && c.has_point(to_screen.affine_inverse().xform(screen));
}

Control* Gui::pick(Vector2 screen) {
    // Collected afresh because controls may have moved, changed visibility or been freed since the
    // last call.
    collect_controls();
    return pick_collected(screen);
}

}  // namespace ff
