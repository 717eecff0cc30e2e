// What scripts do to controls in the middle of input and layout: free them,
// move them, collapse them to nothing, pause the game under them.
#include "engine/render/CanvasLayer.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Popup.h"
#include "tests/support/Headless.h"
#include "tests/engine/ui/UiProbe.h"

namespace ff::test {
namespace {

class HazardTest : public Headless {
protected:
    void button(Vector2 at, bool pressed) {
        tree().push_input(std::make_shared<InputEventMouseButton>(MOUSE_BUTTON_LEFT, pressed, at));
        run_frames(1);
    }
    void click(Vector2 at) {
        button(at, true);
        button(at, false);
    }
    void action(const char* name) {
        tree().push_input(std::make_shared<InputEventAction>(name, true));
        tree().push_input(std::make_shared<InputEventAction>(name, false));
        run_frames(1);
    }
    Probe* probe(Node* parent, const char* name, Rect2 r) { return parent->add_new<Probe>(name, name, r); }
    Gui& gui() { return Gui::get(tree()); }
};

// Frees itself on the first event of the kind it is given.
class SelfFreeing : public Probe {
    FF_CLASS(SelfFreeing, Probe)
public:
    using Probe::Probe;

protected:
    void _gui_input(const InputEvent& e) override {
        Probe::_gui_input(e);
        free();
    }
};
FF_IMPLEMENT_CLASS(SelfFreeing)

TEST_F(HazardTest, AControlThatFreesItselfInItsOwnInputHandlerIsNotTouchedAgain) {
    auto* layer = root()->add_new<CanvasLayer>("Hud", 1);
    Probe* parent = probe(layer, "Parent", Rect2(0, 0, 400, 400));
    auto* pointer = parent->add_new<SelfFreeing>("Pointer", "Pointer", Rect2(0, 0, 100, 100));
    pointer->set_mouse_filter(Control::MOUSE_FILTER_PASS);
    pointer->set_focus_mode(Control::FOCUS_CLICK);
    button({10, 10}, true);  // hovered, focused and holding the button, then gone
    EXPECT_EQ(parent->get_child_count(), 0);
    EXPECT_EQ(gui().get_focus_owner(), nullptr);
    EXPECT_EQ(parent->presses(), 0);  // it was freed, not passed on
    button({10, 10}, false);
    EXPECT_EQ(parent->got.size(), 1u);  // the release lands on what is there now

    auto* keys = parent->add_new<SelfFreeing>("Keys", "Keys", Rect2(200, 0, 100, 100));
    keys->set_focus_mode(Control::FOCUS_ALL);
    keys->grab_focus();
    action("ui_right");
    EXPECT_EQ(parent->get_child_count(), 0);
    EXPECT_EQ(gui().get_focus_owner(), nullptr);
}

TEST_F(HazardTest, AScreenQueueFreedWhileHoldingFocusMouseAndFingerLeavesNothingBehind) {
    auto* layer = root()->add_new<CanvasLayer>("Hud", 1);
    Probe* below = probe(layer, "Below", Rect2(0, 0, 1280, 720));
    Probe* screen = probe(layer, "Screen", Rect2(100, 100, 400, 400));
    Probe* ok = probe(screen, "Ok", Rect2(10, 10, 100, 50));
    ok->set_focus_mode(Control::FOCUS_ALL);
    button({120, 120}, true);
    tree().push_input(std::make_shared<InputEventScreenTouch>(3, true, Vector2(130, 130)));
    run_frames(1);
    ASSERT_TRUE(ok->has_focus());
    ASSERT_EQ(gui().get_hovered(), ok);
    screen->queue_free();
    run_frames(1);
    EXPECT_EQ(gui().get_focus_owner(), nullptr);
    EXPECT_EQ(gui().get_hovered(), nullptr);
    button({120, 120}, false);
    auto drag = std::make_shared<InputEventScreenDrag>();
    drag->index = 3;
    drag->position = {140, 140};
    tree().push_input(drag);
    tree().push_input(std::make_shared<InputEventScreenTouch>(3, false, Vector2(140, 140)));
    action("ui_down");
    // The release and the lift reach the control now under them; the drag
    // of a finger whose control is gone goes nowhere.
    ASSERT_EQ(below->got.size(), 2u);
    EXPECT_EQ(below->got[0].what, "release");
    EXPECT_EQ(below->got[1].what, "lift");
}

TEST_F(HazardTest, MovingAHoveredFocusedPressedControlToAnotherLayerDropsItsState) {
    auto* hud = root()->add_new<CanvasLayer>("Hud", 1);
    auto* top = root()->add_new<CanvasLayer>("Top", 9);
    top->set_offset({600, 0});
    Probe* a = probe(hud, "A", Rect2(0, 0, 100, 100));
    a->set_focus_mode(Control::FOCUS_ALL);
    button({10, 10}, true);
    ASSERT_TRUE(a->has_focus());
    hud->remove_child(a);
    top->add_child(a);
    EXPECT_FALSE(a->has_focus());
    EXPECT_EQ(a->exited, 1);
    button({10, 10}, false);
    EXPECT_EQ(a->got.size(), 1u);  // the release is not the moved control's
    click({610, 10});
    EXPECT_EQ(a->presses(), 2);
}

TEST_F(HazardTest, FocusOnAControlOutsideTheTreeOrWithBadNeighbours) {
    auto* layer = root()->add_new<CanvasLayer>("Menu", 1);
    Probe loose("Loose", Rect2(0, 0, 10, 10));
    loose.set_focus_mode(Control::FOCUS_ALL);
    loose.grab_focus();
    EXPECT_FALSE(loose.has_focus());

    Probe* only = probe(layer, "Only", Rect2(0, 0, 100, 100));
    only->set_focus_mode(Control::FOCUS_ALL);
    layer->add_new<Node>("Plain");
    only->set_focus_neighbour(SIDE_RIGHT, "../Plain");
    only->set_focus_neighbour(SIDE_LEFT, ".");
    only->set_focus_next("../Missing");
    only->grab_focus();
    action("ui_right");  // not a control: logged, nothing else that way
    action("ui_left");   // itself
    action("ui_focus_next");
    action("ui_down");  // nothing focusable anywhere else
    EXPECT_EQ(gui().get_focus_owner(), only);
    EXPECT_EQ(only->focus_in, 1);
    EXPECT_TRUE(log().contains("焦点邻居不存在"));
}

// A collapsed control (a pop-in tween starts at scale 0) has no area: it
// must not take clicks meant for the rest of the screen.
TEST_F(HazardTest, AControlScaledToNothingIsHitNowhere) {
    auto* layer = root()->add_new<CanvasLayer>("Hud", 1);
    Probe* below = probe(layer, "Below", Rect2(0, 0, 1280, 720));
    Probe* card = probe(layer, "Card", Rect2(500, 300, 200, 100));
    Probe* inner = probe(card, "Inner", Rect2(0, 0, 200, 100));
    for (Vector2 scale : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 0)}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale.x << "," << scale.y);
        card->set_scale(scale);
        const int before = below->presses();
        click({100, 600});
        click({500, 300});
        EXPECT_EQ(below->presses(), before + 2);
        EXPECT_EQ(card->presses(), 0);
        EXPECT_EQ(inner->presses(), 0);
    }
    card->set_scale({1, 1});
    click({510, 310});
    EXPECT_EQ(inner->presses(), 1);
}

TEST_F(HazardTest, ARotatedControlIsHitInsideItsCornersOnly) {
    auto* layer = root()->add_new<CanvasLayer>("Hud", 1);
    Probe* box = probe(layer, "Box", Rect2(400, 300, 200, 100));
    box->set_pivot_offset({100, 50});
    box->set_rotation(PI / 2);  // now 100 wide and 200 tall about (500, 350)
    struct Case {
        Vector2 at;
        bool hit;
    } cases[] = {
        {{451, 251}, true},  {{549, 251}, true}, {{451, 449}, true}, {{549, 449}, true},
        {{449, 300}, false}, {{551, 300}, false}, {{500, 249}, false}, {{500, 451}, false},
        {{410, 340}, false},  // inside the unturned rect only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        EXPECT_EQ(gui().pick(c.at) == box, c.hit);
    }
}

// The game pauses under a menu on a higher layer while a HUD popup is open:
// the paused popup neither closes nor eats the menu's clicks.
TEST_F(HazardTest, APausedPopupDoesNotSwallowTheClicksOfTheMenuAbove) {
    auto* hud = root()->add_new<CanvasLayer>("Hud", 1);
    auto* pop = hud->add_new<Popup>("Tip");
    pop->set_rect(Rect2(0, 0, 200, 200));
    pop->popup();
    auto* menu_layer = root()->add_new<CanvasLayer>("Pause", 5);
    menu_layer->set_pause_mode(Node::PAUSE_MODE_PROCESS);
    Probe* resume = probe(menu_layer, "Resume", Rect2(600, 300, 120, 50));
    resume->set_focus_mode(Control::FOCUS_ALL);
    Probe* quit = probe(menu_layer, "Quit", Rect2(600, 400, 120, 50));
    quit->set_focus_mode(Control::FOCUS_ALL);
    tree().set_pause(true);
    click({610, 310});
    EXPECT_EQ(resume->presses(), 1);
    EXPECT_TRUE(pop->is_visible());
    ASSERT_TRUE(resume->has_focus());
    action("ui_down");  // focus is not held inside the paused popup
    EXPECT_TRUE(quit->has_focus());
    action("ui_cancel");  // the menu's to handle, not the paused popup's
    EXPECT_TRUE(pop->is_visible());
    tree().set_pause(false);
    click({610, 310});
    EXPECT_FALSE(pop->is_visible());
    EXPECT_EQ(resume->presses(), 1);
}

// A resize handler may free its control or add a sibling while the parent
// is still laying its children out.
TEST_F(HazardTest, ResizeHandlersThatChangeTheParentsChildrenDuringLayout) {
    auto* layer = root()->add_new<CanvasLayer>("Hud", 1);
    Probe* parent = probe(layer, "Parent", Rect2(0, 0, 100, 100));
    Probe* first = probe(parent, "First", Rect2());
    first->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
    Probe* second = probe(parent, "Second", Rect2());
    second->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
    Probe* third = probe(parent, "Third", Rect2());
    third->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
    first->signal_resized.connect([parent] {
        for (int i = 0; i < 20; ++i) parent->add_new<Control>("Added");
    });
    second->signal_resized.connect([second] { second->free(); });
    parent->set_size({300, 200});
    EXPECT_EQ(first->get_size(), Vector2(300, 200));
    EXPECT_EQ(third->get_size(), Vector2(300, 200));
    EXPECT_EQ(parent->get_child_count(), 22);
}

// about_to_show handlers that open the popup again or free it.
TEST_F(HazardTest, AboutToShowMayReopenOrFreeThePopup) {
    auto* layer = root()->add_new<CanvasLayer>("UI", 2);
    auto* again = layer->add_new<Popup>("Again");
    int shown = 0;
    again->signal_about_to_show.connect([again, &shown] {
        ++shown;
        again->popup_centered(Vector2(100, 100));
    });
    again->popup_centered(Vector2(100, 100));
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(again->is_visible());

    auto* gone = layer->add_new<Popup>("Gone");
    gone->signal_about_to_show.connect([gone] { gone->free(); });
    gone->popup_centered(Vector2(100, 100));
    EXPECT_FALSE(layer->has_node("Gone"));
    run_frames(1);
}

}  // namespace
}  // namespace ff::test
