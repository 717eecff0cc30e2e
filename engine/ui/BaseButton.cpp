/*
 * Turns mouse, touch and ui_accept input into one press state and the button's signals. _gui_input
 * sorts events into pointer_down, pointer_up and key_event; these start or end a press attempt,
 * and activate() does the actual press. by_key_ records which kind of input owns the attempt, so a
 * release of the other kind does not end it. Slots may free the button, so its id is looked up
 * after a signal before more work is done.
 */
#include "engine/ui/BaseButton.h"

#include "engine/core/ClassInfo.h"
#include "engine/input/InputEvent.h"

namespace ff {

FF_IMPLEMENT_CLASS(BaseButton)

void BaseButton::bind(ClassInfo& c) {
    c.property("disabled", &BaseButton::is_disabled, &BaseButton::set_disabled);
    c.property("toggle_mode", &BaseButton::is_toggle_mode, &BaseButton::set_toggle_mode);
    c.property("pressed", &BaseButton::is_pressed, &BaseButton::set_pressed);
    c.method("set_disabled", &BaseButton::set_disabled, CALL_SCRIPT | CALL_ANIMATION);
    c.method("is_disabled", &BaseButton::is_disabled, CALL_SCRIPT);
    c.method("set_pressed", &BaseButton::set_pressed, CALL_SCRIPT | CALL_ANIMATION);
    c.method("is_pressed", &BaseButton::is_pressed, CALL_SCRIPT);
    c.signal("pressed", &BaseButton::signal_pressed);
    c.signal("button_down", &BaseButton::signal_button_down);
    c.signal("button_up", &BaseButton::signal_button_up);
    c.signal("toggled", &BaseButton::signal_toggled);
}

BaseButton::BaseButton() : BaseButton(String()) {}

BaseButton::BaseButton(String name) : Control(std::move(name)) {
    set_focus_mode(FOCUS_ALL);
    // A press whose release will never come (hidden, or focus gone while the
    // key was held) must not leave the button held down.
    signal_hide.connect(this, [this] { let_go(); });
    signal_focus_exited.connect(this, [this] {
        // A pointer press does not depend on focus, so it goes on.
        if (by_key_) let_go();
    });
}

void BaseButton::set_disabled(bool on) {
    if (on == disabled_) return;
    disabled_ = on;
    // The press ends without button_up, and a release that arrives later finds no attempt and does
    // nothing.
    if (on) let_go();
}

void BaseButton::set_toggle_mode(bool on) {
    toggle_mode_ = on;
    // Without toggle mode set_pressed() is ignored, so a state left on could not be cleared. No
    // toggled is emitted for this.
    if (!on) pressed_ = false;
}

void BaseButton::set_pressed(bool on) {
    if (!toggle_mode_ || on == pressed_) return;
    pressed_ = on;
    signal_toggled.emit(pressed_);
}

BaseButton::DrawMode BaseButton::get_draw_mode() const {
    if (disabled_) return DRAW_DISABLED;
    // The order decides: a toggled-on button looks pressed even while hovered, and one whose
    // pointer was dragged off falls through to hover or normal.
    if (is_pressing() || pressed_) return DRAW_PRESSED;
    if (is_hovered()) return DRAW_HOVER;
    return DRAW_NORMAL;
}

// ---- input ----------------------------------------------------------------------

void BaseButton::_gui_input(const InputEvent& event) {
    if (const auto* b = dynamic_cast<const InputEventMouseButton*>(&event)) {
        if (b->button_index != MOUSE_BUTTON_LEFT) return;
        if (b->pressed)
            pointer_down();
        else
            pointer_up(has_point(b->position));
    } else if (const auto* t = dynamic_cast<const InputEventScreenTouch*>(&event)) {
        if (t->pressed)
            pointer_down();
        else
            pointer_up(has_point(t->position));
    } else if (const auto* m = dynamic_cast<const InputEventMouseMotion*>(&event)) {
        // Only pointer presses follow the position; a stray mouse move must not cancel a press
        // held by key.
        if (press_attempt_ && !by_key_) pressing_inside_ = has_point(m->position);
    } else if (const auto* d = dynamic_cast<const InputEventScreenDrag*>(&event)) {
        if (press_attempt_ && !by_key_) pressing_inside_ = has_point(d->position);
    } else {
        key_event(event);
    }
}

void BaseButton::pointer_down() {
    if (disabled_) return;
    accept_event();
    press_attempt_ = pressing_inside_ = true;
    // A pointer press takes over one begun by key, whose release then does nothing.
    by_key_ = false;
    const ObjectId self = get_instance_id();
    signal_button_down.emit();
    if (object_from_id(self) && action_mode_ == ACTION_MODE_BUTTON_PRESS) activate();
}

void BaseButton::pointer_up(bool inside) {
    if (!press_attempt_ || by_key_) return;
    accept_event();
    inside = inside || keep_pressed_outside_;
    // State is cleared before the signal, so slots of button_up see a button no longer held.
    let_go();
    const ObjectId self = get_instance_id();
    signal_button_up.emit();
    if (object_from_id(self) && inside && action_mode_ == ACTION_MODE_BUTTON_RELEASE) activate();
}

void BaseButton::key_event(const InputEvent& event) {
    if (!event.is_action("ui_accept") || disabled_) return;
    accept_event();
    const ObjectId self = get_instance_id();
    if (event.is_action_pressed("ui_accept", true)) {
        // Repeats from a held key are accepted but start nothing, so one hold gives one
        // button_down. A press already in progress is not restarted either.
        if (event.is_echo() || press_attempt_) return;
        press_attempt_ = pressing_inside_ = by_key_ = true;
        signal_button_down.emit();
        if (object_from_id(self) && action_mode_ == ACTION_MODE_BUTTON_PRESS) activate();
    } else if (event.is_action_released("ui_accept") && press_attempt_ && by_key_) {
        let_go();
        signal_button_up.emit();
        if (object_from_id(self) && action_mode_ == ACTION_MODE_BUTTON_RELEASE) activate();
    }
}

// A slot may free the button: nothing of it is touched after it is gone.
void BaseButton::activate() {
    const ObjectId self = get_instance_id();
    if (toggle_mode_) {
        // Flipped before both signals, so slots of toggled and pressed read the new state; toggled
        // comes first.
        pressed_ = !pressed_;
        signal_toggled.emit(pressed_);
        if (!object_from_id(self)) return;
    }
    signal_pressed.emit();
}

void BaseButton::let_go() { press_attempt_ = pressing_inside_ = by_key_ = false; }

void BaseButton::_exit_tree() {
    // Out of the tree the release may never arrive, so the press is dropped here.
    let_go();
    Control::_exit_tree();
}

}  // namespace ff
