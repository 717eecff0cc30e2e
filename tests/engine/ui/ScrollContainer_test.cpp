// A scrolling list of rows: the wheel, a dragging finger and the scroll bar
// move it within its ends, a focused row is brought into view, and the
// content is clipped to the container.
#include "engine/input/InputEvent.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollContainer.h"
#include "tests/support/Headless.h"

#include <vector>

namespace ff::test {
namespace {

// Hands events over as the Gui does: positions in the control's own pixels.
struct Scroll : ScrollContainer {
    using ScrollContainer::_gui_input;
};
struct Bar : VScrollBar {
    using VScrollBar::_gui_input;
};

class ScrollList : public Headless {
protected:
    static constexpr int ROWS = 10;
    static constexpr double ROW = 40;

    void SetUp() override {
        Headless::SetUp();
        scroll = root()->add_new<Scroll>("List");
        scroll->set_rect(Rect2(100, 50, 200, 100));
        list = scroll->add_new<VBoxContainer>("Rows");
        list->add_constant_override("separation", 0);
        list->set_h_size_flags(Control::SIZE_EXPAND_FILL);
        for (int i = 0; i < ROWS; ++i) {
            auto* row = list->add_new<Control>("Row");
            row->set_custom_minimum_size({0, ROW});
            row->set_focus_mode(Control::FOCUS_ALL);
            rows.push_back(row);
        }
        run_frames(1);
    }

    void wheel(int button, int times = 1) {
        for (int i = 0; i < times; ++i) {
            scroll->_gui_input(InputEventMouseButton(button, true, {50, 50}));
            scroll->_gui_input(InputEventMouseButton(button, false, {50, 50}));
        }
        run_frames(1);
    }

    Scroll* scroll = nullptr;
    VBoxContainer* list = nullptr;
    std::vector<Control*> rows;
};

TEST_F(ScrollList, ShowsAVerticalBarAndLaysTheContentOut) {
    ASSERT_TRUE(scroll->get_v_scrollbar()->is_visible());
    EXPECT_FALSE(scroll->get_h_scrollbar()->is_visible());
    // The content fills the width the bar leaves and keeps its full height.
    EXPECT_EQ(list->get_rect(), Rect2(0, 0, 200 - ScrollBar::THICKNESS, ROWS * ROW));
    EXPECT_EQ(scroll->get_v_scrollbar()->get_rect(), Rect2(200 - ScrollBar::THICKNESS, 0, ScrollBar::THICKNESS, 100));
    EXPECT_EQ(scroll->get_v_scrollbar()->get_page(), 100);
    EXPECT_TRUE(scroll->is_clipping_contents());
}

TEST_F(ScrollList, TheWheelScrollsAndStopsAtBothEnds) {
    wheel(MOUSE_BUTTON_WHEEL_DOWN);
    const double one = scroll->get_v_scroll();
    EXPECT_GT(one, 0);
    EXPECT_EQ(list->get_position().y, -one);

    wheel(MOUSE_BUTTON_WHEEL_DOWN, 100);
    EXPECT_EQ(scroll->get_v_scroll(), ROWS * ROW - 100);
    EXPECT_EQ(list->get_position().y, -(ROWS * ROW - 100));
    // The last row ends at the container's bottom edge.
    EXPECT_EQ(rows.back()->get_global_rect().end().y, 150);

    wheel(MOUSE_BUTTON_WHEEL_UP, 100);
    EXPECT_EQ(scroll->get_v_scroll(), 0);
    EXPECT_EQ(list->get_position().y, 0);

    scroll->set_v_scroll(-30);
    EXPECT_EQ(scroll->get_v_scroll(), 0);
    scroll->set_v_scroll(1e9);
    EXPECT_EQ(scroll->get_v_scroll(), ROWS * ROW - 100);
}

TEST_F(ScrollList, ContentThatShrinksBringsTheScrollBackIn) {
    scroll->set_v_scroll(300);
    for (int i = 0; i < 6; ++i) rows[i]->hide();  // 160 px left
    run_frames(1);
    EXPECT_EQ(scroll->get_v_scroll(), 60);
    EXPECT_EQ(list->get_position().y, -60);
    for (int i = 6; i < 8; ++i) rows[i]->hide();  // fits: no bar, no scroll
    run_frames(1);
    EXPECT_FALSE(scroll->get_v_scrollbar()->is_visible());
    EXPECT_EQ(scroll->get_v_scroll(), 0);
    EXPECT_EQ(list->get_rect(), Rect2(0, 0, 200, 2 * ROW));
}

TEST_F(ScrollList, AFingerDragsTheContent) {
    scroll->_gui_input(InputEventScreenTouch(0, true, {50, 90}));
    InputEventScreenDrag drag;
    drag.position = {50, 20};
    drag.relative = {0, -70};
    scroll->_gui_input(drag);
    run_frames(1);
    EXPECT_EQ(scroll->get_v_scroll(), 70);
    EXPECT_EQ(list->get_position().y, -70);
    // A second finger does not take over.
    scroll->_gui_input(InputEventScreenTouch(1, true, {10, 10}));
    InputEventScreenDrag other;
    other.index = 1;
    other.position = {10, 90};
    scroll->_gui_input(other);
    scroll->_gui_input(InputEventScreenTouch(0, false, {50, 20}));
    drag.position = {50, 90};
    scroll->_gui_input(drag);  // after the lift: no effect
    run_frames(1);
    EXPECT_EQ(scroll->get_v_scroll(), 70);
}

TEST_F(ScrollList, FollowFocusBringsTheFocusedRowIntoView) {
    scroll->set_follow_focus(true);
    struct Step {
        int row;
        double scroll;
    };
    // Down past the bottom: its end at the bottom edge; back up: its top at the top edge.
    const Step steps[] = {{7, 8 * ROW - 100}, {6, 8 * ROW - 100}, {1, ROW}, {9, ROWS * ROW - 100}, {0, 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.row);
        rows[s.row]->grab_focus();
        run_frames(1);
        EXPECT_EQ(scroll->get_v_scroll(), s.scroll);
        const Rect2 r = rows[s.row]->get_global_rect();
        EXPECT_GE(r.position.y, 50);
        EXPECT_LE(r.end().y, 150);
    }
    // Without follow_focus the list stays put.
    scroll->set_follow_focus(false);
    rows[9]->grab_focus();
    run_frames(1);
    EXPECT_EQ(scroll->get_v_scroll(), 0);
}

TEST_F(ScrollList, AnInnerListFollowsItsOwnFocus) {
    scroll->set_follow_focus(true);
    auto* inner = rows[8]->add_new<ScrollContainer>("Inner");
    inner->set_follow_focus(true);
    inner->set_rect(Rect2(0, 0, 100, ROW));
    auto* deep = inner->add_new<Control>("Deep");
    deep->set_custom_minimum_size({50, 200});
    deep->set_focus_mode(Control::FOCUS_ALL);
    auto* cell = deep->add_new<Control>("Cell");
    cell->set_rect(Rect2(0, 150, 50, 20));
    cell->set_focus_mode(Control::FOCUS_ALL);
    run_frames(1);
    cell->grab_focus();
    run_frames(1);
    EXPECT_EQ(inner->get_v_scroll(), 170 - ROW);
    EXPECT_EQ(scroll->get_v_scroll(), 0);
}

TEST_F(ScrollList, TheScrollBarDragsAndPages) {
    auto* bar = root()->add_new<Bar>("Bar");
    bar->set_rect(Rect2(0, 0, 12, 100));
    bar->set_max(400);
    bar->set_page(100);
    // Grabber 25 px of 100; 75 px of travel for 300 px of scrolling.
    ASSERT_EQ(bar->get_grabber_rect(), Rect2(0, 0, 12, 25));
    bar->_gui_input(InputEventMouseButton(MOUSE_BUTTON_LEFT, true, {6, 10}));
    InputEventMouseMotion move;
    move.position = {6, 10 + 37.5};
    bar->_gui_input(move);
    EXPECT_EQ(bar->get_value(), 150);
    move.position = {6, 500};
    bar->_gui_input(move);
    EXPECT_EQ(bar->get_value(), 300);
    bar->_gui_input(InputEventMouseButton(MOUSE_BUTTON_LEFT, false, {6, 500}));
    bar->_gui_input(move);  // released: motion does nothing
    EXPECT_EQ(bar->get_value(), 300);
    // A press on the track above the grabber goes back a page.
    bar->_gui_input(InputEventMouseButton(MOUSE_BUTTON_LEFT, true, {6, 5}));
    EXPECT_EQ(bar->get_value(), 200);
    EXPECT_FALSE(bar->is_dragging());
}

}  // namespace
}  // namespace ff::test
