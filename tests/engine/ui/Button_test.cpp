/*
 * Drives buttons, a check box and a texture button with mouse, key and action input, then checks
 * the signals they emit and the state they are left in. The fixture puts one button under the
 * root, and watch() ties a widget's signals to counters and a list of toggle values held by the
 * fixture. A test sends a press and a release and compares those totals. Nothing resets them
 * between steps unless the test does, so later expectations include earlier clicks and those on
 * other watched widgets.
 */
#include "engine/ui/Button.h"

#include "engine/input/InputMap.h"
#include "engine/render/SolidTexture.h"
#include "engine/ui/CheckBox.h"
#include "engine/input/Keys.h"
#include "engine/ui/TextureButton.h"
#include "tests/engine/ui/WidgetInput.h"

#include <memory>
#include <vector>

namespace ff {
namespace {

class ButtonTest : public test::WidgetTest {
protected:
    Button* button = nullptr;
    int pressed = 0, down = 0, up = 0;
    std::vector<bool> toggles;

    void SetUp() override {
        WidgetTest::SetUp();
        button = root()->add_new<Button>("Button");
        button->set_rect(Rect2(100, 100, 200, 50));
        watch(*button);
        run_frames(1);
    }
    void watch(BaseButton& b) {
        b.signal_pressed.connect([this] { ++pressed; });
        b.signal_button_down.connect([this] { ++down; });
        b.signal_button_up.connect([this] { ++up; });
        b.signal_toggled.connect([this](bool on) { toggles.push_back(on); });
    }
};

// The button covers x 100 to 300 and y 100 to 150, so the first point lies on it and the second
// well off it.
constexpr Vector2 INSIDE{150, 120}, OUTSIDE{500, 400};

TEST_F(ButtonTest, PressedOnReleaseOverTheButtonOnly) {
    // The right and bottom edges are exclusive. With 100 + 200 = 300 and 100 + 50 = 150, (299,
    // 149) still counts as on the button and (300, 150) does not.
    struct Case {
        const char* name;
        std::vector<Vector2> moves;  // while held
        Vector2 release_at;
        int pressed;
    } cases[] = {
        {"still", {}, INSIDE, 1},
        {"released outside", {}, OUTSIDE, 0},
        {"dragged out", {OUTSIDE}, OUTSIDE, 0},
        {"dragged out and back", {OUTSIDE, {110, 110}}, {110, 110}, 1},
        {"released on the far edge", {}, {299, 149}, 1},
        {"released just past it", {}, {300, 150}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one button, so the counters start again from zero for each.
        pressed = down = up = 0;
        press(*button, INSIDE);
        EXPECT_EQ(down, 1);
        EXPECT_EQ(pressed, 0);
        EXPECT_TRUE(button->is_pressing());
        for (Vector2 m : c.moves) move(*button, m);
        release(*button, c.release_at);
        // The up signal follows the release wherever it lands; only pressed depends on the
        // position.
        EXPECT_EQ(up, 1);
        EXPECT_EQ(pressed, c.pressed);
        EXPECT_FALSE(button->is_pressing());
    }
}

TEST_F(ButtonTest, PressModeActsOnThePressAndOtherButtonsDoNothing) {
    button->set_action_mode(BaseButton::ACTION_MODE_BUTTON_PRESS);
    press(*button, INSIDE);
    EXPECT_EQ(pressed, 1);
    release(*button, OUTSIDE);
    // The press has already been counted, so the release adds nothing, here even off the button.
    EXPECT_EQ(pressed, 1);

    pointer(*button, InputEventMouseButton(MOUSE_BUTTON_RIGHT, true, {}), INSIDE);
    pointer(*button, InputEventMouseButton(MOUSE_BUTTON_RIGHT, false, {}), INSIDE);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(down, 1);
    // A release with no press before it (the press went elsewhere).
    release(*button, INSIDE);
    // This one comes from the first left release. Neither the right button nor the stray release
    // adds to it.
    EXPECT_EQ(up, 1);
}

TEST_F(ButtonTest, ToggleModeFlipsOnEachPress) {
    button->set_toggle_mode(true);
    click(*button, INSIDE);
    EXPECT_TRUE(button->is_pressed());
    click(*button, INSIDE);
    EXPECT_FALSE(button->is_pressed());
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
    EXPECT_EQ(pressed, 2);

    button->set_pressed(true);  // from code: toggled, not pressed
    // Setting the state it already has emits nothing, so the list gains one true from these two
    // calls, not two.
    button->set_pressed(true);
    EXPECT_EQ(toggles, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(button->get_draw_mode(), BaseButton::DRAW_PRESSED);
}

TEST_F(ButtonTest, DisabledTakesNoPressesAndDropsTheOneHeld) {
    button->set_disabled(true);
    click(*button, INSIDE);
    action("ui_accept", true);
    EXPECT_EQ(pressed + down + up, 0);
    EXPECT_EQ(button->get_draw_mode(), BaseButton::DRAW_DISABLED);

    button->set_disabled(false);
    press(*button, INSIDE);
    // Disabling drops the held press, and enabling again does not bring it back: the release below
    // yields neither up nor pressed.
    button->set_disabled(true);
    button->set_disabled(false);
    release(*button, INSIDE);
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(up, 0);
    click(*button, INSIDE);
    EXPECT_EQ(pressed, 1);
}

TEST_F(ButtonTest, UiAcceptPressesTheFocusedButton) {
    // The map is a singleton that other tests can reach too, so the action added here is erased at
    // the end.
    InputMap& map = InputMap::get_singleton();
    map.add_action("ui_accept");
    map.action_add_event("ui_accept", std::make_shared<InputEventKey>(KEY_ENTER, true));
    button->grab_focus();
    ASSERT_TRUE(button->has_focus());

    action("ui_accept", true);
    EXPECT_EQ(down, 1);
    EXPECT_TRUE(button->is_pressing());
    action("ui_accept", false);
    EXPECT_EQ(pressed, 1);

    key(KEY_ENTER);  // Enter, through the map
    // The echo must not count as a new press: down goes from 1 to 2 over this key stroke, not to
    // 3.
    focused(InputEventKey(KEY_ENTER, true, true));  // its echo
    focused(InputEventKey(KEY_ENTER, false));
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(down, 2);

    // Focus lost while the key is held: the release that follows goes elsewhere.
    action("ui_accept", true);
    button->release_focus();
    EXPECT_FALSE(button->is_pressing());
    map.erase_action("ui_accept");
}

TEST_F(ButtonTest, APressedSlotMayFreeTheButton) {
    button->set_toggle_mode(true);
    // The button dies inside its own toggled emission, and click() still has to finish. The slot
    // from SetUp was connected earlier and records the one toggle.
    button->signal_toggled.connect([this](bool) { button->free(); });
    click(*button, INSIDE);
    EXPECT_EQ(toggles.size(), 1u);
    EXPECT_EQ(pressed, 0);  // gone before it could emit pressed
    EXPECT_EQ(root()->get_child_count(), 0);
}

TEST_F(ButtonTest, HidingLetsGoOfAPress) {
    press(*button, INSIDE);
    button->hide();
    button->show();
    release(*button, INSIDE);
    EXPECT_EQ(pressed, 0);
}

TEST_F(ButtonTest, TextIsAKeyAndSizesTheButton) {
    use_table("keys,zh,en\nK_Save,保存,Save the game now\n");
    button->set_text("K_Save");
    EXPECT_EQ(button->get_shown_text(), "保存");
    // Kept to compare with the longer English text, which must raise the minimum width once the
    // locale changes.
    const double zh = button->get_minimum_size().x;
    set_locale("en");
    EXPECT_EQ(button->get_shown_text(), "Save the game now");
    EXPECT_GT(button->get_minimum_size().x, zh);
    EXPECT_GE(button->get_size().x, button->get_minimum_size().x);
}

TEST_F(ButtonTest, CheckBoxTogglesAndDrawsItsMark) {
    auto* box = root()->add_new<CheckBox>("Check");
    box->set_position({400, 300});
    watch(*box);
    run_frames(1);
    // Only the position was set, so the point is worked out from the size the box took: 8 pixels
    // in from the left, halfway down.
    const Vector2 at = box->get_position() + Vector2(8, box->get_size().y / 2);
    click(*box, at);
    EXPECT_TRUE(box->is_pressed());
    EXPECT_EQ(toggles, std::vector<bool>{true});
    click(*box, at);
    EXPECT_FALSE(box->is_pressed());
}

class TextureButtonTest : public ButtonTest {};

TEST_F(TextureButtonTest, PicturesFollowTheStateAndTheMaskLimitsPresses) {
    auto pic = [](int r, int g, int b) { return make_solid_texture(40, 40, Color::from_rgba8(r, g, b), "pic"); };
    auto* tb = root()->add_new<TextureButton>("TB");
    tb->set_position({600, 100});
    const TextureRef normal = pic(10, 10, 10), pressed_pic = pic(200, 0, 0), disabled = pic(0, 0, 200);
    tb->set_normal_texture(normal);
    tb->set_pressed_texture(pressed_pic);
    tb->set_disabled_texture(disabled);
    watch(*tb);
    run_frames(1);
    EXPECT_EQ(tb->get_size(), Vector2(40, 40));
    EXPECT_EQ(tb->current_texture(), normal);
    press(*tb, {610, 110});
    EXPECT_EQ(tb->current_texture(), pressed_pic);
    release(*tb, {610, 110});
    EXPECT_EQ(pressed, 1);
    tb->set_disabled(true);
    EXPECT_EQ(tb->current_texture(), disabled);
    tb->set_disabled(false);

    // Only the left half of the mask is opaque.
    tb->set_click_mask(make_two_tone_texture(20, 20, Color(1, 1, 1), Color(0, 0, 0, 0), "mask"));
    // Points are local to the button. It is 40 x 40 and the mask 20 x 20, so (5, 30) hits only if
    // the mask is stretched over the button; x 30 then falls in the transparent half.
    EXPECT_TRUE(tb->has_point({5, 30}));
    EXPECT_FALSE(tb->has_point({30, 5}));
    press(*tb, {605, 110});
    release(*tb, {630, 110});  // let go over the transparent half
    // Still the one press from before the mask was set: x 630 is local x 30, which the mask
    // rejects.
    EXPECT_EQ(pressed, 1);
}

}  // namespace
}  // namespace ff
