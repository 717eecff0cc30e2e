/*
 * Maps a Range's value to a grabber on a track and back again. Input arrives in _gui_input, is
 * reduced to one coordinate by axis(), and ends in set_value, whose limits keep the grabber on the
 * track. Both orientations share this code.
 */
#include "engine/ui/ScrollBar.h"

#include "engine/core/ClassInfo.h"
#include "engine/input/InputEvent.h"
#include "engine/render/Canvas.h"

#include <algorithm>

namespace ff {

FF_IMPLEMENT_CLASS(ScrollBar)
FF_IMPLEMENT_CLASS(HScrollBar)
FF_IMPLEMENT_CLASS(VScrollBar)

ScrollBar::ScrollBar(String name, bool vertical) : Range(std::move(name)), vertical_(vertical) {
    // A bar hidden mid-drag never sees the release.
    signal_hide.connect(this, &ScrollBar::end_drag);
}

Vector2 ScrollBar::get_minimum_size() const {
    return vertical_ ? Vector2(THICKNESS, MIN_GRABBER) : Vector2(MIN_GRABBER, THICKNESS);
}

double ScrollBar::track_length() const { return axis(get_size()); }

double ScrollBar::grabber_length() const {
    const double span = get_max() - get_min();
    const double track = track_length();
    // An empty range fills the track, which also avoids dividing by zero.
    if (span <= 0) return track;
    // A track of 200 with page 50 of 100 gives 100. The lower limit shrinks with a track shorter
    // than MIN_GRABBER, since std::clamp needs its bounds in order.
    return std::clamp(track * get_page() / span, std::min(MIN_GRABBER, track), track);
}

Rect2 ScrollBar::get_grabber_rect() const {
    const double travel = track_length() - grabber_length();
    const double scrollable = get_max() - get_min() - get_page();
    // The value stops at max - page, so that distance is spread over the free track: with travel
    // 100, page 50 of 0..100 and value 25, the grabber starts at 50.
    const double at = scrollable > 0 ? travel * (get_value() - get_min()) / scrollable : 0;
    const Vector2 size = get_size();
    return vertical_ ? Rect2(0, at, size.x, grabber_length()) : Rect2(at, 0, grabber_length(), size.y);
}

void ScrollBar::press(double at) {
    const Rect2 g = get_grabber_rect();
    const double from = axis(g.position), to = from + axis(g.size);
    if (at < from) {
        set_value(get_value() - get_page());
    } else if (at >= to) {
        set_value(get_value() + get_page());
    } else {
        dragging_ = true;
        drag_from_value_ = get_value();
        drag_from_at_ = at;
    }
}

void ScrollBar::drag_to(double at) {
    const double travel = track_length() - grabber_length();
    if (travel <= 0) return;
    const double scrollable = get_max() - get_min() - get_page();
    // Reckoned from where the drag began, not from the last motion, so movements smaller than a
    // step add up instead of being lost to snapping.
    set_value(drag_from_value_ + (at - drag_from_at_) / travel * scrollable);
}

void ScrollBar::_gui_input(const InputEvent& event) {
    if (const auto* mb = dynamic_cast<const InputEventMouseButton*>(&event)) {
        if (mb->button_index == MOUSE_BUTTON_LEFT) {
            if (mb->pressed)
                press(axis(mb->position));
            else
                dragging_ = false;
            accept_event();
        } else if (mb->pressed && (mb->button_index == MOUSE_BUTTON_WHEEL_UP ||
                                   mb->button_index == MOUSE_BUTTON_WHEEL_DOWN)) {
            const double span = get_max() - get_min();
            // At least one step, or snapping could swallow the move: page 1 with step 1 would ask
            // for 0.25 and stay put.
            const double change = std::max(get_page() > 0 ? get_page() / 4 : span / 16, get_step());
            set_value(get_value() + (mb->button_index == MOUSE_BUTTON_WHEEL_UP ? -change : change));
            accept_event();
        }
    } else if (const auto* mm = dynamic_cast<const InputEventMouseMotion*>(&event)) {
        if (dragging_) {
            drag_to(axis(mm->position));
            accept_event();
        }
    }
    Range::_gui_input(event);
}

void ScrollBar::_draw(Canvas& canvas) {
    get_stylebox("scroll")->draw(canvas, Rect2(Vector2(), get_size()));
    // A drag keeps the highlight even when the pointer has left the bar.
    const bool lit = dragging_ || is_hovered();
    get_stylebox(lit ? "grabber_highlight" : "grabber")->draw(canvas, get_grabber_rect());
    Range::_draw(canvas);
}

}  // namespace ff
