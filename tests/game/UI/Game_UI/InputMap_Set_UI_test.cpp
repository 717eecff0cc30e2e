// The key page: a click on a line captures the next key or mouse button,
// a binding another action holds is refused, cancel aborts, the defaults
// come back unwritten and Confirm writes "Input_Map"; both copies of the
// page show the bindings confirmed in either.
#include "engine/input/InputMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/UI/PauseMenu.h"
#include "tests/game/UI/Game_UI/Option_Fixture.h"

#include <SDL_gamecontroller.h>

namespace ff::game::test {
namespace {

// Works on one key page at a time through page_. open_menu_page() has to run before line(),
// shown(), wait_text() or click_line(), which use the page without a null check. A test starts a
// capture with click_line(), feeds it a tapped key or button, and then compares what the page
// shows with what bound() finds in the input map itself.
class KeyPageTest : public OptionFixture {
protected:
    InputMap_Set_UI* open_menu_page() {
        page_ = open_keys(open_from_menu());
        return page_;
    }
    // Searches the keyboard list alone, not the controller lines. An action without a line gives
    // null, which shown() and click_line() would dereference, so they take only actions the page
    // lists.
    InputEvent_Line* line(const char* action) {
        for (Node* n : page_->get_node("Keyboard_List")->get_children())
            if (auto* l = dynamic_cast<InputEvent_Line*>(n); l && l->Action_Name == action) return l;
        return nullptr;
    }
    String shown(const char* action) { return line(action)->get_button()->get_text(); }
    String wait_text() { return page_->get_node_as<Label>("Wait_Input/Wait_Label")->get_text(); }
    // Emits the button's signal and pushes no mouse event, so there is no left click that the
    // capture could take for the chosen binding. The frame after it lets the capture begin before
    // a key is tapped.
    void click_line(const char* action) {
        line(action)->get_button()->signal_pressed.emit();
        run_frames(1);
    }
    static bool bound(const char* action, const InputEvent& event) {
        return InputMap::get_singleton().event_is_action(event, action);
    }

    // Borrowed from the scene. The helpers follow it, so pointing it at the pause menu's page
    // makes them read that copy.
    InputMap_Set_UI* page_ = nullptr;
};

// The page's names for the defaults, in the order it shows the lines.
const char* const DEFAULT_NAMES[] = {"W",         "S",          "A",          "D",         "K_Mouse_Left",
                                     "R",         "K_Wheel_Up", "K_Wheel_Down", "K_Mouse_Right", "E",
                                     "Q",         "1",          "Space",      "Shift"};

// The page's defaults are the ones the game starts with, so the defaults
// button never moves a key the player did not move.
TEST_F(KeyPageTest, ThePagesDefaultsAreTheBindingsTheGameStartsWith) {
    // DEFAULT_NAMES has fourteen entries too and is indexed by the position of the action, so one
    // more action would make the other tests read past its end.
    ASSERT_EQ(Global::remappable_actions().size(), 14u);
    // No page is opened in this test: what is compared is the input map as start-up left it.
    for (const Global::Remappable_Action& a : Global::remappable_actions()) {
        SCOPED_TRACE(a.name);
        EXPECT_TRUE(bound(a.name, *Global::binding_event(a.default_code)));
    }
}

TEST_F(KeyPageTest, AKeyAnotherActionHoldsIsRefusedAndCancelLeavesTheOldOne) {
    open_menu_page();
    click_line("jump");
    EXPECT_TRUE(page_->is_waiting());
    EXPECT_EQ(wait_text(), "K_Press_Button");
    // Space belongs to "roll" by default, so "jump" may not have it.
    tap_key(KEY_SPACE);
    EXPECT_EQ(wait_text(), "K_Key_Conflict");
    EXPECT_TRUE(log().contains("按键冲突"));
    EXPECT_TRUE(page_->is_waiting()) << "the capture goes on after a conflict";
    // A refusal has two sides: the holder keeps its key, and the asking action keeps its old one
    // without gaining the new one.
    EXPECT_TRUE(bound("roll", InputEventKey(KEY_SPACE, true)));
    EXPECT_TRUE(bound("jump", InputEventKey(KEY_SHIFT, true)));
    EXPECT_FALSE(bound("jump", InputEventKey(KEY_SPACE, true)));

    // During a capture the cancel key ends it and is not itself taken as a binding.
    tap_key(KEY_ESCAPE);
    EXPECT_FALSE(page_->is_waiting());
    EXPECT_FALSE(page_->get_node_as<CanvasItem>("Wait_Input")->is_visible());
    EXPECT_EQ(shown("jump"), "Shift");
    EXPECT_TRUE(bound("jump", InputEventKey(KEY_SHIFT, true)));
    // Cancel ended the capture only: the options screen is still up.
    EXPECT_TRUE(menu_options()->is_visible());
    EXPECT_TRUE(global().in_UI);
    // An empty id means that nothing holds the input any longer; a capture left in place would
    // keep later keys from the game.
    EXPECT_EQ(global().Input_Capture, ObjectId());

    // The interact key reaches the capture too, and is as taken as any other.
    click_line("jump");
    tap_key('E');
    EXPECT_EQ(wait_text(), "K_Key_Conflict");
    tap_key(KEY_ESCAPE);
}

TEST_F(KeyPageTest, AMouseButtonIsTakenOnceItIsFreeAndTheMiddleButtonIsIgnored) {
    open_menu_page();
    click_line("shoot");
    // The middle button neither binds nor conflicts: the prompt stays as it was and the capture
    // goes on.
    tap_mouse(MOUSE_BUTTON_MIDDLE);
    EXPECT_TRUE(page_->is_waiting());
    EXPECT_EQ(wait_text(), "K_Press_Button");
    // The right button is still held by "use_prop" here, so "shoot" is refused. The same tap
    // succeeds further down, once "use_prop" has moved to F.
    tap_mouse(MOUSE_BUTTON_RIGHT);
    EXPECT_EQ(wait_text(), "K_Key_Conflict");
    tap_key(KEY_ESCAPE);

    click_line("use_prop");
    tap_key('F');
    EXPECT_EQ(shown("use_prop"), "F");
    EXPECT_TRUE(bound("use_prop", InputEventKey('F', true)));
    // The new key replaces the old mouse button; were it merely added, the right button would
    // never become free.
    EXPECT_FALSE(bound("use_prop", InputEventMouseButton(MOUSE_BUTTON_RIGHT, true, {})));
    // The controller's shoulder button stays with it.
    EXPECT_TRUE(bound("use_prop", InputEventJoypadButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true)));

    click_line("shoot");
    tap_mouse(MOUSE_BUTTON_RIGHT);
    EXPECT_FALSE(page_->is_waiting());
    EXPECT_EQ(shown("shoot"), "K_Mouse_Right");
    EXPECT_TRUE(bound("shoot", InputEventMouseButton(MOUSE_BUTTON_RIGHT, true, {})));
    EXPECT_FALSE(bound("shoot", InputEventMouseButton(MOUSE_BUTTON_LEFT, true, {})));
    // The page keeps the choice as the bare button code in a 64-bit integer, the same form the
    // settings hold.
    EXPECT_EQ(page_->Player_InputMap.get("shoot"), Variant(int64_t(MOUSE_BUTTON_RIGHT)));
}

TEST_F(KeyPageTest, TheSameKeyAgainChangesNothingAndControllerLinesTakeNoClicks) {
    open_menu_page();
    click_line("reload");
    tap_key('R');
    EXPECT_TRUE(log().contains("设置无需更改reload"));
    // Two events are the key and the controller's button. Three would mean that R was added a
    // second time, one that the controller's binding was lost.
    EXPECT_EQ(InputMap::get_singleton().get_action_list("reload").size(), 2u);
    EXPECT_TRUE(bound("reload", InputEventJoypadButton(SDL_CONTROLLER_BUTTON_Y, true)));

    auto* pads = page_->get_node("Joypad_List");
    ASSERT_EQ(pads->get_child_count(), 12);
    // The signal is emitted directly, past whatever a disabled button does with real clicks, so
    // the page itself has to turn the press away.
    for (Node* n : pads->get_children()) {
        auto* pad_line = dynamic_cast<InputEvent_Line*>(n);
        ASSERT_NE(pad_line, nullptr);
        EXPECT_TRUE(pad_line->is_Disabled);
        pad_line->get_button()->signal_pressed.emit();
        EXPECT_FALSE(page_->is_waiting()) << pad_line->get_name_label()->get_text();
    }
    // The fourth line stands for the names of the controller buttons. The unchecked cast is sound
    // because the loop above has asserted the type of each child.
    EXPECT_EQ(static_cast<InputEvent_Line*>(pads->get_child(3))->get_button()->get_text(), "K_Pad_Triangle");
}

TEST_F(KeyPageTest, DefaultsComeBackUnwrittenAndConfirmThenWritesThem) {
    open_menu_page();
    // The order matters: "roll" has to leave Space for K before "jump" can take Space, or the page
    // would refuse it as a conflict.
    const std::pair<const char*, int64_t> changes[] = {{"roll", 'K'}, {"jump", KEY_SPACE}, {"ui_up", KEY_UP}, {"backpack", 'B'}};
    for (const auto& [action, key] : changes) {
        click_line(action);
        tap_key(key);
    }
    EXPECT_EQ(shown("jump"), "Space");
    // On this page Cancel_Button restores the defaults and keeps the page open.
    page_->get_node_as<Button_Normal>("Cancel_Button")->joypad_pressed();
    run_frames(BUTTON_FRAMES);
    EXPECT_TRUE(page_->is_visible()) << "the defaults do not leave the page";
    // The restored keys are already in force, but the settings file is written by Confirm alone.
    EXPECT_FALSE(std::filesystem::exists(setting_file()));
    size_t i = 0;
    // Going back crosses over: Space returns to "roll" while "jump" holds it. Checking the shown
    // name and the input map for all the actions would catch one that lost its key on the way.
    for (const Global::Remappable_Action& a : Global::remappable_actions()) {
        SCOPED_TRACE(a.name);
        EXPECT_EQ(shown(a.name), DEFAULT_NAMES[i++]);
        EXPECT_TRUE(bound(a.name, *Global::binding_event(a.default_code)));
    }
    // The default being back is not enough; the changed key must also have left its action.
    EXPECT_FALSE(bound("roll", InputEventKey('K', true)));
    EXPECT_FALSE(bound("jump", InputEventKey(KEY_SPACE, true)));

    press(page_->get_node_as<Button_Normal>("Confirm_Button"));
    EXPECT_FALSE(page_->is_visible());
    EXPECT_TRUE(menu_options()->get_node_as<CanvasItem>("Panel/Setting_List")->is_visible());
    // The whole map is written, even though it equals the defaults at this point.
    EXPECT_EQ(saved().get("Input_Map"), Variant(InputMap_Set_UI::default_input_map()));
}

TEST_F(KeyPageTest, EachCopyBuildsOnceAndTheSecondShowsTheFirstsConfirmedKeys) {
    open_menu_page();
    // An id is compared, not an address, since a line built anew could land at the address of a
    // deleted one.
    const ObjectId first_line = line("reload")->get_instance_id();
    click_line("reload");
    tap_key('F');
    press(page_->get_node_as<Button_Normal>("Confirm_Button"));
    // Opens the page again from the same options screen, so page_ still points at the copy that
    // was confirmed.
    open_keys(menu_options());
    EXPECT_EQ(line("reload")->get_instance_id(), first_line) << "the lines are built once";

    auto* pause_menu = global().UI->get_node_as<PauseMenu>("PauseMenu");
    pause_menu->open_option();
    // From here the helpers read the pause menu's copy, which saw none of the taps and has to
    // learn of F from the confirmed bindings.
    page_ = open_keys(pause_options());
    EXPECT_EQ(shown("reload"), "F");
    EXPECT_EQ(shown("shoot"), "K_Mouse_Left");
    EXPECT_TRUE(log().contains("加载玩家自定义按键"));
}

class SavedKeyPage : public KeyPageTest {
protected:
    // The file has to be there before start-up reads the settings; written later, the saved key
    // would not reach the input map. 70 is the code of 'F', and "reload" is the one action saved,
    // so the rest must fall back to their defaults.
    void before_singletons() override { write_setting(setting_file(), R"({"Input_Map": {"reload": 70}})"); }
};

TEST_F(SavedKeyPage, ASavedReloadShowsFAndTheDefaultsElsewhere) {
    open_menu_page();
    size_t i = 0;
    for (const Global::Remappable_Action& a : Global::remappable_actions()) {
        SCOPED_TRACE(a.name);
        // "reload" stands at index 5, where the default is "R". The index advances for it as well,
        // so the names after it stay in step.
        const String expected = String(a.name) == "reload" ? "F" : DEFAULT_NAMES[i];
        ++i;
        EXPECT_EQ(shown(a.name), expected);
    }
    EXPECT_EQ(page_->Player_InputMap.get("reload"), Variant(int64_t(70)));
    EXPECT_TRUE(bound("reload", InputEventKey('F', true)));
    // The single removal is the default key of "reload" giving way at start-up. A second one would
    // mean that opening the page applied the saved bindings again.
    EXPECT_EQ(log().count("移除按键映射"), 1) << "the page applies nothing Global applied at start-up";
}

}  // namespace
}  // namespace ff::game::test
