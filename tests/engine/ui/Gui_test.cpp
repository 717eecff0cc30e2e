// Pointer input through the real tree: the topmost control takes a click
// (layers, z, tree order), PASS hands it on to parents, IGNORE lets it
// through, hover signals fire once, a held button keeps its control, and
// what the interface takes never reaches _unhandled_input.
#include "engine/ui/Gui.h"
#include "engine/render/Camera2D.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/View.h"
#include "engine/ui/Popup.h"
#include "tests/support/Headless.h"
#include "tests/engine/ui/UiProbe.h"

namespace ff::test {
namespace {

class Unhandled : public Node {
    FF_CLASS(Unhandled, Node)
public:
    int seen = 0;

protected:
    void _unhandled_input(const InputEvent& e) override { ++seen; }
};
FF_IMPLEMENT_CLASS(Unhandled)

class GuiTest : public Headless {
protected:
    void click(Vector2 at, int button = MOUSE_BUTTON_LEFT) {
        tree().push_input(std::make_shared<InputEventMouseButton>(button, true, at));
        tree().push_input(std::make_shared<InputEventMouseButton>(button, false, at));
        run_frames(1);
    }
    void move(Vector2 at) {
        auto m = std::make_shared<InputEventMouseMotion>();
        m->position = at;
        tree().push_input(m);
        run_frames(1);
    }
    Probe* probe(Node* parent, const char* name, Rect2 r) { return parent->add_new<Probe>(name, name, r); }
};

TEST_F(GuiTest, AClickLandsOnTheTopmostControlOnlyAcrossLayersAndZ) {
    auto* back = root()->add_new<CanvasLayer>("Back", 1);
    auto* front = root()->add_new<CanvasLayer>("Front", 2);
    // Added first but on the higher layer: still on top.
    Probe* top = probe(front, "Top", Rect2(100, 100, 50, 50));
    Probe* raised = probe(back, "Raised", Rect2(0, 0, 300, 300));
    raised->set_z_index(5);
    Probe* later = probe(back, "Later", Rect2(0, 0, 300, 300));    // later in tree order, lower z
    Probe* world = probe(root(), "World", Rect2(0, 0, 400, 400));  // layer 0
    auto* watcher = root()->add_new<Unhandled>("Watcher");

    click({120, 120});
    EXPECT_EQ(top->presses(), 1);
    EXPECT_EQ(top->got.size(), 2u);  // the release too
    EXPECT_EQ(top->got[0].local, Vector2(20, 20));
    click({200, 200});
    EXPECT_EQ(raised->presses(), 1);
    EXPECT_EQ(later->presses(), 0);
    raised->set_z_index(0);
    click({200, 200});
    EXPECT_EQ(later->presses(), 1);
    EXPECT_EQ(raised->presses(), 1);
    click({350, 350});
    EXPECT_EQ(world->presses(), 1);
    EXPECT_EQ(watcher->seen, 0);  // every click was taken
    click({600, 600});
    EXPECT_EQ(watcher->seen, 2);
}

TEST_F(GuiTest, PassReachesTheParentAndIgnoreLetsTheClickThrough) {
    auto* layer = root()->add_new<CanvasLayer>("Hud", 1);
    Probe* below = probe(layer, "Below", Rect2(0, 0, 400, 400));
    Probe* parent = probe(layer, "Parent", Rect2(50, 50, 300, 300));
    Probe* child = probe(parent, "Child", Rect2(10, 10, 100, 100));
    child->set_mouse_filter(Control::MOUSE_FILTER_PASS);
    auto* watcher = root()->add_new<Unhandled>("Watcher");

    click({70, 70});
    EXPECT_EQ(child->presses(), 1);
    ASSERT_EQ(parent->presses(), 1);
    EXPECT_EQ(parent->got[0].local, Vector2(20, 20));  // in the parent's own pixels
    EXPECT_EQ(below->presses(), 0);

    // A PASS control that accepts the event keeps it.
    child->accept = true;
    click({70, 70});
    EXPECT_EQ(child->presses(), 2);
    EXPECT_EQ(parent->presses(), 1);

    // IGNORE: the child is skipped, the click lands on what is under it.
    child->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    click({70, 70});
    EXPECT_EQ(child->presses(), 2);
    EXPECT_EQ(parent->presses(), 2);
    // Both ignore: through to the control below.
    parent->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    click({70, 70});
    EXPECT_EQ(below->presses(), 1);
    // A PASS control alone passes the event on to the game.
    below->set_mouse_filter(Control::MOUSE_FILTER_PASS);
    click({70, 70});
    EXPECT_EQ(below->presses(), 2);
    EXPECT_EQ(watcher->seen, 2);
}

TEST_F(GuiTest, EnteredAndExitedFireOnceEachAlsoWhenTheControlHidesOrLeaves) {
    auto* layer = root()->add_new<CanvasLayer>("Hud", 1);
    Probe* a = probe(layer, "A", Rect2(0, 0, 100, 100));
    Probe* b = probe(layer, "B", Rect2(200, 0, 100, 100));
    move({10, 10});
    move({20, 20});
    move({30, 30});
    EXPECT_EQ(a->entered, 1);
    EXPECT_TRUE(a->is_hovered());
    move({250, 50});
    EXPECT_EQ(a->exited, 1);
    EXPECT_EQ(b->entered, 1);
    move({500, 500});
    EXPECT_EQ(b->exited, 1);
    EXPECT_EQ(Gui::get(tree()).get_hovered(), nullptr);

    move({10, 10});
    EXPECT_EQ(a->entered, 2);
    a->hide();
    EXPECT_EQ(a->exited, 2);
    move({11, 11});
    EXPECT_EQ(a->entered, 2);  // hidden: not hit
    a->show();
    move({12, 12});
    EXPECT_EQ(a->entered, 3);
    layer->remove_child(a);
    EXPECT_EQ(a->exited, 3);
    delete a;
    move({13, 13});  // the freed control is not touched
    EXPECT_EQ(Gui::get(tree()).get_hovered(), nullptr);
}

TEST_F(GuiTest, ControlsFreedByHoverOrFocusHandlersAreNotTouchedAgain) {
    auto* layer = root()->add_new<CanvasLayer>("Hud", 1);
    Probe* parent = probe(layer, "Parent", Rect2(0, 0, 300, 300));
    Probe* a = probe(parent, "A", Rect2(0, 0, 100, 100));
    a->set_mouse_filter(Control::MOUSE_FILTER_PASS);
    a->signal_mouse_entered.connect([a] { a->free(); });
    move({10, 10});
    EXPECT_EQ(parent->get_child_count(), 0);
    EXPECT_EQ(parent->got.size(), 0u);  // the motion went to no one
    Probe* b = probe(parent, "B", Rect2(0, 0, 100, 100));
    b->set_focus_mode(Control::FOCUS_CLICK);
    b->signal_focus_entered.connect([parent] { parent->free(); });
    click({20, 20});
    EXPECT_EQ(layer->get_child_count(), 0);
}

TEST_F(GuiTest, AHeldButtonKeepsGoingToTheControlItPressed) {
    auto* layer = root()->add_new<CanvasLayer>("Hud", 1);
    Probe* a = probe(layer, "A", Rect2(0, 0, 100, 100));
    Probe* b = probe(layer, "B", Rect2(200, 0, 100, 100));
    tree().push_input(std::make_shared<InputEventMouseButton>(MOUSE_BUTTON_LEFT, true, Vector2(50, 50)));
    run_frames(1);
    move({250, 50});
    tree().push_input(std::make_shared<InputEventMouseButton>(MOUSE_BUTTON_LEFT, false, Vector2(250, 50)));
    run_frames(1);
    ASSERT_EQ(a->got.size(), 3u);
    EXPECT_EQ(a->got[1].what, "motion");
    EXPECT_EQ(a->got[2].what, "release");
    EXPECT_EQ(a->got[2].local, Vector2(250, 50));
    EXPECT_TRUE(b->got.empty());
    EXPECT_EQ(b->entered, 1);  // hover still follows the pointer
    // Released: motion goes where the pointer is again.
    move({260, 50});
    EXPECT_EQ(b->got.size(), 1u);
}

TEST_F(GuiTest, EachFingerKeepsTheControlItTouched) {
    auto* layer = root()->add_new<CanvasLayer>("Hud", 1);
    Probe* stick = probe(layer, "Stick", Rect2(0, 400, 300, 300));
    Probe* fire = probe(layer, "Fire", Rect2(1000, 400, 200, 200));
    tree().push_input(std::make_shared<InputEventScreenTouch>(0, true, Vector2(100, 500)));
    tree().push_input(std::make_shared<InputEventScreenTouch>(1, true, Vector2(1100, 500)));
    auto drag = std::make_shared<InputEventScreenDrag>();
    drag->index = 0;
    drag->position = {600, 500};  // off the stick: still the stick's
    tree().push_input(drag);
    tree().push_input(std::make_shared<InputEventScreenTouch>(0, false, Vector2(600, 500)));
    tree().push_input(std::make_shared<InputEventScreenTouch>(1, false, Vector2(1100, 500)));
    tree().push_input(
        std::make_shared<InputEventScreenTouch>(42, true, Vector2(100, 500)));  // no such finger
    run_frames(1);
    ASSERT_EQ(stick->got.size(), 3u);
    EXPECT_EQ(stick->got[0].what, "touch");
    EXPECT_EQ(stick->got[1].what, "drag");
    EXPECT_EQ(stick->got[1].local, Vector2(600, 100));
    EXPECT_EQ(stick->got[2].what, "lift");
    ASSERT_EQ(fire->got.size(), 2u);
    EXPECT_EQ(fire->got[1].what, "lift");
}

TEST_F(GuiTest, ClipContentsAndTransformsShapeTheHitArea) {
    auto* layer = root()->add_new<CanvasLayer>("Hud", 1);
    layer->set_offset({100, 0});
    layer->set_scale({2, 2});
    Probe* box = probe(layer, "Box", Rect2(0, 0, 50, 50));  // screen 100..200
    box->set_clip_contents(true);
    Probe* wide = probe(box, "Wide", Rect2(0, 0, 200, 20));  // sticks out past the clip
    click({150, 10});
    EXPECT_EQ(wide->presses(), 1);
    EXPECT_EQ(wide->got[0].local, Vector2(25, 5));
    click({250, 10});  // on Wide's rect but clipped away
    EXPECT_EQ(wide->presses(), 1);
    EXPECT_EQ(box->presses(), 0);
}

TEST_F(GuiTest, AControlInTheWorldIsHitThroughTheCamera) {
    auto* cam = root()->add_new<Camera2D>("Camera");
    cam->set_position({2000, 1000});
    cam->set_zoom({2, 2});
    cam->make_current();
    Probe* sign = probe(root(), "Sign", Rect2(1900, 950, 100, 50));
    run_frames(1);
    const Vector2 at = world_to_screen(tree(), {1950, 960});
    ASSERT_NE(at, Vector2(1950, 960));
    click(at);
    ASSERT_EQ(sign->presses(), 1);
    EXPECT_NEAR(sign->got[0].local.x, 50, 1e-6);
    EXPECT_NEAR(sign->got[0].local.y, 10, 1e-6);
    click(world_to_screen(tree(), {1890, 960}));
    EXPECT_EQ(sign->presses(), 1);
}

TEST_F(GuiTest, PopupClosesOnAClickOutsideOrCancelAndSwallowsThatClick) {
    auto* layer = root()->add_new<CanvasLayer>("Hud", 1);
    Probe* under = probe(layer, "Under", Rect2(0, 0, 1280, 720));
    auto* pop = layer->add_new<Popup>("Pop");
    Probe* inside = probe(pop, "Inside", Rect2(0, 0, 100, 100));
    int shown = 0, hidden = 0;
    pop->signal_about_to_show.connect([&] { ++shown; });
    pop->signal_popup_hide.connect([&] { ++hidden; });
    EXPECT_FALSE(pop->is_visible());

    pop->popup_centered({200, 100});
    EXPECT_EQ(pop->get_rect(), Rect2(540, 310, 200, 100));
    EXPECT_EQ(shown, 1);
    click({550, 320});  // above `under` though added later
    EXPECT_EQ(inside->presses(), 1);
    EXPECT_EQ(under->presses(), 0);
    click({10, 10});
    EXPECT_FALSE(pop->is_visible());
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(under->presses(), 0);  // the closing click went no further
    click({10, 10});
    EXPECT_EQ(under->presses(), 1);

    pop->set_exclusive(true);
    pop->popup();
    click({10, 10});
    EXPECT_TRUE(pop->is_visible());
    EXPECT_EQ(under->presses(), 1);
    tree().push_input(std::make_shared<InputEventAction>("ui_cancel", true));
    run_frames(1);
    EXPECT_FALSE(pop->is_visible());
    EXPECT_EQ(hidden, 2);
}

// While a popup is open the control focused behind it hears no keys; the
// ui actions bring the focus into the popup, whose controls then hear them.
TEST_F(GuiTest, AFocusedControlBehindAnOpenPopupHearsNoKeys) {
    auto* layer = root()->add_new<CanvasLayer>("Hud", 1);
    Probe* behind = probe(layer, "Behind", Rect2(540, 100, 200, 60));
    behind->set_focus_mode(Control::FOCUS_ALL);
    auto* pop = layer->add_new<Popup>("Pop");
    Probe* yes = probe(pop, "Yes", Rect2(20, 40, 160, 40));
    yes->set_focus_mode(Control::FOCUS_ALL);
    behind->grab_focus();
    pop->popup_centered({200, 120});
    const auto press = [this](const char* action) {
        tree().push_input(std::make_shared<InputEventAction>(action, true));
        run_frames(1);
    };
    press("ui_accept");
    EXPECT_TRUE(behind->got.empty());
    press("ui_down");
    EXPECT_TRUE(yes->has_focus());
    press("ui_accept");
    ASSERT_EQ(yes->got.size(), 1u);
    EXPECT_EQ(yes->got[0].what, "ui_accept+");
    EXPECT_TRUE(behind->got.empty());
}

}  // namespace
}  // namespace ff::test
