// Input events as the tree hands them to _input, the interface's controls and
// _unhandled_input. Positions are in the logical 1280x720 screen's pixels.
// Whether an event is an action is answered by the InputMap's bindings.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ff {

// Mouse button indexes, as the settings file stores them.
enum MouseButton : int {
    MOUSE_BUTTON_NONE = 0,
    MOUSE_BUTTON_LEFT = 1,
    MOUSE_BUTTON_RIGHT = 2,
    MOUSE_BUTTON_MIDDLE = 3,
    MOUSE_BUTTON_WHEEL_UP = 4,
    MOUSE_BUTTON_WHEEL_DOWN = 5,
    MOUSE_BUTTON_WHEEL_LEFT = 6,
    MOUSE_BUTTON_WHEEL_RIGHT = 7,
    MOUSE_BUTTON_XBUTTON1 = 8,
    MOUSE_BUTTON_XBUTTON2 = 9,
};

// The four wheel directions, each step a press and a release.
constexpr bool is_wheel_button(int button) {
    return button >= MOUSE_BUTTON_WHEEL_UP && button <= MOUSE_BUTTON_WHEEL_RIGHT;
}

// Any controller, for bindings that should answer to every pad.
constexpr int DEVICE_ALL = -1;
// Controllers get device numbers 0..MAX_JOYPADS-1; buttons and axes are
// numbered below these, as SDL_GameController numbers them.
constexpr int MAX_JOYPADS = 16;
constexpr int JOY_BUTTON_MAX = 21;
constexpr int JOY_AXIS_MAX = 6;

class InputEvent {
public:
    virtual ~InputEvent() = default;

    // The controller's device index for pad events, 0 otherwise.
    int get_device() const { return device_; }
    void set_device(int d) { device_ = d; }

    virtual bool is_pressed() const { return false; }
    // A key held down repeats: echoes press nothing new.
    virtual bool is_echo() const { return false; }

    // Whether this event presses or releases the named action (InputMap).
    virtual bool is_action(std::string_view action) const;
    bool is_action_pressed(std::string_view action, bool allow_echo = false) const;
    bool is_action_released(std::string_view action) const;
    // 0..1; an axis inside the action's dead zone gives 0.
    virtual double get_action_strength(std::string_view action) const;

    // Does this event fall on `binding` (an event stored in the map)?
    // On a match, `pressed` and `strength` tell what it does to the action.
    virtual bool action_match(const InputEvent& binding, double deadzone, bool& pressed,
                              double& strength) const {
        return false;
    }
    // A short readable form for log lines and the rebinding page.
    virtual std::string as_text() const { return std::string(); }

private:
    int device_ = 0;
};

using InputEventRef = std::shared_ptr<InputEvent>;

class InputEventWithModifiers : public InputEvent {
public:
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// `keycode`: a printable key is the code of its upper-case character (87 for
// W, 32 for Space); any other key lies at KEY_SPECIAL and above (Keys.h).
class InputEventKey : public InputEventWithModifiers {
public:
    InputEventKey() = default;
    InputEventKey(int64_t code, bool pressed, bool echo = false) : keycode(code), pressed(pressed), echo(echo) {}
    bool is_pressed() const override { return pressed; }
    bool is_echo() const override { return echo; }
    bool action_match(const InputEvent& binding, double deadzone, bool& pressed_out,
                      double& strength) const override;
    std::string as_text() const override;

    int64_t keycode = 0;
    bool pressed = false;
    bool echo = false;
};

class InputEventMouse : public InputEventWithModifiers {
public:
    Vector2 position;  // logical screen pixels
};

class InputEventMouseButton : public InputEventMouse {
public:
    InputEventMouseButton() = default;
    InputEventMouseButton(int button, bool pressed, Vector2 at) : button_index(button), pressed(pressed) {
        position = at;
    }
    bool is_pressed() const override { return pressed; }
    bool action_match(const InputEvent& binding, double deadzone, bool& pressed_out,
                      double& strength) const override;
    std::string as_text() const override;

    int button_index = MOUSE_BUTTON_NONE;
    bool pressed = false;
    bool doubleclick = false;
};

class InputEventMouseMotion : public InputEventMouse {
public:
    Vector2 relative;
    std::string as_text() const override;
};

// Buttons and axes of a game controller, numbered as SDL_GameController
// numbers them (SDL_CONTROLLER_BUTTON_A = 0, SDL_CONTROLLER_AXIS_LEFTX = 0 ...).
class InputEventJoypadButton : public InputEvent {
public:
    InputEventJoypadButton() = default;
    InputEventJoypadButton(int button, bool pressed, int device = 0) : button_index(button), pressed(pressed) {
        set_device(device);
    }
    bool is_pressed() const override { return pressed; }
    bool action_match(const InputEvent& binding, double deadzone, bool& pressed_out,
                      double& strength) const override;
    std::string as_text() const override;

    int button_index = 0;
    bool pressed = false;
};

// `axis_value` in -1..1. As a binding, the sign of axis_value picks the half
// of the axis the action listens to.
class InputEventJoypadMotion : public InputEvent {
public:
    InputEventJoypadMotion() = default;
    InputEventJoypadMotion(int axis, double value, int device = 0) : axis(axis), axis_value(value) {
        set_device(device);
    }
    bool is_pressed() const override;
    bool action_match(const InputEvent& binding, double deadzone, bool& pressed_out,
                      double& strength) const override;
    std::string as_text() const override;
    // How far this motion tilts toward the half `binding` listens to, 0..1,
    // dead zone or not (a stick's vector applies its dead zone as a circle).
    double amount_toward(const InputEventJoypadMotion& binding) const;

    int axis = 0;
    double axis_value = 0;
};

// One finger: `index` tells fingers apart while they are down.
class InputEventScreenTouch : public InputEvent {
public:
    InputEventScreenTouch() = default;
    InputEventScreenTouch(int index, bool pressed, Vector2 at) : index(index), position(at), pressed(pressed) {}
    bool is_pressed() const override { return pressed; }
    std::string as_text() const override;

    int index = 0;
    Vector2 position;
    bool pressed = false;
};

class InputEventScreenDrag : public InputEvent {
public:
    std::string as_text() const override;

    int index = 0;
    Vector2 position;
    Vector2 relative;
};

// Typed text (UTF-8) from the platform's text input, for line edits.
class InputEventText : public InputEvent {
public:
    explicit InputEventText(std::string text = std::string()) : text(std::move(text)) {}
    std::string as_text() const override { return text; }

    std::string text;
};

// A named action pressed or released directly (tests, the network, touch buttons).
class InputEventAction : public InputEvent {
public:
    InputEventAction(std::string action, bool pressed, double strength = 1.0)
        : action_(std::move(action)), pressed_(pressed), strength_(pressed ? strength : 0.0) {}
    bool is_action(std::string_view action) const override { return action == action_; }
    bool is_pressed() const override { return pressed_; }
    double get_action_strength(std::string_view action) const override {
        return action == action_ ? strength_ : 0.0;
    }
    bool action_match(const InputEvent& binding, double deadzone, bool& pressed_out,
                      double& strength) const override;
    std::string as_text() const override { return action_; }
    const std::string& action() const { return action_; }

private:
    std::string action_;
    bool pressed_;
    double strength_;
};

}  // namespace ff
