// The drop-down through the real tree: a press opens the list under the
// button, a click or the ui actions pick a choice, cancel closes it without
// one, and hiding the screen closes an open list.
#include "engine/render/CanvasLayer.h"
#include "engine/ui/OptionButton.h"
#include "engine/ui/Popup.h"
#include "tests/support/Headless.h"

#include <vector>

namespace ff::test {
namespace {

// Puts a button with three choices on a screen of its own, so that a test can hide the screen
// without touching the button. The list of picks holds only what the signal announced, which tells
// a player's choice from a change made by code.
class OptionButtonTest : public Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        screen = root()->add_new<CanvasLayer>("Ui", 1)->add_new<Control>("Screen");
        screen->set_rect(Rect2(0, 0, 1280, 720));
        choose = screen->add_new<OptionButton>("Language");
        choose->set_rect(Rect2(100, 100, 200, 40));
        for (const char* key : {"K_A", "K_B", "K_C"}) choose->add_item(key);
        choose->signal_item_selected.connect([this](int i) { picked.push_back(i); });
        run_frames(1);
    }
    // Press and release go in together, then one frame runs, so whatever the click opened is there
    // before the caller looks for a row.
    void click(Vector2 at) {
        tree().push_input(std::make_shared<InputEventMouseButton>(MOUSE_BUTTON_LEFT, true, at));
        tree().push_input(std::make_shared<InputEventMouseButton>(MOUSE_BUTTON_LEFT, false, at));
        run_frames(1);
    }
    void action(const char* name) {
        tree().push_input(std::make_shared<InputEventAction>(name, true));
        tree().push_input(std::make_shared<InputEventAction>(name, false));
        run_frames(1);
    }
    Vector2 centre(Control* c) const { return c->get_global_rect().get_center(); }

    Control* screen = nullptr;
    OptionButton* choose = nullptr;
    std::vector<int> picked;
};

TEST_F(OptionButtonTest, AClickOnAChoiceInTheOpenListPicksItAndCloses) {
    // Nothing was selected by hand: the first item added becomes the choice.
    EXPECT_EQ(choose->get_selected(), 0);
    EXPECT_EQ(choose->get_text(), "K_A");
    click(centre(choose));
    ASSERT_TRUE(choose->is_list_open());
    // The list hangs right under the button, one row a choice.
    EXPECT_EQ(choose->get_item_button(0)->get_global_rect().position, Vector2(100, 140));
    click(centre(choose->get_item_button(2)));
    EXPECT_FALSE(choose->is_list_open());
    EXPECT_EQ(picked, std::vector<int>{2});
    EXPECT_EQ(choose->get_text(), "K_C");
}

// The open list starts its focus on choice 1, so one step down and an accept pick 2. The second
// opening moves up and cancels, which must leave both the choice and the record of picks as they
// were.
TEST_F(OptionButtonTest, TheUiActionsWalkTheListFromTheShownChoiceAndCancelPicksNothing) {
    choose->select(1);
    EXPECT_TRUE(picked.empty()) << "select is silent";
    choose->grab_focus();
    action("ui_accept");
    ASSERT_TRUE(choose->is_list_open());
    EXPECT_TRUE(choose->get_item_button(1)->has_focus());
    action("ui_down");
    action("ui_accept");
    EXPECT_EQ(picked, std::vector<int>{2});
    EXPECT_TRUE(choose->has_focus()) << "the focus comes back to the button";

    action("ui_accept");
    action("ui_up");
    action("ui_cancel");
    EXPECT_FALSE(choose->is_list_open());
    EXPECT_EQ(picked, std::vector<int>{2});
    EXPECT_EQ(choose->get_selected(), 2);
    EXPECT_TRUE(choose->has_focus());
}

TEST_F(OptionButtonTest, HidingTheScreenClosesTheListAndBadIndexesChangeNothing) {
    click(centre(choose));
    ASSERT_TRUE(choose->is_list_open());
    screen->hide();
    // A frame passes while the screen is hidden, so the check after it is shown again also proves
    // that showing does not reopen the list.
    run_frames(1);
    screen->show();
    run_frames(1);
    EXPECT_FALSE(choose->is_list_open());

    // The valid indexes are 0 to 2; these are the nearest ones outside on each side.
    for (int bad : {-1, 3}) choose->select(bad);
    EXPECT_EQ(choose->get_selected(), 0);
    choose->clear();
    EXPECT_EQ(choose->get_selected(), -1);
    click(centre(choose));
    EXPECT_FALSE(choose->is_list_open()) << "an empty list does not open";
    // After a clear the selection is -1, and the first item added is chosen again, as in a new
    // button.
    choose->add_item("K_D");
    EXPECT_EQ(choose->get_item_count(), 1);
    EXPECT_EQ(choose->get_text(), "K_D");
}

}  // namespace
}  // namespace ff::test
