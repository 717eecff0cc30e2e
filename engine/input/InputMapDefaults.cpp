// The engine's own actions: what its widgets answer to (focus moves, sliders,
// buttons, line edits, popups). A game adds its actions over these and may
// bind more to them. Controller bindings answer to any pad.
#include "engine/input/InputMap.h"
#include "engine/input/Keys.h"

#include <SDL_gamecontroller.h>

#include <memory>

namespace ff {

InputEventRef key_binding(int64_t keycode) { return std::make_shared<InputEventKey>(keycode, false); }

InputEventRef mouse_binding(int button) {
    return std::make_shared<InputEventMouseButton>(button, false, Vector2());
}

InputEventRef pad_button_binding(int button) {
    return std::make_shared<InputEventJoypadButton>(button, false, DEVICE_ALL);
}

InputEventRef pad_axis_binding(int axis, double side) {
    return std::make_shared<InputEventJoypadMotion>(axis, side, DEVICE_ALL);
}

void InputMap::load_defaults() {
    actions_.clear();
    add_action("ui_up", STICK_DEADZONE,
               {key_binding('W'), key_binding(KEY_UP), pad_axis_binding(SDL_CONTROLLER_AXIS_LEFTY, -1)});
    add_action("ui_down", STICK_DEADZONE,
               {key_binding('S'), key_binding(KEY_DOWN), pad_axis_binding(SDL_CONTROLLER_AXIS_LEFTY, 1)});
    add_action("ui_left", STICK_DEADZONE,
               {key_binding('A'), key_binding(KEY_LEFT), pad_axis_binding(SDL_CONTROLLER_AXIS_LEFTX, -1)});
    add_action("ui_right", STICK_DEADZONE,
               {key_binding('D'), key_binding(KEY_RIGHT), pad_axis_binding(SDL_CONTROLLER_AXIS_LEFTX, 1)});
    // No pad button confirms or cancels here: which face button does which
    // is the game's convention.
    add_action("ui_accept", DEFAULT_DEADZONE, {key_binding(KEY_ENTER), key_binding(KEY_KP_ENTER)});
    add_action("ui_cancel", DEFAULT_DEADZONE, {key_binding(KEY_ESCAPE)});
}

}  // namespace ff
