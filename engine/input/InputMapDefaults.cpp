// The game's actions and their default bindings. Controller bindings answer
// to any pad; the buttons go by position (South, East ...), whatever the pad
// prints on them.
#include "engine/input/InputMap.h"
#include "engine/input/Keys.h"

#include <SDL_gamecontroller.h>

#include <initializer_list>
#include <memory>

namespace ff {

namespace {

constexpr double STICK_DEADZONE = 0.2;

InputEventRef key(int64_t code) { return std::make_shared<InputEventKey>(code, false); }

InputEventRef mouse(int button) { return std::make_shared<InputEventMouseButton>(button, false, Vector2()); }

InputEventRef pad(SDL_GameControllerButton button) {
    return std::make_shared<InputEventJoypadButton>(int(button), false, DEVICE_ALL);
}

// `side` -1 or +1 picks the half of the axis.
InputEventRef axis(SDL_GameControllerAxis a, double side) {
    return std::make_shared<InputEventJoypadMotion>(int(a), side, DEVICE_ALL);
}

}  // namespace

void InputMap::load_defaults() {
    actions_.clear();
    const auto bind = [this](const char* action, double deadzone, std::initializer_list<InputEventRef> events) {
        add_action(action, deadzone);
        for (const InputEventRef& e : events) action_add_event(action, e);
    };
    const double dz = DEFAULT_DEADZONE;

    bind("ui_up", STICK_DEADZONE, {key('W'), key(KEY_UP), axis(SDL_CONTROLLER_AXIS_LEFTY, -1)});
    bind("ui_down", STICK_DEADZONE, {key('S'), key(KEY_DOWN), axis(SDL_CONTROLLER_AXIS_LEFTY, 1)});
    bind("ui_left", STICK_DEADZONE, {key('A'), key(KEY_LEFT), axis(SDL_CONTROLLER_AXIS_LEFTX, -1)});
    bind("ui_right", STICK_DEADZONE, {key('D'), key(KEY_RIGHT), axis(SDL_CONTROLLER_AXIS_LEFTX, 1)});
    // The pad confirms through "interact" (East); on ui_accept too, one press
    // would confirm twice or open the chat line beside interacting.
    bind("ui_accept", dz, {key(KEY_ENTER), key(KEY_KP_ENTER)});
    bind("ui_cancel", dz, {key(KEY_ESCAPE), pad(SDL_CONTROLLER_BUTTON_A), pad(SDL_CONTROLLER_BUTTON_START)});

    bind("shoot", dz, {mouse(MOUSE_BUTTON_LEFT), axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1)});
    bind("reload", dz, {key('R'), pad(SDL_CONTROLLER_BUTTON_Y)});
    // The D-pad switches guns through D_Pad_left/right alone: bound here as
    // well, one press would switch two slots.
    bind("switch_up", dz, {mouse(MOUSE_BUTTON_WHEEL_UP)});
    bind("switch_down", dz, {mouse(MOUSE_BUTTON_WHEEL_DOWN)});
    bind("use_prop", dz, {mouse(MOUSE_BUTTON_RIGHT), pad(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER)});
    bind("interact", dz, {key('E'), pad(SDL_CONTROLLER_BUTTON_B)});
    bind("quick_menu", dz, {key('Q'), axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1)});
    bind("backpack", dz, {key('1'), pad(SDL_CONTROLLER_BUTTON_X)});
    bind("roll", dz, {key(KEY_SPACE), pad(SDL_CONTROLLER_BUTTON_LEFTSHOULDER)});
    bind("jump", dz, {key(KEY_SHIFT)});

    bind("Aim_left", STICK_DEADZONE, {axis(SDL_CONTROLLER_AXIS_RIGHTX, -1)});
    bind("Aim_right", STICK_DEADZONE, {axis(SDL_CONTROLLER_AXIS_RIGHTX, 1)});
    bind("Aim_up", STICK_DEADZONE, {axis(SDL_CONTROLLER_AXIS_RIGHTY, -1)});
    bind("Aim_down", STICK_DEADZONE, {axis(SDL_CONTROLLER_AXIS_RIGHTY, 1)});

    bind("D_Pad_up", dz, {pad(SDL_CONTROLLER_BUTTON_DPAD_UP)});
    bind("D_Pad_down", dz, {pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN)});
    bind("D_Pad_left", dz, {pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT)});
    bind("D_Pad_right", dz, {pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)});
}

}  // namespace ff
