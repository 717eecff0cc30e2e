// Global's services beside the game flow: the settings file, the language,
// the volumes, the rewarded adverts, content packs, the build fingerprint
// and the chat echo.
#include "engine/core/Log.h"
#include "engine/input/InputMap.h"
#include "engine/input/Keys.h"
#include "engine/io/Files.h"
#include "engine/io/Md5.h"
#include "engine/io/Paths.h"
#include "engine/io/TranslationServer.h"
#include "engine/io/VariantJson.h"
#include "engine/platform/App.h"
#include "engine/platform/RewardedAd.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_Player_Control.h"
#include "game/GameData/Mission_Data.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/GameUI.h"
#include "game/UI/Multiplayer_UI/Chat_Console.h"

#include <algorithm>
#include <iterator>

namespace ff::game {

namespace {
constexpr const char* SETTING_FILE = "Game_Setting";
// The file is a few hundred bytes; anything far larger is no settings file.
constexpr size_t SETTING_MAX_BYTES = 64 * 1024;
constexpr const char* LOAD_FAILED = "加载游戏设置失败，恢复为默认设置";
constexpr const char* EXECUTABLE_NAME = "featherfront";
constexpr const char* CONTENT_MANIFEST = "content.manifest";
// The fingerprint takes at most this much from the start of each file, so its cost does not grow
// with their size and content further in does not affect it.
constexpr size_t HASH_BYTES_PER_FILE = 1024;

// The actions the player may rebind; a saved binding for any other is dropped.
constexpr Global::Remappable_Action REMAPPABLE_ACTIONS[] = {
    {"ui_up", "K_Up", 'W'},
    {"ui_down", "K_Down", 'S'},
    {"ui_left", "K_Left", 'A'},
    {"ui_right", "K_Right", 'D'},
    {"shoot", "K_Shoot", MOUSE_BUTTON_LEFT},
    {"reload", "K_Reload", 'R'},
    {"switch_up", "K_Switch_Up", MOUSE_BUTTON_WHEEL_UP},
    {"switch_down", "K_Switch_Down", MOUSE_BUTTON_WHEEL_DOWN},
    {"use_prop", "K_Use_Prop", MOUSE_BUTTON_RIGHT},
    {"interact", "K_Interact", 'E'},
    {"quick_menu", "K_Quick_Menu", 'Q'},
    {"backpack", "K_Backpack", '1'},
    {"roll", "K_Roll", KEY_SPACE},
    {"jump", "K_Jump", KEY_SHIFT},
};

// Compares against the names in the table, so a new rebindable action needs only a new row there.
bool is_remappable(const String& action) {
    return std::any_of(std::begin(REMAPPABLE_ACTIONS), std::end(REMAPPABLE_ACTIONS),
                       [&](const Global::Remappable_Action& a) { return action == a.name; });
}

// Mouse buttons and keys share one number in the settings. These four values are taken as buttons
// before binding_event tries a code as a key.
bool is_mouse_code(int64_t code) {
    return code == MOUSE_BUTTON_LEFT || code == MOUSE_BUTTON_RIGHT || code == MOUSE_BUTTON_WHEEL_UP ||
           code == MOUSE_BUTTON_WHEEL_DOWN;
}

// Whether a value from the file may stand for `key`; volumes come back clamped.
bool accept_setting(const String& key, Variant& value) {
    // The type must match exactly; a 1 in place of true is refused, not converted.
    if (key == "Full_Screen") return value.type() == Variant::BOOL;
    if (key == "Language" || key == "Item_Selection")
        return value.type() == Variant::INT && (value.get<int64_t>() == 0 || value.get<int64_t>() == 1);
    // Whole numbers are accepted too and come back as doubles, so 40 is stored as 40.0. A volume
    // of 130 becomes 100.0 with a warning, and -5 becomes 0.0.
    if (key == "BGM_Volume" || key == "SFX_Volume") {
        if (!value.is_num()) return false;
        const double volume = std::clamp(value.as_float(), 0.0, 100.0);
        if (volume != value.as_float()) log_warning(cat("游戏设置项超出范围，已限制：", key));
        // Written through the reference, so the caller stores the clamped number and not the one
        // it read.
        value = volume;
        return true;
    }
    // Reached by keys without a rule above. "Input_Map" does not come this way, since take_setting
    // sends it to checked_input_map.
    return false;
}

// Only the rebindable actions, each on a code the input layer knows.
Dictionary checked_input_map(const Variant& value) {
    // Starts empty and takes entries one by one, so a bad binding costs only itself and the others
    // in the file survive.
    Dictionary out;
    if (value.type() != Variant::DICTIONARY) {
        log_warning("游戏设置项无效，保持默认：Input_Map");
        return out;
    }
    const Dictionary& saved = value.get<Dictionary>();
    for (const Variant& action : saved.keys()) {
        const Variant code = saved.get(action);
        // The order matters: each type is tested before get<> reads the value as that type. A code
        // for which binding_event gives null is dropped, so apply_input_map does not rebind an
        // action to nothing.
        const bool known = action.type() == Variant::STRING && is_remappable(action.get<String>()) &&
                           code.type() == Variant::INT && Global::binding_event(code.get<int64_t>());
        if (known)
            out.set(action, code);
        else
            log_warning(cat("忽略无效的按键设置：", action.as_string()));
    }
    return out;
}
}  // namespace

// These keys are also the list that load_game_set walks, so a new setting must be added here, as
// well as to accept_setting, before it is read from the file.
Dictionary Global::default_game_setting() {
    return Dictionary{{"Full_Screen", true},    {"Language", 0},         {"BGM_Volume", 100.0},
                      {"SFX_Volume", 100.0},    {"Item_Selection", 1},   {"Input_Map", Dictionary{}}};
}

std::span<const Global::Remappable_Action> Global::remappable_actions() { return REMAPPABLE_ACTIONS; }

// Null means the code is neither one of the four mouse buttons nor a key with a name.
// checked_input_map relies on that to judge saved codes.
InputEventRef Global::binding_event(int64_t code) {
    if (is_mouse_code(code)) return std::make_shared<InputEventMouseButton>(int(code), true, Vector2{});
    if (key_name(code).empty()) return nullptr;
    return std::make_shared<InputEventKey>(code, true);
}

// ---- settings file ----

bool Global::read_game_setting(Dictionary& out) {
    // Each failure, from a missing file to text that is not a JSON object, gives false and leaves
    // `out` untouched.
    const Result<std::filesystem::path> path = user_path(cat(Game_Setting_Dir, "/", SETTING_FILE));
    if (!path.ok() || !file_exists(path.value)) return false;
    // One byte more than the limit is asked for, so that an oversized file can be told from one
    // that just fits: 65536 bytes pass, while 65537 or more are refused.
    const Result<std::string> text = read_file(path.value, SETTING_MAX_BYTES + 1);
    if (!text.ok()) return false;
    if (text.value.size() > SETTING_MAX_BYTES) {
        log_warning(cat("游戏设置文件过大：", path.value.string()));
        return false;
    }
    const Result<Variant> parsed = variant_from_json(text.value, path.value.string());
    if (!parsed.ok() || parsed.value.type() != Variant::DICTIONARY) return false;
    out = parsed.value.get<Dictionary>();
    return true;
}

void Global::take_setting(const Dictionary& file, const String& key) {
    const Variant* found = file.find(key);
    // An absent key leaves the value already in Game_Setting, without a warning.
    if (!found) return;
    if (key == "Input_Map") {
        Game_Setting.set(key, checked_input_map(*found));
        return;
    }
    // A copy, because accept_setting may clamp it while the file's dictionary stays as read.
    Variant value = *found;
    if (accept_setting(key, value))
        Game_Setting.set(key, value);
    else
        log_warning(cat("游戏设置项无效，保持默认：", key));
}

// The values are checked first and applied afterwards. If the file cannot be read, the method
// returns before either step, and InputMap_Has_Load is not set here.
void Global::load_game_set() {
    Dictionary file;
    if (!read_game_setting(file)) {
        log_warning(LOAD_FAILED);
        return;
    }
    Game_Setting_read = file;
    // The typed get<> calls below depend on this step, which lets a value from the file into
    // Game_Setting only with the type its key requires.
    for (const Variant& key : default_game_setting().keys()) take_setting(file, key.get<String>());
    set_window_fullscreen(Game_Setting.get("Full_Screen").get<bool>());
    set_Language(int(Game_Setting.get("Language").get<int64_t>()));
    Current_BGM_Volume = Game_Setting.get("BGM_Volume").as_float();
    Current_SFX_Volume = Game_Setting.get("SFX_Volume").as_float();
    set_Item_Selection(int(Game_Setting.get("Item_Selection").get<int64_t>()));
    // Applied now, so the player's keys hold from the first frame; the
    // remapping page sees the flag and does not apply them twice.
    apply_input_map(Game_Setting.get("Input_Map").get<Dictionary>());
    InputMap_Has_Load = true;
    log_info("加载游戏设置");
}

void Global::apply_input_map(const Dictionary& input_map) {
    // Expects a map that went through checked_input_map: the keys are read as strings and the
    // codes as integers without another test.
    for (const Variant& action : input_map.keys())
        InputMap::get_singleton().action_rebind(action.get<String>(),
                                                binding_event(input_map.get(action).get<int64_t>()));
}

void Global::save_game_setting() {
    // The live values are gathered first, so a window mode changed outside the settings page is
    // saved too. "Input_Map" is not collected here and is written as Game_Setting holds it.
    Game_Setting.set("Full_Screen", is_window_fullscreen());
    Game_Setting.set("BGM_Volume", Current_BGM_Volume);
    Game_Setting.set("SFX_Volume", Current_SFX_Volume);
    // The reverse of set_Language, where 0 stands for "zh" and 1 for "en".
    Game_Setting.set("Language", Current_Language == "zh" ? 0 : 1);
    if (GameData* data = GameData::get())
        Game_Setting.set("Item_Selection", data->Item_Selection_With_Mouse_Wheel ? 0 : 1);
    const Result<std::filesystem::path> dir = user_path(Game_Setting_Dir);
    // `written` carries the first failure through to the end. Each later step runs only while it
    // is ok, so the log shows the cause and not a consequence.
    Status written = dir.ok() ? make_dirs(dir.value) : Status::failure(dir.error, dir.code);
    if (written.ok()) {
        const Result<std::string> text = variant_to_json(Game_Setting);
        written = text.ok() ? write_file_atomic(dir.value / SETTING_FILE, text.value)
                            : Status::failure(text.error, text.code);
    }
    // The atomic write leaves the earlier file whole when this one fails.
    if (!written.ok()) {
        log_error(cat("错误代码 ", written.code, "：", written.error));
        log_error("保存游戏设置失败");
        return;
    }
    log_info("已保存游戏设置");
}

void Global::set_Language(int index) {
    // Any other index is ignored and the current language stays.
    if (index != 0 && index != 1) return;
    Current_Language = index == 0 ? "zh" : "en";
    TranslationServer::get().set_locale(Current_Language);
}

void Global::set_Item_Selection(int index) {
    if (index != 0 && index != 1) return;
    // 0 turns selection by the mouse wheel on and 1 turns it off; save_game_setting maps it back
    // the same way.
    if (GameData* data = GameData::get()) data->Item_Selection_With_Mouse_Wheel = index == 0;
}

void Global::set_BGM_Volume(double value) {
    if (Sound_UI) Sound_UI->set_BGM_Volume(value);
}

void Global::set_SFX_Volume(double value) {
    // Sent whether or not Sound_UI exists, so listeners hear of the new volume in either case.
    signal_set_SFX_Volume.emit(value);
    if (Sound_UI) Sound_UI->set_SFX_Volume(value);
}

// ---- adverts ----

void Global::load_Ad_Plugin() {
    RewardedAd& ads = RewardedAd::get();
    // Leaving here keeps AD_Singleton unset, and show_AD tests that pointer before it uses the
    // plugin.
    if (!ads.available()) {
        send_msg("未找到广告插件", "Red");
        log_info("未找到广告插件");
        return;
    }
    AD_Singleton = &ads;
    // Loading twice must not connect twice, or one verified reward would call on_reward_verify two
    // times.
    if (!ads.signal_reward_verified.is_connected(this, &Global::on_reward_verify))
        ads.signal_reward_verified.connect(this, &Global::on_reward_verify);
    log_info("加载广告插件");
}

void Global::show_AD() {
    if (!AD_Singleton) {
        log_info("没有找到广告插件");
        return;
    }
    AD_Singleton->show();
    send_msg("显示广告", "Yellow");
    log_info("显示广告");
}

void Global::on_reward_verify() {
    send_msg("发放奖励", "Yellow");
    log_info("发放奖励");
}

void Global::on_ad_show() {}

// ---- content packs and fingerprint ----

namespace {
// What the mission start and the screens need of a pack's row before it may
// stand beside the catalogue's own.
bool is_pack_mission(const Dictionary& mission) {
    // Each of the four must be present and a string; a missing key fails the same test as a wrong
    // type.
    for (const char* key : {"Title", "Intelligence_Type", "Map_Area", "Start_Map_Path"})
        if (!mission.get(key).is<String>()) return false;
    return SceneRegistry::get().has(mission.get("Start_Map_Path").get<String>());
}
}  // namespace

void Global::add_DLC(const String& dlc_name, const Dictionary& mission) {
    const Variant index = mission.get("Index");
    // Without its catalogue id the mission could not be drawn or saved.
    if (index.type() != Variant::STRING || index.get<String>().empty()) {
        log_error(cat("内容包的任务缺少编号，未注册：", dlc_name));
        return;
    }
    if (!is_pack_mission(mission)) {
        log_error(cat("任务数据无效，内容包未注册：", dlc_name));
        return;
    }
    // A copy, so the pack's later changes to its row never reach the catalogue.
    const Dictionary row = mission.duplicate(true);
    // The pack is recorded under its name even when there is no catalogue to receive the mission.
    DLC_List.set(dlc_name, Dictionary{{"Enable", true}, {"Mission", row}});
    GameData* data = GameData::get();
    // Stored by "Index", so a pack whose id is already in the catalogue replaces that row.
    if (data && data->Mission_Data) data->Mission_Data->All_Intelligence_Data.set(index, row);
    log_info(cat("已注册内容包：", dlc_name));
}

void Global::create_hash() {
    std::filesystem::path package = Hash_Package_File;
    // A path set beforehand takes precedence over the manifest. If the manifest cannot be located
    // either, the path stays empty and the loop below reports it as missing.
    if (package.empty()) {
        const Result<std::filesystem::path> manifest = content_path(CONTENT_MANIFEST);
        if (manifest.ok()) package = manifest.value;
    }
    std::filesystem::path executable = Hash_Executable_File;
    if (executable.empty()) executable = program_dir() / EXECUTABLE_NAME;
    Md5 digest;
    // The order is part of the result: both heads feed one digest, so swapping the package and the
    // executable would give another fingerprint.
    for (const std::filesystem::path& file : {package, executable}) {
        const Result<std::string> head =
            file_exists(file) ? read_file(file, HASH_BYTES_PER_FILE) : Result<std::string>::failure("missing");
        // One unreadable file ends the whole calculation, and Hash_Code keeps the value it had
        // before.
        if (!head.ok()) {
            log_error(cat("没有找到用于生成哈希值的文件:", file.filename().string()));
            return;
        }
        digest.update(head.value);
    }
    Hash_Code = digest.hex_digest();
    log_info(cat("当前文件哈希值：", Hash_Code));
}

// ---- chat echo ----

void Global::send_msg(const String& text, const String& color) {
    // Without a player or a chat console the message is dropped without a log entry, so callers
    // may send at any stage, also while no interface exists.
    if (!get_player() || !UI || !UI->Chat_Console) return;
    // A running message keeps its colour, also when another machine sent it.
    UI->Chat_Console->echo(text, color);
}

void Global::send_msg_network(const String& text, const String& color) {
    send_msg(text, color);
    // The peers are asked to run send_msg and not this method, so a message is shown there without
    // being sent on again.
    if (NetWorkManager* net = NetWorkManager::get_online()) net->remote_rpc(this, "send_msg", Array{text, color});
}

}  // namespace ff::game
