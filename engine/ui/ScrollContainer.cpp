/*
 * Shows content through a clipped view, shifted by the values of two scroll bars that are its own
 * children. The bars hold the scroll position: wheel, touch, focus and script all set a bar's
 * value, which the bar limits. A changed value queues a layout, and _layout_children then decides
 * which bars show, sets their ranges and places the content at the negative offset. Content
 * positions therefore lag behind the bar values until that layout has run.
 */
#include "engine/ui/ScrollContainer.h"

#include "engine/core/ClassInfo.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/ScrollBar.h"

#include <algorithm>

namespace ff {

FF_IMPLEMENT_CLASS(ScrollContainer)

void ScrollContainer::bind(ClassInfo& c) {
    c.property("scroll_horizontal", &ScrollContainer::get_h_scroll, &ScrollContainer::set_h_scroll);
    c.property("scroll_vertical", &ScrollContainer::get_v_scroll, &ScrollContainer::set_v_scroll);
    c.property("follow_focus", &ScrollContainer::is_following_focus, &ScrollContainer::set_follow_focus);
    c.method("set_v_scroll", &ScrollContainer::set_v_scroll, CALL_SCRIPT | CALL_ANIMATION);
    c.method("set_h_scroll", &ScrollContainer::set_h_scroll, CALL_SCRIPT | CALL_ANIMATION);
}

ScrollContainer::ScrollContainer(String name) : Container(std::move(name)) {
    set_clip_contents(true);
    h_bar_ = add_new<HScrollBar>("_h_scroll");
    v_bar_ = add_new<VScrollBar>("_v_scroll");
    for (ScrollBar* bar : {static_cast<ScrollBar*>(h_bar_), static_cast<ScrollBar*>(v_bar_)}) {
        // With a maximum of 0 the value can only be 0, so a scroll position set before a layout
        // has given the bar a range is not kept.
        bar->set_max(0);
        bar->hide();
        bar->signal_value_changed.connect(this, &ScrollContainer::on_scrolled);
    }
}

double ScrollContainer::get_h_scroll() const { return h_bar_->get_value(); }
void ScrollContainer::set_h_scroll(double px) { h_bar_->set_value(px); }
double ScrollContainer::get_v_scroll() const { return v_bar_->get_value(); }
void ScrollContainer::set_v_scroll(double px) { v_bar_->set_value(px); }

void ScrollContainer::set_enable_h_scroll(bool on) {
    if (on == h_enabled_) return;
    h_enabled_ = on;
    // An axis that does not scroll must fit its content, so switching it changes the minimum size
    // too.
    minimum_changed();
    queue_sort();
}

void ScrollContainer::set_enable_v_scroll(bool on) {
    if (on == v_enabled_) return;
    v_enabled_ = on;
    minimum_changed();
    queue_sort();
}

void ScrollContainer::on_scrolled(double) { queue_sort(); }

bool ScrollContainer::is_bar(const Control* c) const { return c == h_bar_ || c == v_bar_; }

std::vector<Control*> ScrollContainer::content() const {
    std::vector<Control*> out = get_layout_children();
    // The bars are children as well; left in, they would count towards the content's size and be
    // scrolled along with it.
    std::erase_if(out, [this](Control* c) { return is_bar(c); });
    return out;
}

Vector2 ScrollContainer::_compute_minimum_size() const {
    Vector2 m;
    for (Control* c : content()) {
        const Vector2 cm = c->get_combined_minimum_size();
        if (!h_enabled_) m.x = std::max(m.x, cm.x);
        if (!v_enabled_) m.y = std::max(m.y, cm.y);
    }
    return m;
}

Vector2 ScrollContainer::get_view_size() const {
    Vector2 view = get_size();
    // Depends on the bars' present visibility, so during a layout it is right only after
    // update_bars has set that.
    if (v_bar_->is_visible()) view.x -= v_bar_->get_combined_minimum_size().x;
    if (h_bar_->is_visible()) view.y -= h_bar_->get_combined_minimum_size().y;
    return {std::max(0.0, view.x), std::max(0.0, view.y)};
}

// A bar shows only when its axis scrolls and the content does not fit; one
// bar takes room from the other axis, which may then need its bar too.
void ScrollContainer::update_bars(Vector2 content_min) {
    const Vector2 size = get_size();
    const double v_thick = v_bar_->get_combined_minimum_size().x;
    const double h_thick = h_bar_->get_combined_minimum_size().y;
    bool need_v = v_enabled_ && content_min.y > size.y;
    const bool need_h = h_enabled_ && content_min.x > size.x - (need_v ? v_thick : 0);
    // In a 100 x 100 box with bars 12 thick, content 150 x 95 needs the horizontal bar, which
    // leaves a height of 88, so the vertical one is needed too. No third test follows, as need_h
    // is already true here.
    if (need_h && !need_v) need_v = v_enabled_ && content_min.y > size.y - h_thick;
    v_bar_->set_visible(need_v);
    h_bar_->set_visible(need_h);
    const Vector2 view = get_view_size();
    // The maximum is set before the page, because set_page cuts the page to the range: on a bar
    // still at maximum 0 it would become 0. An unneeded bar gets maximum 0, which also brings its
    // value back to 0 and the content to its start.
    v_bar_->set_max(need_v ? content_min.y : 0);
    v_bar_->set_page(view.y);
    h_bar_->set_max(need_h ? content_min.x : 0);
    h_bar_->set_page(view.x);
}

void ScrollContainer::place_bars() {
    // Drawn and hit over the content: the bars stay the last children.
    const int n = get_child_count();
    if (n >= 2 && (get_child(n - 2) != h_bar_ || get_child(n - 1) != v_bar_)) {
        // Moved to the end in this order so that v_bar_ comes last, as the test above expects.
        move_child(h_bar_, -1);
        move_child(v_bar_, -1);
    }
    const Vector2 size = get_size();
    const Vector2 view = get_view_size();
    // Each bar stops at the edge of the view, leaving the corner free when both show.
    if (v_bar_->is_visible()) fit_child_in_rect(*v_bar_, Rect2(view.x, 0, size.x - view.x, view.y));
    if (h_bar_->is_visible()) fit_child_in_rect(*h_bar_, Rect2(0, view.y, view.x, size.y - view.y));
}

void ScrollContainer::_layout_children() {
    const std::vector<Control*> children = content();
    Vector2 content_min;
    for (Control* c : children) {
        const Vector2 m = c->get_combined_minimum_size();
        content_min = {std::max(content_min.x, m.x), std::max(content_min.y, m.y)};
    }
    // Has to come before the view and the scroll values are read, since it can change both.
    update_bars(content_min);
    place_bars();
    const Vector2 view = get_view_size();
    const Vector2 scroll(h_bar_->get_value(), v_bar_->get_value());
    // Each child is looked up by id just before use and skipped if not found, so one that goes
    // away during the loop is not touched.
    for (ObjectId id : ids_of(children)) {
        Control* c = layout_child(id);
        if (!c) continue;
        const Vector2 m = c->get_combined_minimum_size();
        Rect2 r(-scroll, m);
        // Without a bar, content fills the view if the axis does not scroll or it has SIZE_EXPAND:
        // a minimum of 120 in a view of 300 becomes 300. Otherwise it keeps its minimum size.
        if (!h_bar_->is_visible() && (!h_enabled_ || (c->get_h_size_flags() & SIZE_EXPAND)))
            r.size.x = std::max(view.x, m.x);
        if (!v_bar_->is_visible() && (!v_enabled_ || (c->get_v_size_flags() & SIZE_EXPAND)))
            r.size.y = std::max(view.y, m.y);
        fit_child_in_rect(*c, r);
    }
}

void ScrollContainer::ensure_control_visible(const Control& control) {
    if (!is_a_parent_of(&control)) return;
    // The control's box in this container's pixels.
    const Transform2D to_local = get_global_transform().affine_inverse();
    const Rect2 g = control.get_global_rect();
    const Vector2 a = to_local.xform(g.position), b = to_local.xform(g.end());
    // Sorted again because a mirrored transform swaps the corners.
    const Vector2 lo(std::min(a.x, b.x), std::min(a.y, b.y)), hi(std::max(a.x, b.x), std::max(a.y, b.y));
    const Vector2 view = get_view_size();
    // Before the start, or too large to show whole: its start comes to the
    // near edge; past the far edge: its end comes to the far edge.
    auto shift = [](double from, double to, double view_len) {
        // For a view of 100: -20 to 10 gives -20, 120 to 150 gives 50, and 10 to 130, being too
        // long, gives 10. A box already in view gives 0.
        if (from < 0 || to - from > view_len) return from;
        return to > view_len ? to - view_len : 0.0;
    };
    const double dx = shift(lo.x, hi.x, view.x), dy = shift(lo.y, hi.y, view.y);
    // The box was measured in the scrolled view, so the shift is added to the present position.
    set_h_scroll(get_h_scroll() + dx);
    set_v_scroll(get_v_scroll() + dy);
}

bool ScrollContainer::wheel(int button, bool shift) {
    const double h = get_h_scroll(), v = get_v_scroll();
    const bool up = button == MOUSE_BUTTON_WHEEL_UP || button == MOUSE_BUTTON_WHEEL_LEFT;
    // Shift turns the wheel sideways, and so does a missing vertical bar, so a plain wheel still
    // moves content that only scrolls horizontally.
    const bool sideways = button == MOUSE_BUTTON_WHEEL_LEFT || button == MOUSE_BUTTON_WHEEL_RIGHT || shift ||
                          !v_bar_->is_visible();
    ScrollBar* bar = sideways ? static_cast<ScrollBar*>(h_bar_) : static_cast<ScrollBar*>(v_bar_);
    // An eighth of the view per notch: 50 pixels for a page of 400.
    if (bar->is_visible()) bar->set_value(bar->get_value() + (up ? -1 : 1) * bar->get_page() / 8);
    // Unmoved (at an end, or nothing to scroll): an outer list may take it.
    return get_h_scroll() != h || get_v_scroll() != v;
}

void ScrollContainer::_gui_input(const InputEvent& event) {
    if (const auto* mb = dynamic_cast<const InputEventMouseButton*>(&event)) {
        if (mb->pressed && is_wheel_button(mb->button_index))
            if (wheel(mb->button_index, mb->shift)) accept_event();
    } else if (const auto* touch = dynamic_cast<const InputEventScreenTouch*>(&event)) {
        // The same finger down again: its release went elsewhere (the row
        // under it was freed), so this starts a new drag.
        if (touch->pressed && (!touch_dragging_ || touch->index == touch_index_)) {
            touch_dragging_ = true;
            touch_index_ = touch->index;
            touch_from_ = touch->position;
            // A drag is measured from this position and the first touch, so a finger moving from
            // 200 to 150 scrolls 50 on from here, and returning to 200 restores it even after an
            // end was reached. Other fingers are ignored meanwhile.
            scroll_from_ = {get_h_scroll(), get_v_scroll()};
        } else if (!touch->pressed && touch->index == touch_index_) {
            touch_dragging_ = false;
        }
    } else if (const auto* drag = dynamic_cast<const InputEventScreenDrag*>(&event)) {
        if (touch_dragging_ && drag->index == touch_index_) {
            // The content follows the finger.
            const Vector2 moved = drag->position - touch_from_;
            set_h_scroll(scroll_from_.x - moved.x);
            set_v_scroll(scroll_from_.y - moved.y);
            accept_event();
        }
    }
    Container::_gui_input(event);
}

// The Gui has no focus signal for the whole tree; the focus owner is
// checked once a frame instead.
void ScrollContainer::follow_focus_change() {
    Control* focus = get_focus_owner();
    const ObjectId id = focus ? focus->get_instance_id() : ObjectId{};
    // Compares ids, not pointers, so a new control at a freed one's address still counts as a
    // change.
    if (id == seen_focus_) return;
    // Rows placed at the coming layout: look again once they are.
    if (is_sort_queued()) return;
    // Recorded only once no layout is pending, so that the check repeats next frame until
    // positions are settled. It is recorded even with follow_focus_ off, so turning that on does
    // not jump to a control focused earlier.
    seen_focus_ = id;
    if (!follow_focus_ || !focus || !is_a_parent_of(focus)) return;
    // Only the innermost scrolling container follows it.
    for (Control* p = focus->get_parent_control(); p && p != this; p = p->get_parent_control())
        if (class_cast<ScrollContainer>(p)) return;
    ensure_control_visible(*focus);
}

void ScrollContainer::_process(double delta) {
    follow_focus_change();
    Container::_process(delta);
}

}  // namespace ff
