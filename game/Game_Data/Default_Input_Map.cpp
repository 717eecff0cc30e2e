#include "game/Game_Data/Default_Input_Map.h"

#include "engine/core/Log.h"
#include "engine/input/InputMap.h"
#include "engine/input/Keys.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/VariantJson.h"

#include <SDL_gamecontroller.h>

namespace ff::game {

namespace {

// A hand-written table is a few kilobytes; anything far larger is no bindings file.
constexpr size_t FILE_MAX_BYTES = 64 * 1024;
constexpr const char* DAMAGED = "默认按键文件损坏，使用内置默认值";

// Controller bindings answer to any pad; the buttons go by position (South,
// East ...), whatever the pad prints on them.
void add_game_actions(InputMap& map) {
    const double dz = InputMap::DEFAULT_DEADZONE;
    const double stick = InputMap::STICK_DEADZONE;
    // The pad confirms through "interact" (East), so ui_accept has no pad
    // button: one press would confirm twice or open the chat line beside
    // interacting. South cancels.
    map.add_action(
        "ui_cancel", dz,
        {pad_button_binding(SDL_CONTROLLER_BUTTON_A), pad_button_binding(SDL_CONTROLLER_BUTTON_START)});

    map.add_action("shoot", dz,
                   {mouse_binding(MOUSE_BUTTON_LEFT), pad_axis_binding(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1)});
    map.add_action("reload", dz, {key_binding('R'), pad_button_binding(SDL_CONTROLLER_BUTTON_Y)});
    // The D-pad switches guns through D_Pad_left/right alone: bound here as
    // well, one press would switch two slots.
    map.add_action("switch_up", dz, {mouse_binding(MOUSE_BUTTON_WHEEL_UP)});
    map.add_action("switch_down", dz, {mouse_binding(MOUSE_BUTTON_WHEEL_DOWN)});
    map.add_action(
        "use_prop", dz,
        {mouse_binding(MOUSE_BUTTON_RIGHT), pad_button_binding(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER)});
    map.add_action("interact", dz, {key_binding('E'), pad_button_binding(SDL_CONTROLLER_BUTTON_B)});
    map.add_action("quick_menu", dz,
                   {key_binding('Q'), pad_axis_binding(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1)});
    map.add_action("backpack", dz, {key_binding('1'), pad_button_binding(SDL_CONTROLLER_BUTTON_X)});
    map.add_action("roll", dz,
                   {key_binding(KEY_SPACE), pad_button_binding(SDL_CONTROLLER_BUTTON_LEFTSHOULDER)});
    map.add_action("jump", dz, {key_binding(KEY_SHIFT)});

    map.add_action("Aim_left", stick, {pad_axis_binding(SDL_CONTROLLER_AXIS_RIGHTX, -1)});
    map.add_action("Aim_right", stick, {pad_axis_binding(SDL_CONTROLLER_AXIS_RIGHTX, 1)});
    map.add_action("Aim_up", stick, {pad_axis_binding(SDL_CONTROLLER_AXIS_RIGHTY, -1)});
    map.add_action("Aim_down", stick, {pad_axis_binding(SDL_CONTROLLER_AXIS_RIGHTY, 1)});

    map.add_action("D_Pad_up", dz, {pad_button_binding(SDL_CONTROLLER_BUTTON_DPAD_UP)});
    map.add_action("D_Pad_down", dz, {pad_button_binding(SDL_CONTROLLER_BUTTON_DPAD_DOWN)});
    map.add_action("D_Pad_left", dz, {pad_button_binding(SDL_CONTROLLER_BUTTON_DPAD_LEFT)});
    map.add_action("D_Pad_right", dz, {pad_button_binding(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)});
#if FF_DEV_CONSOLE
    // The developer console's key, F10: outside the remappable actions, so no
    // settings file can move or keep it.
    map.add_action("dev_console", dz, {key_binding(KEY_F1 + 9)});
#endif
}

// The content file's bindings, or a nil value when there is none to use.
// Each way of failing logs one line; the file reader's own say which file.
Variant content_bindings() {
    const Result<fs::path> path = content_path(DEFAULT_INPUT_MAP_FILE);
    if (!path.ok()) return Variant();
    if (!file_exists(path.value)) {
        log_info(cat("没有默认按键文件，使用内置默认值：", DEFAULT_INPUT_MAP_FILE));
        return Variant();
    }
    const Result<std::string> text = read_file(path.value, FILE_MAX_BYTES + 1);
    if (!text.ok()) return Variant();
    if (text.value.size() > FILE_MAX_BYTES) {
        log_warning(cat(DAMAGED, "：", DEFAULT_INPUT_MAP_FILE, "（超过 ", FILE_MAX_BYTES, " 字节）"));
        return Variant();
    }
    Result<Variant> parsed = variant_from_json(text.value, cat(DAMAGED, "：", DEFAULT_INPUT_MAP_FILE));
    if (!parsed.ok()) return Variant();
    if (!parsed.value.is<Dictionary>()) {
        log_warning(cat(DAMAGED, "：", DEFAULT_INPUT_MAP_FILE, "（不是字典）"));
        return Variant();
    }
    return parsed.value;
}

}  // namespace

void load_default_input_map(InputMap& map) {
    map.load_defaults();
    add_game_actions(map);
    const Variant file = content_bindings();
    if (!file.is_nil()) map.from_variant(file);
}

}  // namespace ff::game
