/*
 * Answers whether an event presses or releases a named action, and how strongly. The question goes
 * to the InputMap, which looks up the action's bindings and calls back into action_match on the
 * event, with a binding as the argument, until one matches. The overrides write pressed and
 * strength only on a match, so a caller must not rely on them after false.
 */
#include "engine/input/InputEvent.h"

#include "engine/input/InputMap.h"
#include "engine/input/Keys.h"

#include <algorithm>
#include <cmath>

namespace ff {

bool InputEvent::is_action(std::string_view action) const {
    return InputMap::get_singleton().event_is_action(*this, action);
}

bool InputEvent::is_action_pressed(std::string_view action, bool allow_echo) const {
    bool pressed = false;
    double strength = 0;
    if (!InputMap::get_singleton().event_get_action_status(*this, action, pressed, strength)) return false;
    // A held key's repeats still match with pressed true, so they are dropped here unless the
    // caller wants them.
    return pressed && (allow_echo || !is_echo());
}

bool InputEvent::is_action_released(std::string_view action) const {
    bool pressed = false;
    double strength = 0;
    if (!InputMap::get_singleton().event_get_action_status(*this, action, pressed, strength)) return false;
    return !pressed;
}

double InputEvent::get_action_strength(std::string_view action) const {
    bool pressed = false;
    double strength = 0;
    if (!InputMap::get_singleton().event_get_action_status(*this, action, pressed, strength)) return 0;
    return strength;
}

namespace {

// DEVICE_ALL is a wildcard on the binding's side only, so argument order matters: binding -1
// accepts an event from pad 3, binding 3 rejects one from pad 0.
bool same_device(int binding, int event) { return binding == DEVICE_ALL || binding == event; }

void press(bool on, bool& pressed, double& strength) {
    pressed = on;
    strength = on ? 1.0 : 0.0;
}

}  // namespace

bool InputEventKey::action_match(const InputEvent& binding, double, bool& pressed_out, double& strength) const {
    const auto* b = dynamic_cast<const InputEventKey*>(&binding);
    // Shift, ctrl and alt are not compared: a W binding also answers to Ctrl+W.
    if (!b || b->keycode != keycode) return false;
    press(pressed, pressed_out, strength);
    return true;
}

bool InputEventMouseButton::action_match(const InputEvent& binding, double, bool& pressed_out,
                                         double& strength) const {
    const auto* b = dynamic_cast<const InputEventMouseButton*>(&binding);
    if (!b || b->button_index != button_index) return false;
    press(pressed, pressed_out, strength);
    return true;
}

bool InputEventJoypadButton::action_match(const InputEvent& binding, double, bool& pressed_out,
                                          double& strength) const {
    const auto* b = dynamic_cast<const InputEventJoypadButton*>(&binding);
    if (!b || b->button_index != button_index || !same_device(b->get_device(), get_device())) return false;
    press(pressed, pressed_out, strength);
    return true;
}

// No action is named here, so the default dead zone decides: a tilt of 0.3 is not pressed, though
// it presses an action whose dead zone is 0.2.
bool InputEventJoypadMotion::is_pressed() const { return std::abs(axis_value) >= InputMap::DEFAULT_DEADZONE; }

bool InputEventJoypadMotion::action_match(const InputEvent& binding, double deadzone, bool& pressed_out,
                                          double& strength) const {
    const auto* b = dynamic_cast<const InputEventJoypadMotion*>(&binding);
    if (!b || b->axis != axis || !same_device(b->get_device(), get_device())) return false;
    // The other half of the axis, or the centre, releases this action.
    const double amount = amount_toward(*b);
    pressed_out = amount >= deadzone;
    if (!pressed_out) {
        strength = 0;
    } else {
        // Rescaled so the edge of the dead zone is 0 and full tilt is 1.
        const double span = 1.0 - deadzone;
        // With a dead zone of 0.2, a tilt of 0.6 gives 0.4 / 0.8 = 0.5. A dead zone of 1 leaves no
        // span to divide by, so reaching it counts as full strength.
        strength = span > 0 ? std::min(1.0, (amount - deadzone) / span) : 1.0;
    }
    return true;
}

double InputEventJoypadMotion::amount_toward(const InputEventJoypadMotion& binding) const {
    const double v = std::abs(axis_value);
    // A binding at -1 takes -0.7 as 0.7 and +0.7 as 0.
    if (!(v > 0) || (binding.axis_value < 0) != (axis_value < 0)) return 0;  // NaN too
    return std::min(v, 1.0);
}

// The InputMap answers action events by name before it looks at bindings, so there this serves
// only to compare two bindings.
bool InputEventAction::action_match(const InputEvent& binding, double, bool& pressed_out, double& strength) const {
    const auto* b = dynamic_cast<const InputEventAction*>(&binding);
    if (!b || b->action_ != action_) return false;
    pressed_out = pressed_;
    strength = strength_;
    return true;
}

std::string InputEventKey::as_text() const {
    std::string name = key_name(keycode);
    return name.empty() ? "Key " + std::to_string(keycode) : name;
}

std::string InputEventMouseButton::as_text() const { return "Mouse Button " + std::to_string(button_index); }

std::string InputEventMouseMotion::as_text() const { return "Mouse Motion"; }

std::string InputEventJoypadButton::as_text() const { return "Joypad Button " + std::to_string(button_index); }

std::string InputEventJoypadMotion::as_text() const {
    return "Joypad Axis " + std::to_string(axis) + (axis_value < 0 ? " -" : " +");
}

std::string InputEventScreenTouch::as_text() const { return "Touch " + std::to_string(index); }

std::string InputEventScreenDrag::as_text() const { return "Drag " + std::to_string(index); }

}  // namespace ff
