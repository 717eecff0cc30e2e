/*
 * Drives a scroll container through the scene tree, with no real window, and checks what it draws
 * and how far it scrolls. The fixture lays ten 40 pixel rows in a view 100 pixels high, so 400
 * pixels of content can scroll by up to 300. Each test pushes input events into the tree, with a
 * frame after each one, then reads the scroll offset, the focus or a slider's value.
 */
#include "engine/input/InputEvent.h"
#include "engine/render/Canvas.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/Slider.h"
#include "tests/support/Headless.h"

namespace ff::test {
namespace {

struct Fill : Control {
    Color colour;
    void _draw(Canvas& canvas) override { canvas.draw_rect(Rect2(Vector2(), get_size()), colour); }
};

class ScrollGui : public Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        renderer().set_clear_color(Color(0, 0, 0));
        scroll = root()->add_new<ScrollContainer>("List");
        scroll->set_rect(Rect2(100, 50, 200, 100));
        list = scroll->add_new<VBoxContainer>("Rows");
        // Without a gap, row i starts at exactly i * 40, which the offsets expected below rely on.
        list->add_constant_override("separation", 0);
        list->set_h_size_flags(Control::SIZE_EXPAND_FILL);
        for (int i = 0; i < 10; ++i) {
            auto* row = list->add_new<Fill>("Row");
            row->colour = Color(1, 0, 0);
            row->set_custom_minimum_size({0, 40});
            row->set_focus_mode(Control::FOCUS_ALL);
            rows.push_back(row);
        }
        run_frames(1);
    }
    // Takes ownership of e, so pass a fresh heap object that nothing else deletes.
    void push(InputEvent* e) {
        tree().push_input(std::shared_ptr<InputEvent>(e));
        run_frames(1);
    }
    ScrollContainer* scroll = nullptr;
    VBoxContainer* list = nullptr;
    std::vector<Fill*> rows;
};

TEST_F(ScrollGui, Clipped) {
    Pixels px = draw_frame();
    EXPECT_TRUE(near(px.pixel(150, 100), Rgba{255, 0, 0, 255}));
    // The view ends at y 150, but the third row spans 130 to 170 on screen, so without clipping
    // this pixel would be red.
    EXPECT_TRUE(near(px.pixel(150, 160), Rgba{0, 0, 0, 255})) << px.pixel(150, 160);
    EXPECT_TRUE(near(px.pixel(150, 400), Rgba{0, 0, 0, 255})) << px.pixel(150, 400);
}

TEST_F(ScrollGui, WheelOverPassRows) {
    for (Fill* r : rows) r->set_mouse_filter(Control::MOUSE_FILTER_PASS);
    push(new InputEventMouseButton(MOUSE_BUTTON_WHEEL_DOWN, true, {150, 100}));
    EXPECT_GT(scroll->get_v_scroll(), 0);
}

TEST_F(ScrollGui, WheelOverStopRows) {
    push(new InputEventMouseButton(MOUSE_BUTTON_WHEEL_DOWN, true, {150, 100}));
    EXPECT_GT(scroll->get_v_scroll(), 0);
}

TEST_F(ScrollGui, FollowFocusByNavigation) {
    scroll->set_follow_focus(true);
    rows[0]->grab_focus();
    for (int i = 0; i < 5; ++i) push(new InputEventAction("ui_down", true));
    EXPECT_TRUE(rows[5]->has_focus());
    // Row 5 ends at 240 in the list; less the view's 100, the least scroll that shows it whole is
    // 140.
    EXPECT_EQ(scroll->get_v_scroll(), 140);
}

TEST_F(ScrollGui, SliderActions) {
    auto* s = root()->add_new<HSlider>("S");
    s->set_rect(Rect2(400, 400, 216, 16));
    s->grab_focus();
    push(new InputEventAction("ui_right", true));
    EXPECT_EQ(s->get_value(), 1);
    // Local x is 108, the middle of the 216 pixel width, so the value jumps from 1 to 50.
    push(new InputEventMouseButton(MOUSE_BUTTON_LEFT, true, {400 + 8 + 100, 408}));
    EXPECT_EQ(s->get_value(), 50);
}

// The rows are rebuilt under a dragging finger (a shop list refreshed), and
// the finger is lifted over a button elsewhere: the list never hears that
// release, and the next touch must still start a drag of its own.
TEST_F(ScrollGui, ANewTouchDragsAfterARebuildLostTheRelease) {
    auto* other = root()->add_new<Button>("Other");
    other->set_rect(Rect2(400, 300, 100, 40));
    for (Fill* r : rows) r->set_mouse_filter(Control::MOUSE_FILTER_PASS);
    auto drag = [this](Vector2 to) {
        auto* d = new InputEventScreenDrag();
        d->position = to;
        push(d);
    };
    push(new InputEventScreenTouch(0, true, {150, 120}));
    drag({150, 100});
    ASSERT_EQ(scroll->get_v_scroll(), 20);
    for (Fill* r : rows) r->free();
    for (int i = 0; i < 10; ++i) {
        auto* row = list->add_new<Control>("Row");
        row->set_custom_minimum_size({0, 40});
        row->set_mouse_filter(Control::MOUSE_FILTER_PASS);
    }
    run_frames(1);
    push(new InputEventScreenTouch(0, false, {450, 320}));
    push(new InputEventScreenTouch(0, true, {150, 60}));
    drag({150, 50});
    // The 20 from the first drag plus 10 for the move from 60 to 50. Measuring from the first
    // touch at y 120 would give 70 instead.
    EXPECT_EQ(scroll->get_v_scroll(), 30);
}

}  // namespace
}  // namespace ff::test
