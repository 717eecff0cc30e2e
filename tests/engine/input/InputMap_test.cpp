// The engine's default bindings, and the action map through its plain-value form:
// what a settings file holds must come back exactly, and a bad entry must
// cost only its own action.
#include "engine/input/InputMap.h"
#include "engine/input/Keys.h"
#include "engine/io/VariantJson.h"
#include "tests/engine/input/TestActions.h"
#include "tests/support/Headless.h"

#include <SDL_gamecontroller.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace ff::test {
namespace {

// The tests in this process share this one map, so whatever a test binds stays until
// load_test_actions runs again. Tests that need a map of their own build a local InputMap or start
// a new process.
InputMap& map() { return InputMap::get_singleton(); }

class InputMapTest : public Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        // Base setup runs first, then the bindings are reloaded, so a test does not inherit an
        // earlier test's rebinding.
        load_test_actions(map());
    }
};

bool bound(const char* action, const InputEvent& e) { return map().action_has_event(action, e); }

// A fresh process starts with the engine's own actions and nothing else: a
// game adds its actions itself.
TEST(InputMapStart, TheFirstUseHoldsTheEngineDefaults) {
    // The threadsafe style starts the test binary anew for the child process instead of only
    // forking. A forked child would inherit a singleton that earlier tests may already have
    // filled, and the check below needs its first use.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The vectors are compared element by element, so the order of get_actions counts as well as
    // the names.
    const std::vector<std::string> engine_actions = {"ui_up",    "ui_down",   "ui_left",
                                                     "ui_right", "ui_accept", "ui_cancel"};
    // The statement runs in the child, whose verdict comes back only as an exit code: 0 when both
    // checks hold, 1 otherwise.
    EXPECT_EXIT(
        {
            const InputMap& fresh = InputMap::get_singleton();
            const bool ok = fresh.get_actions() == engine_actions &&
                            fresh.action_has_event("ui_right", InputEventKey('D', false));
            std::exit(ok ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// What the engine's widgets answer to: keys and the left stick move, Enter
// confirms, Escape cancels. No pad button: which face button confirms is a
// game's convention.
TEST_F(InputMapTest, TheEngineDefaultsBindKeysAndTheLeftStick) {
    // A local map is used because the fixture has put the test actions into the shared one.
    InputMap engine;
    engine.load_defaults();
    struct Row {
        const char* action;
        std::vector<int64_t> keys;
        // SDL numbers its axes from 0, so -1 is free to mean that the action has no stick binding.
        int axis;  // -1: none
        double side, deadzone;
    };
    // Keys stand in the order they are bound, since the loop below compares them by position. The
    // stick binding is counted after them.
    const Row rows[] = {
        {"ui_up", {'W', KEY_UP}, SDL_CONTROLLER_AXIS_LEFTY, -1, 0.2},
        {"ui_down", {'S', KEY_DOWN}, SDL_CONTROLLER_AXIS_LEFTY, 1, 0.2},
        {"ui_left", {'A', KEY_LEFT}, SDL_CONTROLLER_AXIS_LEFTX, -1, 0.2},
        {"ui_right", {'D', KEY_RIGHT}, SDL_CONTROLLER_AXIS_LEFTX, 1, 0.2},
        {"ui_accept", {KEY_ENTER, KEY_KP_ENTER}, -1, 0, 0.5},
        {"ui_cancel", {KEY_ESCAPE}, -1, 0, 0.5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.action);
        const std::vector<InputEventRef> events = engine.get_action_list(r.action);
        // The comparison adds 1 when there is an axis: ui_up expects 2 + 1 = 3 events, ui_accept 2
        // + 0 = 2. It is an ASSERT because the loop below indexes events and would read past the
        // end of a shorter list.
        ASSERT_EQ(events.size(), r.keys.size() + (r.axis >= 0));
        for (size_t i = 0; i < r.keys.size(); ++i)
            EXPECT_EQ(events[i]->as_text(), InputEventKey(r.keys[i], true).as_text());
        // The side carries the sign of the stick direction, so ui_up asks for -1 and ui_down for 1
        // on the same axis.
        if (r.axis >= 0) {
            EXPECT_TRUE(
                engine.action_has_event(r.action, InputEventJoypadMotion(r.axis, r.side, DEVICE_ALL)));
        }
        EXPECT_DOUBLE_EQ(engine.action_get_deadzone(r.action), r.deadzone);
    }
    // The callback runs for a match, so a single call is already a failure and a pass means it was
    // never called.
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
        engine.for_each_match(InputEventJoypadButton(b, true, 0),
                              [&](const std::string& action, bool, double, double) {
                                  ADD_FAILURE() << "pad button " << b << " is bound to " << action;
                              });
}

// The bindings of every action as comparable text, in order.
std::vector<std::string> snapshot() {
    std::vector<std::string> out;
    for (const std::string& a : map().get_actions()) {
        // std::to_string writes six decimals, so a dead zone of 0.35 reads "0.350000" here.
        std::string line = a + " " + std::to_string(map().action_get_deadzone(a));
        for (const InputEventRef& e : map().get_action_list(a)) {
            // typeid on a reference to a polymorphic object names the class of the object itself.
            // Asked about the shared pointer, it would give the same name for a key and a pad
            // button.
            const InputEvent& binding = *e;
            // Class and device stand next to the text, so a binding that returns as another kind
            // of event, or for another pad, changes the line.
            line += " | " + std::string(typeid(binding).name()) + " " + binding.as_text() + " d" +
                    std::to_string(binding.get_device());
        }
        out.push_back(line);
    }
    return out;
}

TEST_F(InputMapTest, RebindingsComeBackExactlyThroughJsonText) {
    map().action_erase_events("hop");
    map().action_add_event("hop", std::make_shared<InputEventKey>('F', false));
    // Device 2 here and device 1 below are specific pads, so a device number lost on the way would
    // show in the snapshot.
    map().action_add_event("hop", std::make_shared<InputEventJoypadButton>(SDL_CONTROLLER_BUTTON_A, false, 2));
    map().action_erase_events("fire");
    map().action_add_event("fire", std::make_shared<InputEventMouseButton>(MOUSE_BUTTON_XBUTTON1, false, Vector2()));
    // A strength of -0.75 rather than a full -1 shows whether the value itself is kept, not merely
    // its sign.
    map().action_add_event("fire", std::make_shared<InputEventJoypadMotion>(SDL_CONTROLLER_AXIS_LEFTY, -0.75, 1));
    // Both halves of one axis are two bindings, not one.
    map().action_add_event("fire", std::make_shared<InputEventJoypadMotion>(SDL_CONTROLLER_AXIS_LEFTY, 1.0, 1));
    ASSERT_EQ(map().get_action_list("fire").size(), 3u);
    map().action_set_deadzone("look_up", 0.35);
    const std::vector<std::string> before = snapshot();

    // Going through JSON text, and not just through the Variant, also covers number types, which
    // must still be accepted after parsing.
    const Result<std::string> text = variant_to_json(map().to_variant());
    ASSERT_TRUE(text.ok());
    // Reloading wipes the rebindings. The ASSERT_NE after it proves that the map really differs,
    // since otherwise the last comparison would pass even if from_variant did nothing.
    load_test_actions(map());
    ASSERT_NE(snapshot(), before);
    const Result<Variant> back = variant_from_json(text.value, "test");
    ASSERT_TRUE(back.ok());
    map().from_variant(back.value);

    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(log().lines().empty());
}

TEST_F(InputMapTest, ABadEntryCostsOnlyItsOwnAction) {
    // A valid entry, used below both for a known action and for an unknown one.
    const Dictionary good_jump{
        {"deadzone", 0.5}, {"events", Array{Dictionary{{"type", "key"}, {"keycode", int64_t('F')}}}}};
    // The default dead zone is a valid one, so in the event cases the event is the sole reason for
    // refusal.
    const auto action = [](Array events, Variant deadzone = 0.5) {
        return Dictionary{{"deadzone", deadzone}, {"events", events}};
    };
    const auto one = [&](Dictionary event) { return action(Array{event}); };
    struct Case {
        const char* what;
        Variant entry;
    };
    // An entry carries one flaw, often just past a limit: SDL's controller axes run from 0 to 5,
    // so 6 is the first bad one. Letters use their upper-case code, 82 for R, which makes 114 (r)
    // unknown, and 82.0 has the right value but the wrong type.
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
    // The reference list is taken while the fixture's bindings are untouched. Later lists are
    // compared by text, so a reload may create new event objects.
    const std::vector<InputEventRef> reload_before = map().get_action_list("tap");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reload undoes the "hop" entry that the previous case applied. The log is cleared
        // after it, so the counts below cover from_variant alone.
        load_test_actions(map());
        log().clear();
        map().from_variant(Dictionary{{"tap", c.entry}, {"no_such_action", good_jump}, {"hop", good_jump}});
        const std::vector<InputEventRef> reload = map().get_action_list("tap");
        ASSERT_EQ(reload.size(), reload_before.size());
        for (size_t i = 0; i < reload.size(); ++i) EXPECT_EQ(reload[i]->as_text(), reload_before[i]->as_text());
        EXPECT_DOUBLE_EQ(map().action_get_deadzone("tap"), 0.5);
        // One line per refused entry. The spaces around the name keep longer words that contain it
        // from counting.
        EXPECT_EQ(log().count(" tap "), 1);
        EXPECT_EQ(log().count("no_such_action"), 1);
        // The rest still loads.
        EXPECT_TRUE(bound("hop", InputEventKey('F', true)));
        // The loaded events replace the action's old list instead of joining it, so Shift no
        // longer triggers "hop".
        EXPECT_FALSE(bound("hop", InputEventKey(KEY_SHIFT, true)));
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
    // The integer key is reported like an unknown action name, and the map stays as it was.
    map().from_variant(Dictionary{{7, Dictionary{}}});  // a key that is no name
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(log().count("不存在"), 1);
}

// Rebinding keeps the controller and replaces only keys and mouse buttons
// met before an equal binding.
TEST_F(InputMapTest, RebindingReplacesKeysAndButtonsUpToAnEqualOne) {
    // Counts the bindings that are neither a key nor a mouse button, which are the ones a rebind
    // must leave alone.
    auto pads = [](const char* action) {
        int n = 0;
        for (const InputEventRef& e : map().get_action_list(action))
            n += dynamic_cast<const InputEventKey*>(e.get()) == nullptr &&
                 dynamic_cast<const InputEventMouseButton*>(e.get()) == nullptr;
        return n;
    };
    const int up_pads = pads("ui_up");
    // Without at least one pad binding, the later check that their number is unchanged would prove
    // nothing.
    ASSERT_GT(up_pads, 0);

    // Up comes after W: W goes, Up stays, nothing is added.
    EXPECT_FALSE(map().action_rebind("ui_up", std::make_shared<InputEventKey>(KEY_UP, true)));
    EXPECT_FALSE(bound("ui_up", InputEventKey('W', true)));
    EXPECT_TRUE(bound("ui_up", InputEventKey(KEY_UP, true)));
    EXPECT_TRUE(log().contains("移除按键映射："));
    EXPECT_TRUE(log().contains("设置无需更改ui_up"));

    // This button is not bound yet, so no equal binding stops the walk: the remaining key goes,
    // the button is added and the call returns true. The list then holds the pad bindings plus
    // one.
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
