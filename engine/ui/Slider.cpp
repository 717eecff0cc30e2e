/*
 * Turns presses, drags, wheel turns and directional actions into set_value calls, and draws a
 * track with a grabber at the value's share. A press or drag goes through value_at, which sets the
 * value outright, while the wheel and the actions add or subtract nudge(). get_grabber_rect is the
 * way back from value to pixels, so both must use the same travel, the length less GRABBER.
 * dragging_ joins the events of one drag and also lights the grabber.
 */
#include "engine/ui/Slider.h"

#include "engine/core/ClassInfo.h"
#include "engine/input/InputEvent.h"
#include "engine/render/Canvas.h"

#include <algorithm>

namespace ff {

FF_IMPLEMENT_CLASS(Slider)
FF_IMPLEMENT_CLASS(HSlider)
FF_IMPLEMENT_CLASS(VSlider)

Slider::Slider(String name, bool vertical) : Range(std::move(name)), vertical_(vertical) {
    set_focus_mode(FOCUS_ALL);
    // Hiding ends the drag even if no release arrives, so motion after the slider is shown again
    // does not move the value.
    signal_hide.connect(this, &Slider::end_drag);
}

Vector2 Slider::get_minimum_size() const { return {GRABBER, GRABBER}; }

double Slider::nudge() const { return get_step() > 0 ? get_step() : (get_max() - get_min()) / 16; }

// A vertical slider has its least value at the bottom.
double Slider::value_at(Vector2 local) const {
    const double travel = (vertical_ ? get_size().y : get_size().x) - GRABBER;
    // No room to move: the least value, and no division by zero below.
    if (travel <= 0) return get_min();
    // Half a grabber is taken off so that its centre lands under the pointer. Vertical, 116 long,
    // range 0 to 100: travel is 100, y = 33 gives along 0.25, ratio 0.75 and value 75.
    const double along = ((vertical_ ? local.y : local.x) - GRABBER / 2) / travel;
    const double ratio = std::clamp(vertical_ ? 1 - along : along, 0.0, 1.0);
    return get_min() + ratio * (get_max() - get_min());
}

Rect2 Slider::get_grabber_rect() const {
    const Vector2 size = get_size();
    const double r = get_as_ratio();
    // On a slider 116 long a ratio of 0.75 puts the top at 25 and so the centre at 33, matching
    // value_at.
    if (vertical_) return Rect2(0, (size.y - GRABBER) * (1 - r), size.x, GRABBER);
    return Rect2((size.x - GRABBER) * r, 0, GRABBER, size.y);
}

void Slider::_gui_input(const InputEvent& event) {
    if (const auto* mb = dynamic_cast<const InputEventMouseButton*>(&event)) {
        if (mb->button_index == MOUSE_BUTTON_LEFT) {
            dragging_ = mb->pressed;
            if (mb->pressed) set_value(value_at(mb->position));
            accept_event();
        } else if (mb->pressed && mb->button_index == MOUSE_BUTTON_WHEEL_UP) {
            set_value(get_value() + nudge());
            accept_event();
        } else if (mb->pressed && mb->button_index == MOUSE_BUTTON_WHEEL_DOWN) {
            set_value(get_value() - nudge());
            accept_event();
        }
    } else if (const auto* mm = dynamic_cast<const InputEventMouseMotion*>(&event)) {
        if (dragging_) {
            set_value(value_at(mm->position));
            accept_event();
        }
    } else if (event.is_pressed()) {
        // Only the slider's own axis: the other moves the focus on.
        const char* less = vertical_ ? "ui_down" : "ui_left";
        const char* more = vertical_ ? "ui_up" : "ui_right";
        if (event.is_action_pressed(less, true)) {
            set_value(get_value() - nudge());
            accept_event();
        } else if (event.is_action_pressed(more, true)) {
            set_value(get_value() + nudge());
            accept_event();
        }
    }
    Range::_gui_input(event);
}

void Slider::_draw(Canvas& canvas) {
    const Vector2 size = get_size();
    // At most GRABBER / 2 = 8 pixels, centred across the control: a height of 20 puts the track at
    // y = 6.
    const double thick = std::min(GRABBER / 2, vertical_ ? size.x : size.y);
    const Rect2 track = vertical_ ? Rect2((size.x - thick) / 2, 0, thick, size.y)
                                  : Rect2(0, (size.y - thick) / 2, size.x, thick);
    get_stylebox("slider")->draw(canvas, track);
    const Rect2 g = get_grabber_rect();
    // The part up to the grabber's centre is filled.
    const Rect2 filled = vertical_ ? Rect2(track.position.x, g.position.y + GRABBER / 2, thick,
                                           size.y - g.position.y - GRABBER / 2)
                                   : Rect2(0, track.position.y, g.position.x + GRABBER / 2, thick);
    get_stylebox("grabber_area")->draw(canvas, filled);
    const bool lit = dragging_ || has_focus() || is_hovered();
    get_stylebox(lit ? "grabber_highlight" : "grabber")->draw(canvas, g);
    Range::_draw(canvas);
}

}  // namespace ff
