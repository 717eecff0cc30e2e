// Keyboard and pad focus through the real tree: the ui actions move focus
// over a 3x3 grid, set neighbours win, hidden controls are skipped, the
// focused control hears the events first, and losing sight loses focus.
#include "engine/render/CanvasLayer.h"
#include "engine/ui/Gui.h"
#include "tests/support/Headless.h"
#include "tests/engine/ui/UiProbe.h"

#include <string>

namespace ff::test {
namespace {

class FocusTest : public Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        auto* layer = root()->add_new<CanvasLayer>("Menu", 1);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                const std::string name = "B" + std::to_string(row) + std::to_string(col);
                Probe* p = layer->add_new<Probe>(name, name, Rect2(100 + col * 150, 100 + row * 80, 120, 50));
                p->set_focus_mode(Control::FOCUS_ALL);
                grid[row][col] = p;
            }
    }
    void press(const char* action) {
        tree().push_input(std::make_shared<InputEventAction>(action, true));
        tree().push_input(std::make_shared<InputEventAction>(action, false));
        run_frames(1);
    }
    Control* focused() { return Gui::get(tree()).get_focus_owner(); }

    Probe* grid[3][3] = {};
};

TEST_F(FocusTest, UiActionsWalkTheGrid) {
    grid[1][1]->grab_focus();
    EXPECT_TRUE(grid[1][1]->has_focus());
    EXPECT_EQ(grid[1][1]->focus_in, 1);
    struct Step {
        const char* action;
        int row, col;
    };
    const Step steps[] = {
        {"ui_up", 0, 1},    {"ui_up", 0, 1},  // nothing above: stays
        {"ui_left", 0, 0},  {"ui_down", 1, 0}, {"ui_down", 2, 0},       {"ui_right", 2, 1},
        {"ui_right", 2, 2}, {"ui_up", 1, 2},   {"ui_focus_next", 2, 0}, {"ui_focus_prev", 1, 2},
    };
    for (const Step& s : steps) {
        press(s.action);
        EXPECT_EQ(focused(), grid[s.row][s.col]) << s.action << " to " << s.row << s.col;
    }
    EXPECT_EQ(grid[1][1]->focus_out, 1);
}

TEST_F(FocusTest, SetNeighboursOverrideAndHiddenControlsAreSkipped) {
    grid[0][0]->set_focus_neighbour(SIDE_RIGHT, "../B22");
    grid[0][0]->grab_focus();
    press("ui_right");
    EXPECT_EQ(focused(), grid[2][2]);
    // A neighbour that is hidden falls back to the nearest control that way.
    grid[2][2]->set_focus_neighbour(SIDE_LEFT, "../B20");
    grid[2][0]->hide();
    grid[2][1]->hide();
    press("ui_left");
    EXPECT_EQ(focused(), grid[1][1]);  // the nearest visible one leftwards
    // A path to nothing is logged, and the fallback still works.
    grid[1][1]->set_focus_neighbour(SIDE_TOP, "../Missing");
    press("ui_up");
    EXPECT_EQ(focused(), grid[0][1]);
    EXPECT_TRUE(log().contains("焦点邻居不存在"));
    // Tree order skips the hidden too.
    grid[2][0]->show();
    grid[1][2]->hide();
    grid[1][1]->grab_focus();
    press("ui_focus_next");
    EXPECT_EQ(focused(), grid[2][0]);
    // Not focusable by keys: skipped by moves.
    grid[1][0]->set_focus_mode(Control::FOCUS_CLICK);
    press("ui_up");
    EXPECT_EQ(focused(), grid[0][0]);
}

TEST_F(FocusTest, TheFocusedControlHearsEventsFirstAndLosesFocusOutOfSight) {
    Probe* b = grid[1][1];
    b->grab_focus();
    b->accept = true;
    press("ui_accept");
    press("ui_right");  // taken by the control: focus stays
    EXPECT_EQ(focused(), b);
    ASSERT_EQ(b->got.size(), 4u);
    EXPECT_EQ(b->got[0].what, "ui_accept+");
    EXPECT_EQ(b->got[1].what, "ui_accept-");
    EXPECT_TRUE(grid[0][0]->got.empty());

    b->hide();
    EXPECT_EQ(focused(), nullptr);
    EXPECT_EQ(b->focus_out, 1);
    b->grab_focus();  // hidden: refused
    EXPECT_EQ(focused(), nullptr);
    grid[1][0]->grab_focus();
    grid[1][0]->get_parent()->remove_child(grid[1][0]);
    EXPECT_EQ(focused(), nullptr);
    delete grid[1][0];
    // A click gives focus to a control that takes it by mouse.
    grid[0][2]->set_focus_mode(Control::FOCUS_CLICK);
    tree().push_input(std::make_shared<InputEventMouseButton>(MOUSE_BUTTON_LEFT, true, Vector2(410, 110)));
    run_frames(1);
    EXPECT_EQ(focused(), grid[0][2]);
}

TEST_F(FocusTest, WhilePausedOnlyControlsThatProcessHearAndTakeFocus) {
    // A pause menu over the grid: the grid stops, the menu runs.
    auto* menu_layer = root()->add_new<CanvasLayer>("Pause", 5);
    menu_layer->set_pause_mode(Node::PAUSE_MODE_PROCESS);
    Probe* resume = menu_layer->add_new<Probe>("Resume", "Resume", Rect2(700, 100, 120, 50));
    resume->set_focus_mode(Control::FOCUS_ALL);
    tree().set_pause(true);
    resume->grab_focus();
    press("ui_left");  // the grid is paused: nowhere to go
    EXPECT_EQ(focused(), resume);
    EXPECT_EQ(resume->got.size(), 2u);
    tree().push_input(std::make_shared<InputEventMouseButton>(MOUSE_BUTTON_LEFT, true, Vector2(110, 110)));
    run_frames(1);
    EXPECT_TRUE(grid[0][0]->got.empty());
    EXPECT_EQ(focused(), resume);  // a paused control takes no focus by click either
    tree().set_pause(false);
    press("ui_left");
    EXPECT_EQ(focused(), grid[0][2]);
}

}  // namespace
}  // namespace ff::test
