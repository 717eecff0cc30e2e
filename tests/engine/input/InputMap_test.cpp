// The default bindings, and the action map through its plain-value form:
// what a settings file holds must come back exactly, and a bad entry must
// cost only its own action.
#include "engine/input/InputMap.h"
#include "engine/input/Keys.h"
#include "engine/io/VariantJson.h"
#include "tests/support/Headless.h"

#include <SDL_gamecontroller.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace ff::test {
namespace {

using InputMapTest = Headless;

InputMap& map() { return InputMap::get_singleton(); }

bool bound(const char* action, const InputEvent& e) { return map().action_has_event(action, e); }

// The running app never asks for the defaults: a fresh process must have them.
TEST(InputMapStart, TheFirstUseHoldsTheDefaultBindings) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const InputMap& fresh = InputMap::get_singleton();
            const bool ok = fresh.has_action("shoot") && fresh.has_action("ui_right") &&
                            fresh.action_has_event("ui_right", InputEventKey('D', false));
            std::exit(ok ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(InputMapTest, DefaultsBindTheRemappablePage) {
    struct Row {
        const char* action;
        int64_t code;  // 1, 2, 4, 5: mouse buttons, as the settings file stores them
    };
    const Row rows[] = {
        {"ui_up", 'W'},      {"ui_down", 'S'},       {"ui_left", 'A'},    {"ui_right", 'D'},
        {"shoot", 1},        {"reload", 'R'},        {"switch_up", 4},    {"switch_down", 5},
        {"use_prop", 2},     {"interact", 'E'},      {"quick_menu", 'Q'}, {"backpack", '1'},
        {"roll", KEY_SPACE}, {"jump", KEY_SHIFT},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.action);
        const bool mouse = r.code == 1 || r.code == 2 || r.code == 4 || r.code == 5;
        if (mouse)
            EXPECT_TRUE(bound(r.action, InputEventMouseButton(int(r.code), true, {})));
        else
            EXPECT_TRUE(bound(r.action, InputEventKey(r.code, true)));
    }
    EXPECT_TRUE(bound("ui_up", InputEventKey(KEY_UP, true)));
    EXPECT_TRUE(bound("ui_right", InputEventKey(KEY_RIGHT, true)));
    EXPECT_TRUE(bound("ui_accept", InputEventKey(KEY_ENTER, true)));
    EXPECT_TRUE(bound("ui_accept", InputEventKey(KEY_KP_ENTER, true)));
    EXPECT_TRUE(bound("ui_cancel", InputEventKey(KEY_ESCAPE, true)));
    for (const char* a : {"ui_up", "ui_down", "ui_left", "ui_right", "ui_accept", "ui_cancel", "shoot", "reload",
                          "switch_up", "switch_down", "use_prop", "interact", "quick_menu", "backpack", "roll", "jump",
                          "Aim_left", "Aim_right", "Aim_up", "Aim_down", "D_Pad_up", "D_Pad_down", "D_Pad_left",
                          "D_Pad_right"})
        EXPECT_TRUE(map().has_action(a)) << a;
}

TEST_F(InputMapTest, DefaultsBindTheControllerLayoutOnAnyPad) {
    struct Button {
        const char* action;
        SDL_GameControllerButton button;
    };
    const Button buttons[] = {
        {"reload", SDL_CONTROLLER_BUTTON_Y},          {"use_prop", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
        {"interact", SDL_CONTROLLER_BUTTON_B},        {"backpack", SDL_CONTROLLER_BUTTON_X},
        {"roll", SDL_CONTROLLER_BUTTON_LEFTSHOULDER}, {"ui_cancel", SDL_CONTROLLER_BUTTON_A},
        {"ui_cancel", SDL_CONTROLLER_BUTTON_START},   {"D_Pad_up", SDL_CONTROLLER_BUTTON_DPAD_UP},  {"D_Pad_down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
        {"D_Pad_left", SDL_CONTROLLER_BUTTON_DPAD_LEFT}, {"D_Pad_right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    };
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.action);
        EXPECT_TRUE(InputEventJoypadButton(b.button, true, 3).is_action_pressed(b.action));
        EXPECT_DOUBLE_EQ(map().action_get_deadzone(b.action), 0.5);
    }
    struct Axis {
        const char* action;
        SDL_GameControllerAxis axis;
        double value;
        double deadzone;
    };
    const Axis axes[] = {
        {"ui_left", SDL_CONTROLLER_AXIS_LEFTX, -1, 0.2},  {"ui_right", SDL_CONTROLLER_AXIS_LEFTX, 1, 0.2},
        {"ui_up", SDL_CONTROLLER_AXIS_LEFTY, -1, 0.2},    {"ui_down", SDL_CONTROLLER_AXIS_LEFTY, 1, 0.2},
        {"Aim_left", SDL_CONTROLLER_AXIS_RIGHTX, -1, 0.2}, {"Aim_right", SDL_CONTROLLER_AXIS_RIGHTX, 1, 0.2},
        {"Aim_up", SDL_CONTROLLER_AXIS_RIGHTY, -1, 0.2},  {"Aim_down", SDL_CONTROLLER_AXIS_RIGHTY, 1, 0.2},
        {"shoot", SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1, 0.5}, {"quick_menu", SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1, 0.5},
    };
    for (const Axis& a : axes) {
        SCOPED_TRACE(a.action);
        EXPECT_TRUE(InputEventJoypadMotion(a.axis, a.value, 1).is_action_pressed(a.action));
        EXPECT_FALSE(InputEventJoypadMotion(a.axis, -a.value, 1).is_action_pressed(a.action));
        EXPECT_DOUBLE_EQ(map().action_get_deadzone(a.action), a.deadzone);
    }
    EXPECT_TRUE(map().get_action_list("jump").size() == 1) << "jump has no pad button";
    // A value that is no number presses nothing.
    EXPECT_FALSE(InputEventJoypadMotion(SDL_CONTROLLER_AXIS_LEFTX, NAN, 0).is_action_pressed("ui_right"));
    EXPECT_FALSE(InputEventJoypadMotion(SDL_CONTROLLER_AXIS_LEFTX, NAN, 0).is_action_pressed("ui_left"));
}

// One press of a default input is one action: the game hears the D-pad's
// left and right as gun switches through its D-pad actions, and confirms with
// the pad through "interact", so a second binding would act twice (two guns
// switched, or a confirm that also opens the chat line).
TEST_F(InputMapTest, NoDefaultInputPressesTwoActions) {
    std::vector<InputEventRef> inputs;
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) inputs.push_back(std::make_shared<InputEventJoypadButton>(b, true, 0));
    for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a)
        for (double v : {-1.0, 1.0}) inputs.push_back(std::make_shared<InputEventJoypadMotion>(a, v, 0));
    for (int m = MOUSE_BUTTON_LEFT; m <= MOUSE_BUTTON_XBUTTON2; ++m)
        inputs.push_back(std::make_shared<InputEventMouseButton>(m, true, Vector2()));
    for (int64_t k : {int64_t('W'), int64_t('A'), int64_t('S'), int64_t('D'), int64_t('R'), int64_t('E'),
                      int64_t('Q'), int64_t('1'), int64_t(KEY_SPACE), int64_t(KEY_SHIFT), int64_t(KEY_ENTER),
                      int64_t(KEY_KP_ENTER), int64_t(KEY_ESCAPE), int64_t(KEY_UP), int64_t(KEY_DOWN),
                      int64_t(KEY_LEFT), int64_t(KEY_RIGHT)})
        inputs.push_back(std::make_shared<InputEventKey>(k, true));
    for (const InputEventRef& e : inputs) {
        std::vector<std::string> pressed;
        map().for_each_match(*e, [&](const std::string& action, bool on, double, double) {
            if (on) pressed.push_back(action);
        });
        EXPECT_LE(pressed.size(), 1u) << e->as_text() << " presses " << pressed.front() << " and " << pressed.back();
    }
    EXPECT_TRUE(InputEventJoypadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true, 0).is_action_pressed("D_Pad_left"));
    EXPECT_TRUE(InputEventJoypadButton(SDL_CONTROLLER_BUTTON_B, true, 0).is_action_pressed("interact"));
}

// The bindings of every action as comparable text, in order.
std::vector<std::string> snapshot() {
    std::vector<std::string> out;
    for (const std::string& a : map().get_actions()) {
        std::string line = a + " " + std::to_string(map().action_get_deadzone(a));
        for (const InputEventRef& e : map().get_action_list(a)) {
            const InputEvent& binding = *e;
            line += " | " + std::string(typeid(binding).name()) + " " + binding.as_text() + " d" +
                    std::to_string(binding.get_device());
        }
        out.push_back(line);
    }
    return out;
}

TEST_F(InputMapTest, RebindingsComeBackExactlyThroughJsonText) {
    map().action_erase_events("jump");
    map().action_add_event("jump", std::make_shared<InputEventKey>('F', false));
    map().action_add_event("jump", std::make_shared<InputEventJoypadButton>(SDL_CONTROLLER_BUTTON_A, false, 2));
    map().action_erase_events("shoot");
    map().action_add_event("shoot", std::make_shared<InputEventMouseButton>(MOUSE_BUTTON_XBUTTON1, false, Vector2()));
    map().action_add_event("shoot", std::make_shared<InputEventJoypadMotion>(SDL_CONTROLLER_AXIS_LEFTY, -0.75, 1));
    // Both halves of one axis are two bindings, not one.
    map().action_add_event("shoot", std::make_shared<InputEventJoypadMotion>(SDL_CONTROLLER_AXIS_LEFTY, 1.0, 1));
    ASSERT_EQ(map().get_action_list("shoot").size(), 3u);
    map().action_set_deadzone("Aim_up", 0.35);
    const std::vector<std::string> before = snapshot();

    const Result<std::string> text = variant_to_json(map().to_variant());
    ASSERT_TRUE(text.ok());
    map().load_defaults();
    ASSERT_NE(snapshot(), before);
    const Result<Variant> back = variant_from_json(text.value, "test");
    ASSERT_TRUE(back.ok());
    map().from_variant(back.value);

    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(log().lines().empty());
}

TEST_F(InputMapTest, ABadEntryCostsOnlyItsOwnAction) {
    const Dictionary good_jump{
        {"deadzone", 0.5}, {"events", Array{Dictionary{{"type", "key"}, {"keycode", int64_t('F')}}}}};
    const auto action = [](Array events, Variant deadzone = 0.5) {
        return Dictionary{{"deadzone", deadzone}, {"events", events}};
    };
    const auto one = [&](Dictionary event) { return action(Array{event}); };
    struct Case {
        const char* what;
        Variant entry;
    };
    const Case cases[] = {
        {"not a dictionary", Variant(42)},
        {"no events", Dictionary{{"deadzone", 0.5}}},
        {"events not a list", Dictionary{{"deadzone", 0.5}, {"events", "R"}}},
        {"dead zone a text", action(Array{}, "half")},
        {"dead zone above 1", action(Array{}, 1.5)},
        {"event not a dictionary", action(Array{Variant(82)})},
        {"unknown type", one({{"type", "gesture"}, {"keycode", 82}})},
        {"type missing", one({{"keycode", 82}})},
        {"unknown key code", one({{"type", "key"}, {"keycode", 1}})},
        {"lower-case letter code", one({{"type", "key"}, {"keycode", 114}})},
        {"key code a float", one({{"type", "key"}, {"keycode", 82.0}})},
        {"key code a text", one({{"type", "key"}, {"keycode", "R"}})},
        {"mouse button 0", one({{"type", "mouse_button"}, {"button_index", 0}})},
        {"mouse button 10", one({{"type", "mouse_button"}, {"button_index", 10}})},
        {"pad button 21", one({{"type", "joypad_button"}, {"button_index", 21}, {"device", -1}})},
        {"pad button negative", one({{"type", "joypad_button"}, {"button_index", -1}, {"device", -1}})},
        {"pad device -2", one({{"type", "joypad_button"}, {"button_index", 0}, {"device", -2}})},
        {"pad device 16", one({{"type", "joypad_button"}, {"button_index", 0}, {"device", 16}})},
        {"pad device missing", one({{"type", "joypad_button"}, {"button_index", 0}})},
        {"axis 6", one({{"type", "joypad_motion"}, {"axis", 6}, {"axis_value", 1.0}, {"device", -1}})},
        {"axis value 2", one({{"type", "joypad_motion"}, {"axis", 0}, {"axis_value", 2.0}, {"device", -1}})},
        {"axis value 0", one({{"type", "joypad_motion"}, {"axis", 0}, {"axis_value", 0.0}, {"device", -1}})},
        {"axis value a text", one({{"type", "joypad_motion"}, {"axis", 0}, {"axis_value", "+"}, {"device", -1}})},
        // The good first binding must not be half applied.
        {"second binding bad", action(Array{Dictionary{{"type", "key"}, {"keycode", int64_t('T')}},
                                            Dictionary{{"type", "key"}, {"keycode", -5}}})},
    };
    const std::vector<InputEventRef> reload_before = map().get_action_list("reload");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        map().load_defaults();
        log().clear();
        map().from_variant(Dictionary{{"reload", c.entry}, {"no_such_action", good_jump}, {"jump", good_jump}});
        const std::vector<InputEventRef> reload = map().get_action_list("reload");
        ASSERT_EQ(reload.size(), reload_before.size());
        for (size_t i = 0; i < reload.size(); ++i) EXPECT_EQ(reload[i]->as_text(), reload_before[i]->as_text());
        EXPECT_DOUBLE_EQ(map().action_get_deadzone("reload"), 0.5);
        EXPECT_EQ(log().count("reload"), 1);
        EXPECT_EQ(log().count("no_such_action"), 1);
        // The rest still loads.
        EXPECT_TRUE(bound("jump", InputEventKey('F', true)));
        EXPECT_FALSE(bound("jump", InputEventKey(KEY_SHIFT, true)));
        EXPECT_FALSE(map().has_action("no_such_action"));
    }
}

TEST_F(InputMapTest, AMapThatIsNoDictionaryChangesNothing) {
    const std::vector<std::string> before = snapshot();
    for (const Variant& v : {Variant(), Variant("Input_Map"), Variant(Array{1, 2})}) {
        log().clear();
        map().from_variant(v);
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(log().count("输入映射不是字典"), 1);
    }
    log().clear();
    map().from_variant(Dictionary{{7, Dictionary{}}});  // a key that is no name
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(log().count("不存在"), 1);
}

// Rebinding keeps the controller and replaces only keys and mouse buttons
// met before an equal binding.
TEST_F(InputMapTest, RebindingReplacesKeysAndButtonsUpToAnEqualOne) {
    auto pads = [](const char* action) {
        int n = 0;
        for (const InputEventRef& e : map().get_action_list(action))
            n += dynamic_cast<const InputEventKey*>(e.get()) == nullptr &&
                 dynamic_cast<const InputEventMouseButton*>(e.get()) == nullptr;
        return n;
    };
    const int up_pads = pads("ui_up");
    ASSERT_GT(up_pads, 0);

    // Up comes after W: W goes, Up stays, nothing is added.
    EXPECT_FALSE(map().action_rebind("ui_up", std::make_shared<InputEventKey>(KEY_UP, true)));
    EXPECT_FALSE(bound("ui_up", InputEventKey('W', true)));
    EXPECT_TRUE(bound("ui_up", InputEventKey(KEY_UP, true)));
    EXPECT_TRUE(log().contains("移除按键映射："));
    EXPECT_TRUE(log().contains("设置无需更改ui_up"));

    EXPECT_TRUE(map().action_rebind("ui_up", std::make_shared<InputEventMouseButton>(4, true, Vector2{})));
    EXPECT_FALSE(bound("ui_up", InputEventKey(KEY_UP, true)));
    EXPECT_TRUE(bound("ui_up", InputEventMouseButton(4, true, {})));
    EXPECT_EQ(pads("ui_up"), up_pads);
    EXPECT_EQ(int(map().get_action_list("ui_up").size()), up_pads + 1);

    EXPECT_FALSE(map().action_rebind("no_such_action", std::make_shared<InputEventKey>('W', true)));
    EXPECT_TRUE(log().contains("输入动作不存在"));
}

}  // namespace
}  // namespace ff::test
