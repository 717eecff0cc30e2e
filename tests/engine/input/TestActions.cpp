/*
 * Fills the caller's InputMap with named actions, each given a dead zone and the list of bindings
 * that press it. The joypad tests ask for these names and expect these buttons and axes, so a
 * change here has to be matched there.
 */
#include "tests/engine/input/TestActions.h"

#include "engine/input/InputMap.h"
#include "engine/input/Keys.h"

#include <SDL_gamecontroller.h>

namespace ff::test {

void load_test_actions(InputMap& map) {
    const double dz = InputMap::DEFAULT_DEADZONE;
    // Only the four look actions take the stick's dead zone. "fire" keeps the default one, and the
    // joypad tests expect it to let go when the trigger reads about 0.5.
    const double stick = InputMap::STICK_DEADZONE;
    map.load_defaults();
    map.add_action("tap", dz, {key_binding('R'), pad_button_binding(SDL_CONTROLLER_BUTTON_Y)});
    map.add_action("talk", dz, {key_binding('E'), pad_button_binding(SDL_CONTROLLER_BUTTON_B)});
    map.add_action("menu", dz, {key_binding('1'), pad_button_binding(SDL_CONTROLLER_BUTTON_X)});
    map.add_action("dash", dz,
                   {key_binding(KEY_SPACE), pad_button_binding(SDL_CONTROLLER_BUTTON_LEFTSHOULDER)});
    map.add_action("hop", dz, {key_binding(KEY_SHIFT)});
    map.add_action("fire", dz,
                   {mouse_binding(MOUSE_BUTTON_LEFT), pad_axis_binding(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1)});
    map.add_action(
        "use", dz,
        {mouse_binding(MOUSE_BUTTON_RIGHT), pad_button_binding(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER)});
    map.add_action("next", dz, {mouse_binding(MOUSE_BUTTON_WHEEL_UP)});
    map.add_action("previous", dz, {mouse_binding(MOUSE_BUTTON_WHEEL_DOWN)});
    // The last argument picks the half of the axis. SDL's y grows downward, so look_up takes -1.
    map.add_action("look_left", stick, {pad_axis_binding(SDL_CONTROLLER_AXIS_RIGHTX, -1)});
    map.add_action("look_right", stick, {pad_axis_binding(SDL_CONTROLLER_AXIS_RIGHTX, 1)});
    map.add_action("look_up", stick, {pad_axis_binding(SDL_CONTROLLER_AXIS_RIGHTY, -1)});
    map.add_action("look_down", stick, {pad_axis_binding(SDL_CONTROLLER_AXIS_RIGHTY, 1)});
}

}  // namespace ff::test
