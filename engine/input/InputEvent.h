// Input events as the tree hands them to _input and _unhandled_input.
#pragma once

#include <string>

namespace ff {

class InputEvent {
public:
    virtual ~InputEvent() = default;
    // Whether this event presses or releases the named action.
    virtual bool is_action(const std::string& action) const { return false; }
    virtual bool is_pressed() const { return false; }
    bool is_action_pressed(const std::string& action) const { return is_action(action) && is_pressed(); }
    bool is_action_released(const std::string& action) const { return is_action(action) && !is_pressed(); }
};

// A named action pressed or released directly (tests, the network, touch buttons).
class InputEventAction : public InputEvent {
public:
    InputEventAction(std::string action, bool pressed) : action_(std::move(action)), pressed_(pressed) {}
    bool is_action(const std::string& action) const override { return action == action_; }
    bool is_pressed() const override { return pressed_; }
    const std::string& action() const { return action_; }

private:
    std::string action_;
    bool pressed_;
};

}  // namespace ff
