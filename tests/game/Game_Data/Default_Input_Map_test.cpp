// The game's default bindings as the game starts with them: the table the
// engine used to hold, the optional content file over it, the player's saved
// keys over both, and an engine that names none of the game's actions.
#include "game/Game_Data/Default_Input_Map.h"

#include "engine/input/InputMap.h"
#include "engine/input/Keys.h"
#include "engine/io/Files.h"
#include "engine/io/VariantJson.h"
#include "tests/game/GameFixture.h"

#include <SDL_gamecontroller.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace ff::game::test {
namespace {

namespace fs = std::filesystem;

InputMap& map() { return InputMap::get_singleton(); }

// Looks in the action's own list, so an input bound to two actions answers true for both;
// NoDefaultInputPressesTwoActions covers that case.
bool bound(const char* action, const InputEvent& e) { return map().action_has_event(action, e); }

// Every action of the table as the engine held it before the game took it
// over, in its settings form and in order: what the game must still start with.
const char* const OLD_TABLE[] = {
    R"({"ui_up": {"deadzone": 0.2, "events": [{"type": "key", "keycode": 87}, {"type": "key", "keycode": 16777229}, {"type": "joypad_motion", "axis": 1, "axis_value": -1.0, "device": -1}]}})",
    R"({"ui_down": {"deadzone": 0.2, "events": [{"type": "key", "keycode": 83}, {"type": "key", "keycode": 16777231}, {"type": "joypad_motion", "axis": 1, "axis_value": 1.0, "device": -1}]}})",
    R"({"ui_left": {"deadzone": 0.2, "events": [{"type": "key", "keycode": 65}, {"type": "key", "keycode": 16777228}, {"type": "joypad_motion", "axis": 0, "axis_value": -1.0, "device": -1}]}})",
    R"({"ui_right": {"deadzone": 0.2, "events": [{"type": "key", "keycode": 68}, {"type": "key", "keycode": 16777230}, {"type": "joypad_motion", "axis": 0, "axis_value": 1.0, "device": -1}]}})",
    R"({"ui_accept": {"deadzone": 0.5, "events": [{"type": "key", "keycode": 16777220}, {"type": "key", "keycode": 16777221}]}})",
    R"({"ui_cancel": {"deadzone": 0.5, "events": [{"type": "key", "keycode": 16777217}, {"type": "joypad_button", "button_index": 0, "device": -1}, {"type": "joypad_button", "button_index": 6, "device": -1}]}})",
    R"({"shoot": {"deadzone": 0.5, "events": [{"type": "mouse_button", "button_index": 1}, {"type": "joypad_motion", "axis": 5, "axis_value": 1.0, "device": -1}]}})",
    R"({"reload": {"deadzone": 0.5, "events": [{"type": "key", "keycode": 82}, {"type": "joypad_button", "button_index": 3, "device": -1}]}})",
    R"({"switch_up": {"deadzone": 0.5, "events": [{"type": "mouse_button", "button_index": 4}]}})",
    R"({"switch_down": {"deadzone": 0.5, "events": [{"type": "mouse_button", "button_index": 5}]}})",
    R"({"use_prop": {"deadzone": 0.5, "events": [{"type": "mouse_button", "button_index": 2}, {"type": "joypad_button", "button_index": 10, "device": -1}]}})",
    R"({"interact": {"deadzone": 0.5, "events": [{"type": "key", "keycode": 69}, {"type": "joypad_button", "button_index": 1, "device": -1}]}})",
    R"({"quick_menu": {"deadzone": 0.5, "events": [{"type": "key", "keycode": 81}, {"type": "joypad_motion", "axis": 4, "axis_value": 1.0, "device": -1}]}})",
    R"({"backpack": {"deadzone": 0.5, "events": [{"type": "key", "keycode": 49}, {"type": "joypad_button", "button_index": 2, "device": -1}]}})",
    R"({"roll": {"deadzone": 0.5, "events": [{"type": "key", "keycode": 32}, {"type": "joypad_button", "button_index": 9, "device": -1}]}})",
    R"({"jump": {"deadzone": 0.5, "events": [{"type": "key", "keycode": 16777234}]}})",
    R"({"Aim_left": {"deadzone": 0.2, "events": [{"type": "joypad_motion", "axis": 2, "axis_value": -1.0, "device": -1}]}})",
    R"({"Aim_right": {"deadzone": 0.2, "events": [{"type": "joypad_motion", "axis": 2, "axis_value": 1.0, "device": -1}]}})",
    R"({"Aim_up": {"deadzone": 0.2, "events": [{"type": "joypad_motion", "axis": 3, "axis_value": -1.0, "device": -1}]}})",
    R"({"Aim_down": {"deadzone": 0.2, "events": [{"type": "joypad_motion", "axis": 3, "axis_value": 1.0, "device": -1}]}})",
    R"({"D_Pad_up": {"deadzone": 0.5, "events": [{"type": "joypad_button", "button_index": 11, "device": -1}]}})",
    R"({"D_Pad_down": {"deadzone": 0.5, "events": [{"type": "joypad_button", "button_index": 12, "device": -1}]}})",
    R"({"D_Pad_left": {"deadzone": 0.5, "events": [{"type": "joypad_button", "button_index": 13, "device": -1}]}})",
    R"({"D_Pad_right": {"deadzone": 0.5, "events": [{"type": "joypad_button", "button_index": 14, "device": -1}]}})",
};

// A developer build adds the console's key, F10, after the old table.
std::vector<const char*> start_table() {
    // Works on a copy so that a developer build can append its row. The helpers below read this
    // list and not OLD_TABLE, which keeps the expected names and order right for either build.
    std::vector<const char*> rows(std::begin(OLD_TABLE), std::end(OLD_TABLE));
#if FF_DEV_CONSOLE
    rows.push_back(R"({"dev_console": {"deadzone": 0.5, "events": [{"type": "key", "keycode": 16777257}]}})");
#endif
    return rows;
}

// One action's entry of the old table, by name; nil when it had none.
Variant old_entry(const std::string& action) {
    // Each row is an object with a single key, so the first row that has the action holds its
    // whole entry.
    for (const char* row : start_table()) {
        const Result<Variant> v = variant_from_json(row, "old table");
        if (v.ok() && v.value.get<Dictionary>().has(action)) return v.value.get<Dictionary>().get(action);
    }
    // BadEntry relies on this nil to tell an action the table never had, such as "fly", from one
    // whose bindings must survive.
    return Variant();
}

// Names come out in row order, which matters because expect_old_table compares them with
// get_actions() as vectors, where a swapped pair is a difference.
std::vector<std::string> old_actions() {
    std::vector<std::string> out;
    for (const char* row : start_table()) {
        const Result<Variant> v = variant_from_json(row, "old table");
        for (const Variant& key : v.value.get<Dictionary>().keys()) out.push_back(key.get<String>());
    }
    return out;
}

// Each action's bindings as JSON text, so a difference shows what changed.
void expect_old_table(const InputMap& m) {
    // A wrong name or order ends this helper before the entries are compared. The ASSERT returns
    // from the helper alone, so the calling test still runs its remaining checks.
    ASSERT_EQ(m.get_actions(), old_actions());
    const Dictionary now = m.to_variant().get<Dictionary>();
    for (const std::string& action : old_actions()) {
        SCOPED_TRACE(action);
        // Both sides go through the same JSON writer, so a number such as 0.2 is spelled alike in
        // each and a mismatch means a changed dead zone, event or event order.
        EXPECT_EQ(variant_to_json(now.get(action)).value, variant_to_json(old_entry(action)).value);
    }
}

using DefaultInputMap = GameFixture;

TEST_F(DefaultInputMap, TheGameStartsWithTheBindingsItAlwaysHad) { expect_old_table(map()); }

TEST_F(DefaultInputMap, DefaultsBindTheRemappablePage) {
    // One main key or mouse button for each action. Letters are given as characters, whose values
    // are the table's key codes: 'W' is 87 and '1' is 49.
    struct Row {
        const char* action;
        int64_t code;  // 1, 2, 4, 5: mouse buttons, as the settings file stores them
    };
    const Row rows[] = {
        {"ui_up", 'W'},      {"ui_down", 'S'},  {"ui_left", 'A'},    {"ui_right", 'D'},   {"shoot", 1},
        {"reload", 'R'},     {"switch_up", 4},  {"switch_down", 5},  {"use_prop", 2},     {"interact", 'E'},
        {"quick_menu", 'Q'}, {"backpack", '1'}, {"roll", KEY_SPACE}, {"jump", KEY_SHIFT},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.action);
        // The small numbers can't clash with a key here: the lowest key code in these rows is 32,
        // for space, and backpack's '1' is 49, not mouse button 1.
        const bool mouse = r.code == 1 || r.code == 2 || r.code == 4 || r.code == 5;
        if (mouse) {
            EXPECT_TRUE(bound(r.action, InputEventMouseButton(int(r.code), true, {})));
        } else {
            EXPECT_TRUE(bound(r.action, InputEventKey(r.code, true)));
        }
    }
    // Some actions hold a second key beside the one in the rows, and Enter and Escape aren't in
    // the rows at all, so they are asked for one by one.
    EXPECT_TRUE(bound("ui_up", InputEventKey(KEY_UP, true)));
    EXPECT_TRUE(bound("ui_right", InputEventKey(KEY_RIGHT, true)));
    EXPECT_TRUE(bound("ui_accept", InputEventKey(KEY_ENTER, true)));
    EXPECT_TRUE(bound("ui_accept", InputEventKey(KEY_KP_ENTER, true)));
    EXPECT_TRUE(bound("ui_cancel", InputEventKey(KEY_ESCAPE, true)));
    // Checks presence alone. It takes in the Aim_ and D_Pad_ actions, which have no key or mouse
    // button and so can't appear in the rows above.
    for (const char* a : {"ui_up",      "ui_down",  "ui_left",   "ui_right",    "ui_accept",  "ui_cancel",
                          "shoot",      "reload",   "switch_up", "switch_down", "use_prop",   "interact",
                          "quick_menu", "backpack", "roll",      "jump",        "Aim_left",   "Aim_right",
                          "Aim_up",     "Aim_down", "D_Pad_up",  "D_Pad_down",  "D_Pad_left", "D_Pad_right"})
        EXPECT_TRUE(map().has_action(a)) << a;
}

TEST_F(DefaultInputMap, DefaultsBindTheControllerLayoutOnAnyPad) {
    // SDL's names stand here in place of the table's raw button_index values, which ties the
    // numbers to the physical layout: 3 must be Y, 9 the left shoulder and 10 the right one.
    // ui_cancel has two rows because both A (0) and Start (6) trigger it.
    struct Button {
        const char* action;
        SDL_GameControllerButton button;
    };
    const Button buttons[] = {
        {"reload", SDL_CONTROLLER_BUTTON_Y},
        {"use_prop", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
        {"interact", SDL_CONTROLLER_BUTTON_B},
        {"backpack", SDL_CONTROLLER_BUTTON_X},
        {"roll", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
        {"ui_cancel", SDL_CONTROLLER_BUTTON_A},
        {"ui_cancel", SDL_CONTROLLER_BUTTON_START},
        {"D_Pad_up", SDL_CONTROLLER_BUTTON_DPAD_UP},
        {"D_Pad_down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
        {"D_Pad_left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
        {"D_Pad_right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    };
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.action);
        // The table stores device -1 while this press comes from pad 3, so it passes only if -1
        // matches a pad with another number. The axis loop does the same with pad 1.
        EXPECT_TRUE(InputEventJoypadButton(b.button, true, 3).is_action_pressed(b.action));
        EXPECT_DOUBLE_EQ(map().action_get_deadzone(b.action), 0.5);
    }
    // The value is full travel in the action's direction. SDL's vertical stick axes are negative
    // upwards, hence -1 for ui_up and Aim_up.
    struct Axis {
        const char* action;
        SDL_GameControllerAxis axis;
        double value;
        double deadzone;
    };
    const Axis axes[] = {
        {"ui_left", SDL_CONTROLLER_AXIS_LEFTX, -1, 0.2},
        {"ui_right", SDL_CONTROLLER_AXIS_LEFTX, 1, 0.2},
        {"ui_up", SDL_CONTROLLER_AXIS_LEFTY, -1, 0.2},
        {"ui_down", SDL_CONTROLLER_AXIS_LEFTY, 1, 0.2},
        {"Aim_left", SDL_CONTROLLER_AXIS_RIGHTX, -1, 0.2},
        {"Aim_right", SDL_CONTROLLER_AXIS_RIGHTX, 1, 0.2},
        {"Aim_up", SDL_CONTROLLER_AXIS_RIGHTY, -1, 0.2},
        {"Aim_down", SDL_CONTROLLER_AXIS_RIGHTY, 1, 0.2},
        {"shoot", SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1, 0.5},
        {"quick_menu", SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1, 0.5},
    };
    for (const Axis& a : axes) {
        SCOPED_TRACE(a.action);
        EXPECT_TRUE(InputEventJoypadMotion(a.axis, a.value, 1).is_action_pressed(a.action));
        // The sign has to count as well as the distance: the left stick at -1 is ui_left and must
        // not press ui_right, though it is just as far past the 0.2 dead zone.
        EXPECT_FALSE(InputEventJoypadMotion(a.axis, -a.value, 1).is_action_pressed(a.action));
        EXPECT_DOUBLE_EQ(map().action_get_deadzone(a.action), a.deadzone);
    }
    // The previous test found Shift on jump, so a list of exactly one event leaves no room for a
    // pad button.
    EXPECT_TRUE(map().get_action_list("jump").size() == 1) << "jump has no pad button";
    // A value that is no number presses nothing.
    EXPECT_FALSE(InputEventJoypadMotion(SDL_CONTROLLER_AXIS_LEFTX, NAN, 0).is_action_pressed("ui_right"));
    // Comparisons such as less-than are false for NaN, so a check that merely rejects values below
    // the dead zone would let it through. Both directions are asked because either sign test could
    // go wrong.
    EXPECT_FALSE(InputEventJoypadMotion(SDL_CONTROLLER_AXIS_LEFTX, NAN, 0).is_action_pressed("ui_left"));
}

// One press of a default input is one action: the game hears the D-pad's
// left and right as gun switches through its D-pad actions, and confirms with
// the pad through "interact", so a second binding would act twice (two guns
// switched, or a confirm that also opens the chat line).
TEST_F(DefaultInputMap, NoDefaultInputPressesTwoActions) {
    // Events of different kinds share one list through InputEventRef, so a single loop below can
    // put them all to the same test.
    std::vector<InputEventRef> inputs;
    // The sweep covers SDL's whole button range, bound or not. An unbound button presses nothing,
    // which the limit of one allows.
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
        inputs.push_back(std::make_shared<InputEventJoypadButton>(b, true, 0));
    for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a)
        for (double v : {-1.0, 1.0}) inputs.push_back(std::make_shared<InputEventJoypadMotion>(a, v, 0));
    for (int m = MOUSE_BUTTON_LEFT; m <= MOUSE_BUTTON_XBUTTON2; ++m)
        inputs.push_back(std::make_shared<InputEventMouseButton>(m, true, Vector2()));
    // These are the keyboard keys of OLD_TABLE, listed by hand. Pad buttons and axes are swept up
    // to SDL's limits, but a new default key is tested here only once it is added. The casts give
    // the list one element type, as characters and key constants differ.
    for (int64_t k :
         {int64_t('W'), int64_t('A'), int64_t('S'), int64_t('D'), int64_t('R'), int64_t('E'), int64_t('Q'),
          int64_t('1'), int64_t(KEY_SPACE), int64_t(KEY_SHIFT), int64_t(KEY_ENTER), int64_t(KEY_KP_ENTER),
          int64_t(KEY_ESCAPE), int64_t(KEY_UP), int64_t(KEY_DOWN), int64_t(KEY_LEFT), int64_t(KEY_RIGHT)})
        inputs.push_back(std::make_shared<InputEventKey>(k, true));
    for (const InputEventRef& e : inputs) {
        std::vector<std::string> pressed;
        // Matches reported with the flag off aren't counted; what matters is how many actions this
        // input turns on.
        map().for_each_match(*e, [&](const std::string& action, bool on, double, double) {
            if (on) pressed.push_back(action);
        });
        // GoogleTest evaluates the streamed message only when the check fails. By then the list
        // holds at least two names, so front() and back() are never called on an empty list.
        EXPECT_LE(pressed.size(), 1u)
            << e->as_text() << " presses " << pressed.front() << " and " << pressed.back();
    }
    // The limit above would also hold if nothing were bound, so these two show that the inputs in
    // question still reach the action they should.
    EXPECT_TRUE(
        InputEventJoypadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true, 0).is_action_pressed("D_Pad_left"));
    EXPECT_TRUE(InputEventJoypadButton(SDL_CONTROLLER_BUTTON_B, true, 0).is_action_pressed("interact"));
}

// The engine's sources name no action of the game (in quotes, as code names
// an action): the game's actions are those the game adds to the engine's.
TEST_F(DefaultInputMap, TheEngineNamesNoGameAction) {
    // A separate map filled with the engine's defaults alone. Actions in the running game's map
    // that this one lacks are the game's own, so no second list of names has to be kept.
    InputMap engine;
    engine.load_defaults();
    std::vector<std::string> game_actions;
    for (const std::string& a : map().get_actions())
        if (!engine.has_action(a)) game_actions.push_back(a);
    // With few or no names the search below would pass without testing anything. It would also
    // shrink if the engine's defaults took over the game's actions.
    ASSERT_GT(game_actions.size(), 10u);
    const fs::path root = fs::path(FF_SOURCE_DIR) / "engine";
    // Stops here if the source tree isn't there, since the directory iterator would throw on a
    // missing path.
    ASSERT_TRUE(fs::is_directory(root)) << root;
    int files = 0;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".txt")) continue;
        ++files;
        // A new stream for each file, because inserting an empty file's buffer sets the fail bit,
        // and on a shared stream that would block the files after it.
        std::stringstream text;
        text << std::ifstream(e.path()).rdbuf();
        // The quotes are part of the search text, so "roll" is found as a string literal while a
        // word such as scroll, or roll in a plain comment, is not.
        for (const std::string& a : game_actions)
            EXPECT_EQ(text.str().find('"' + a + '"'), std::string::npos) << e.path() << " names " << a;
    }
    // Guards against a pass on a wrong or nearly empty folder, where there would be no text to
    // find a name in.
    EXPECT_GT(files, 50);
}

// ---- the content file ----

constexpr const char* DAMAGED = "默认按键文件损坏，使用内置默认值";
// Both messages contain the phrase 默认按键文件, which lets a test count either kind of line with one
// search and then check separately which one it was.
constexpr const char* MISSING = "没有默认按键文件，使用内置默认值";

// Starts the game over a content folder of its own holding `file` (none: no file).
class BindingsFile : public GameFixture {
protected:
    // Runs inside SetUp just before the singletons start, so the folder, the variable and the
    // saved settings are in place when they do. The translation tables were loaded earlier, before
    // the variable changed. An ASSERT that fails here leaves this method only; SetUp carries on.
    void before_singletons() override {
        content_ = user_dir() / "content";
        // The input folder is made even when there is no file, so the missing case is about an
        // absent file and not an absent folder.
        ASSERT_TRUE(make_dirs(content_ / "input").ok());
        setenv("FEATHERFRONT_CONTENT_DIR", content_.c_str(), 1);
        // Tests whether there is a value, not whether the text is empty: nullopt writes nothing,
        // while "" writes an empty file. The missing and empty cases depend on that difference.
        if (file()) {
            ASSERT_TRUE(write_file_atomic(content_ / DEFAULT_INPUT_MAP_FILE, *file()).ok());
        }
        // Saved settings go under the user folder, apart from the content folder, so a test can
        // supply either one without the other.
        if (setting()) {
            ASSERT_TRUE(make_dirs(user_dir() / "Game_Setting").ok());
            ASSERT_TRUE(write_file_atomic(user_dir() / "Game_Setting" / "Game_Setting", *setting()).ok());
        }
    }
    void TearDown() override {
        // The environment belongs to the whole process, so a variable left set would point later
        // tests in the same run at this test's folder.
        unsetenv("FEATHERFRONT_CONTENT_DIR");
        GameFixture::TearDown();
    }
    // Left pure so that each fixture has to state its content file, even if that is none. Saved
    // settings are optional and default to none.
    virtual std::optional<std::string> file() const = 0;
    virtual std::optional<std::string> setting() const { return std::nullopt; }
    fs::path content_;
};

// A case's words, letters and digits only, as a test name.
template <class Case>
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
    // GoogleTest accepts no spaces in parameter names, so "over the size cap" becomes
    // overthesizecap. Two cases in one suite must still differ once the spaces are gone.
    std::string name;
    for (const char* p = info.param.what; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

// The text is the file's content, with nullopt for no file, and line is the message the log must
// then hold.
struct DamagedCase {
    const char* what;
    std::optional<std::string> text;
    const char* line;
};

// GoogleTest finds this by argument lookup and uses it to print the parameter, which keeps the
// 70,000-character case out of the test output.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.what; }

class DamagedFile : public BindingsFile, public ::testing::WithParamInterface<DamagedCase> {
protected:
    // GetParam() is already valid during SetUp, which is when before_singletons calls this.
    std::optional<std::string> file() const override { return GetParam().text; }
};

TEST_P(DamagedFile, StartsWithTheBuiltInBindingsAndOneLogLine) {
    // A file that can't be used as a whole changes nothing: the full table must be there, not a
    // part of it.
    expect_old_table(map());
    // Counting the shared phrase catches a second line of either kind; the next check then says
    // which message it was.
    EXPECT_EQ(log().count("默认按键文件"), 1);
    EXPECT_TRUE(log().contains(GetParam().line));
    EXPECT_FALSE(log().contains("输入映射"));
}

// The last two cases are well-formed JSON. One has a list at the top where an object is needed.
// The other is 9 + 70000 + 2 = 70011 bytes long, so it must be turned down as a damaged file for
// its size and not for its syntax.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFile,
    ::testing::Values(DamagedCase{"missing", std::nullopt, MISSING}, DamagedCase{"empty", "", DAMAGED},
                      DamagedCase{"cut short", R"({"reload": {"deadzone": 0.5, "events": [)", DAMAGED},
                      DamagedCase{"a list", R"([{"reload": 1}])", DAMAGED},
                      DamagedCase{"over the size cap", "{\"pad\": \"" + std::string(70000, 'x') + "\"}",
                                  DAMAGED}),
    case_name<DamagedCase>);

// Beside one good entry (reload on T), each bad one is logged and skipped:
// its action keeps the table's bindings.
struct BadEntryCase {
    // The entry is raw JSON pasted after the key, so it may be of the wrong type altogether, such
    // as the bare number 32.
    const char* what;
    const char* action;  // the bad entry's key
    const char* entry;
};

void PrintTo(const BadEntryCase& c, std::ostream* os) { *os << c.what; }

class BadEntry : public BindingsFile, public ::testing::WithParamInterface<BadEntryCase> {
protected:
    std::optional<std::string> file() const override {
        // For the roll case this gives {"roll": 32, "reload": {...}}. The good entry is written
        // after the bad one, so the test also shows that a bad entry doesn't stop the reading. Key
        // code 84 is T.
        return std::string("{\"") + GetParam().action + "\": " + GetParam().entry +
               R"(, "reload": {"deadzone": 0.5, "events": [{"type": "key", "keycode": 84}]}})";
    }
};

TEST_P(BadEntry, IsLoggedAndSkippedAndTheRestKept) {
    const BadEntryCase& c = GetParam();
    EXPECT_TRUE(bound("reload", InputEventKey('T', true)));
    EXPECT_FALSE(bound("reload", InputEventKey('R', true)));
    // The table gives reload two events, R and pad button 3. A count of one shows that both are
    // gone and that the entry was not merged with them.
    EXPECT_EQ(map().get_action_list("reload").size(), 1u) << "the file's entry replaces the table's";
    // The spaces around the name keep it from being counted inside a longer word.
    EXPECT_EQ(log().count(std::string(" ") + c.action + " "), 1);
    // A bad entry must not be reported as a damaged file, since that message means the built-in
    // table is used in full.
    EXPECT_FALSE(log().contains("默认按键文件"));
    const Variant old = old_entry(c.action);
    // An action the table never had must not be created by the file. For the others the whole old
    // entry is compared, so interact must keep both E and its pad button.
    if (old.is_nil()) {
        EXPECT_FALSE(map().has_action(c.action));
    } else {
        EXPECT_EQ(variant_to_json(map().to_variant().get<Dictionary>().get(c.action)).value,
                  variant_to_json(old).value);
    }
}

// Each case has one thing wrong. For "fly" the key code 70 is a valid F, so the name alone is at
// fault; in the others the action exists and the fault lies in a code, a type or the shape of the
// entry.
INSTANTIATE_TEST_SUITE_P(
    Entries, BadEntry,
    ::testing::Values(
        BadEntryCase{"unknown action", "fly",
                     R"({"deadzone": 0.5, "events": [{"type": "key", "keycode": 70}]})"},
        BadEntryCase{"unknown key code", "interact",
                     R"({"deadzone": 0.5, "events": [{"type": "key", "keycode": 3}]})"},
        BadEntryCase{
            "unknown pad button", "backpack",
            R"({"deadzone": 0.5, "events": [{"type": "joypad_button", "button_index": 40, "device": -1}]})"},
        BadEntryCase{"key code as text", "jump",
                     R"({"deadzone": 0.5, "events": [{"type": "key", "keycode": "F"}]})"},
        BadEntryCase{"dead zone as text", "Aim_up", R"({"deadzone": "low", "events": []})"},
        BadEntryCase{"events not a list", "shoot", R"({"deadzone": 0.5, "events": 1})"},
        BadEntryCase{"entry not a record", "roll", "32"}),
    case_name<BadEntryCase>);

// The file changes a default; the player's saved key still wins over it.
class SavedKeysOverTheFile : public BindingsFile {
protected:
    // The file moves reload to T (84) but keeps its pad button, and moves interact to F (70),
    // which the player's settings leave alone.
    std::optional<std::string> file() const override {
        return std::string(R"({"reload": {"deadzone": 0.5, "events": [{"type": "key", "keycode": 84},)"
                           R"( {"type": "joypad_button", "button_index": 3, "device": -1}]},)"
                           R"( "interact": {"deadzone": 0.5, "events": [{"type": "key", "keycode": 70}]}})");
    }
    // A saved key is a bare number under the action's name, without a dead zone or event list; 71
    // is G.
    std::optional<std::string> setting() const override {
        return std::string(R"({"Input_Map": {"reload": 71}})");
    }
};

TEST_F(SavedKeysOverTheFile, ThePlayersRebindingWins) {
    // Three layers give reload a key: R in the table, T in the file and G in the settings. Only
    // the last may remain, so both older keys are checked as gone.
    EXPECT_TRUE(bound("reload", InputEventKey('G', true)));
    EXPECT_FALSE(bound("reload", InputEventKey('T', true)));
    EXPECT_FALSE(bound("reload", InputEventKey('R', true)));
    // A saved key replaces the keyboard binding and not the whole entry, so Y, button 3 in the
    // file, must still reload.
    EXPECT_TRUE(InputEventJoypadButton(SDL_CONTROLLER_BUTTON_Y, true, 0).is_action_pressed("reload"));
    // Not rebound by the player: the file's binding holds.
    EXPECT_TRUE(bound("interact", InputEventKey('F', true)));
    // The file's entry took the place of the table's, so E no longer works beside F.
    EXPECT_FALSE(bound("interact", InputEventKey('E', true)));
}

}  // namespace
}  // namespace ff::game::test
