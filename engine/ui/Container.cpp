#include "engine/ui/Container.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/MessageQueue.h"

#include <algorithm>
#include <cmath>

namespace ff {

FF_IMPLEMENT_CLASS(Container)

void Container::bind(ClassInfo& c) {
    c.method("queue_sort", &Container::queue_sort, CALL_SCRIPT);
    c.signal("sort_children", &Container::signal_sort_children);
}

// A container is only layout: the pointer passes on to what holds it, so a
// scroll list under a row still hears the wheel.
Container::Container() { set_mouse_filter(MOUSE_FILTER_PASS); }
Container::Container(String name) : Control(std::move(name)) { set_mouse_filter(MOUSE_FILTER_PASS); }

void Container::fit_child_in_rect(Control& child, Rect2 rect) {
    const Vector2 min = child.get_combined_minimum_size();
    Rect2 r = rect;
    const int h = child.get_h_size_flags();
    if (!(h & SIZE_FILL)) {
        r.size.x = min.x;
        if (h & SIZE_SHRINK_END)
            r.position.x += rect.size.x - min.x;
        else if (h & SIZE_SHRINK_CENTER)
            r.position.x += std::floor((rect.size.x - min.x) / 2);
    }
    const int v = child.get_v_size_flags();
    if (!(v & SIZE_FILL)) {
        r.size.y = min.y;
        if (v & SIZE_SHRINK_END)
            r.position.y += rect.size.y - min.y;
        else if (v & SIZE_SHRINK_CENTER)
            r.position.y += std::floor((rect.size.y - min.y) / 2);
    }
    // A container decides where its children go; a turn or scale would
    // put them somewhere else.
    child.set_rotation(0);
    child.set_scale({1, 1});
    // Last: a resize handler may free the child.
    child.set_rect(r);
}

Control* Container::layout_child(ObjectId id) const {
    auto* c = object_cast<Control>(id);
    return c && c->get_parent() == this && !c->is_queued_for_deletion() ? c : nullptr;
}

std::vector<ObjectId> Container::ids_of(const std::vector<Control*>& children) {
    std::vector<ObjectId> ids;
    ids.reserve(children.size());
    for (const Control* c : children) ids.push_back(c->get_instance_id());
    return ids;
}

void Container::queue_sort() {
    if (sort_queued_) return;
    sort_queued_ = true;
    const ObjectId self = get_instance_id();
    MessageQueue::get().push(self, [self] {
        if (auto* c = object_cast<Container>(self))
            if (c->sort_queued_) c->sort_children();
    });
}

Vector2 Container::get_minimum_size() const {
    if (!minimum_valid_) {
        minimum_cache_ = _compute_minimum_size();
        minimum_valid_ = true;
    }
    return minimum_cache_;
}

void Container::minimum_changed() {
    minimum_valid_ = false;
    announced_minimum_ = get_combined_minimum_size();
    update_minimum_size();
}

void Container::sort_children() {
    drop_watches();
    // Children's changes since the last layout (or a theme constant) are
    // announced once here: the size grows and parent containers hear of it.
    minimum_valid_ = false;
    if (get_combined_minimum_size() != announced_minimum_) minimum_changed();
    // Whatever was queued meanwhile is done by this layout.
    sort_queued_ = false;
    _layout_children();
    sorted_order_.clear();
    for (Node* n : get_children())
        if (class_cast<Control>(n)) sorted_order_.push_back(n->get_instance_id());
    signal_sort_children.emit();
}

std::vector<Control*> Container::get_layout_children() const {
    std::vector<Control*> out;
    out.reserve(get_children().size());
    for (Node* n : get_children()) {
        auto* c = class_cast<Control>(n);
        if (c && c->is_visible() && !c->is_queued_for_deletion()) out.push_back(c);
    }
    return out;
}

void Container::_size_changed() {
    Control::_size_changed();
    queue_sort();
}

void Container::_child_controls_changed() {
    Control::_child_controls_changed();
    watch_children();
    on_child_minimum_changed();
}

// Node has no word for a child moved among its siblings, so the order the
// last layout saw is compared once a frame.
void Container::_process(double delta) {
    if (!sort_queued_ && children_moved()) queue_sort();
    Control::_process(delta);
}

bool Container::children_moved() const {
    size_t i = 0;
    for (Node* n : get_children()) {
        if (!class_cast<Control>(n)) continue;
        if (i >= sorted_order_.size() || sorted_order_[i] != n->get_instance_id()) return true;
        ++i;
    }
    return i != sorted_order_.size();
}

void Container::on_child_layout_changed() { queue_sort(); }

// Filling a list changes its minimum with every row: it is worked out once,
// at the layout.
void Container::on_child_minimum_changed() {
    minimum_valid_ = false;
    queue_sort();
}

// Drops the watches of children that left; at each layout.
void Container::drop_watches() {
    for (auto it = watches_.begin(); it != watches_.end();) {
        const Node* n = class_cast<Node>(object_from_id(it->first));
        if (n && n->get_parent() == this && n->is_inside_tree()) {
            ++it;
            continue;
        }
        it->second.min_size.disconnect();
        it->second.size_flags.disconnect();
        it = watches_.erase(it);
    }
}

// Listens to each control child from the moment it enters. Children enter
// at the end, so the scan from the back stops at the first one it knows.
void Container::watch_children() {
    const std::vector<Node*>& children = get_children();
    for (auto n = children.rbegin(); n != children.rend(); ++n) {
        auto* c = class_cast<Control>(*n);
        if (!c || !c->is_inside_tree()) continue;
        auto [it, added] = watches_.try_emplace(c->get_instance_id());
        if (!added) break;
        it->second = {c->signal_minimum_size_changed.connect(this, &Container::on_child_minimum_changed),
                      c->signal_size_flags_changed.connect(this, &Container::on_child_layout_changed)};
    }
}

}  // namespace ff
