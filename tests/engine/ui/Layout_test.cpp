// Where controls end up: anchors and margins as their parent (or the screen)
// changes size, presets, minimum sizes, and the transform chain a Node2D on a
// control shares with the renderer.
#include "engine/render/CanvasLayer.h"
#include "engine/render/ColorRect2D.h"
#include "engine/render/View.h"
#include "engine/ui/ColorRect.h"
#include "tests/support/Headless.h"
#include "tests/engine/ui/UiProbe.h"

#include <vector>

namespace ff::test {
namespace {

// Counts the moves it hears of, as a physics body under a control would.
class Watch : public Node2D {
    FF_CLASS(Watch, Node2D)
public:
    int inherited = 0;

protected:
    void _transform_changed(bool own) override { inherited += !own; }
};
FF_IMPLEMENT_CLASS(Watch)

class LayoutTest : public Headless {
protected:
    Control* parent() {
        auto* layer = root()->add_new<CanvasLayer>("Hud", 1);
        auto* p = layer->add_new<Control>("Parent");
        p->set_rect(Rect2(100, 50, 400, 300));
        return p;
    }
};

TEST_F(LayoutTest, FullRectAndCentredChildrenFollowTheirParentsResize) {
    Control* p = parent();
    auto* full = p->add_new<Control>("Full");
    full->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT, 10);
    auto* centre = p->add_new<Control>("Centre");
    centre->set_size({100, 40});
    centre->set_anchors_and_margins_preset(Control::PRESET_CENTER);
    int resized = 0;
    full->signal_resized.connect([&] { ++resized; });
    EXPECT_EQ(full->get_rect(), Rect2(10, 10, 380, 280));
    EXPECT_EQ(centre->get_rect(), Rect2(150, 130, 100, 40));

    p->set_size({600, 200});
    run_frames(1);
    EXPECT_EQ(full->get_rect(), Rect2(10, 10, 580, 180));
    EXPECT_EQ(centre->get_rect(), Rect2(250, 80, 100, 40));
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(full->get_global_rect(), Rect2(110, 60, 580, 180));
    // Moving the parent moves nothing inside it.
    p->set_position({0, 0});
    EXPECT_EQ(full->get_rect(), Rect2(10, 10, 580, 180));
    EXPECT_EQ(resized, 1);
}

TEST_F(LayoutTest, PresetsPlaceAFixedSizeControlOnTheScreen) {
    struct Case {
        Control::LayoutPreset preset;
        Rect2 want;
    };
    // 200x100 with an 8-pixel margin on the 1280x720 screen.
    const Case cases[] = {
        {Control::PRESET_TOP_LEFT, Rect2(8, 8, 200, 100)},
        {Control::PRESET_TOP_RIGHT, Rect2(1072, 8, 200, 100)},
        {Control::PRESET_BOTTOM_RIGHT, Rect2(1072, 612, 200, 100)},
        {Control::PRESET_CENTER, Rect2(540, 310, 200, 100)},
        {Control::PRESET_CENTER_BOTTOM, Rect2(540, 612, 200, 100)},
        {Control::PRESET_TOP_WIDE, Rect2(8, 8, 1264, 100)},
        {Control::PRESET_LEFT_WIDE, Rect2(8, 8, 200, 704)},
        {Control::PRESET_HCENTER_WIDE, Rect2(540, 8, 200, 704)},
        {Control::PRESET_FULL_RECT, Rect2(8, 8, 1264, 704)},
    };
    auto* layer = root()->add_new<CanvasLayer>("Hud", 1);
    for (const Case& c : cases) {
        auto* ctl = layer->add_new<Control>("C");
        ctl->set_size({200, 100});
        ctl->set_anchors_and_margins_preset(c.preset, 8);
        EXPECT_EQ(ctl->get_rect(), c.want) << "preset " << int(c.preset);
        ctl->free();
    }
}

// An interface root sits on a layer or the root, with no control above it:
// its anchors are fractions of the logical screen, however it got there.
TEST_F(LayoutTest, AFullRectRootOnALayerOrTheRootCoversTheScreen) {
    struct Case {
        const char* how;
        void (*place)(Node& root, Control& ui);
    };
    const Case cases[] = {
        {"built, then added to a layer in the tree",
         [](Node& root, Control& ui) { root.add_new<CanvasLayer>("Hud", 1)->add_child(&ui); }},
        {"on a layer that joins the tree after",
         [](Node& root, Control& ui) {
             auto* layer = new CanvasLayer(1);
             layer->add_child(&ui);
             root.add_child(layer);
         }},
        {"directly under the root", [](Node& root, Control& ui) { root.add_child(&ui); }},
        {"moved from a small control onto a layer",
         [](Node& root, Control& ui) {
             auto* small = root.add_new<Control>("Small");
             small->set_size({200, 100});
             small->add_child(&ui);
             small->remove_child(&ui);
             root.add_new<CanvasLayer>("Hud", 1)->add_child(&ui);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const auto before = root()->get_children().size();
        auto* ui = new Control("Ui");
        ui->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
        // Built before the root has its size, as a scene builder does.
        auto* backdrop = ui->add_new<ColorRect>("Backdrop", "Backdrop", Color(0, 0, 0, 0.5));
        backdrop->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
        c.place(*root(), *ui);
        run_frames(1);
        EXPECT_EQ(ui->get_rect(), Rect2(Vector2(), logical_size()));
        EXPECT_EQ(backdrop->get_rect(), Rect2(Vector2(), logical_size()));
        const std::vector<Node*> added(root()->get_children().begin() + before, root()->get_children().end());
        for (Node* node : added) node->free();
    }
    // Anchors alone keep the rect a control has, and a new one has none.
    auto* bare = root()->add_new<CanvasLayer>("Hud", 1)->add_new<Control>("Bare");
    bare->set_anchors_preset(Control::PRESET_FULL_RECT);
    EXPECT_EQ(bare->get_size(), Vector2());
}

TEST_F(LayoutTest, MinimumSizeWinsAndMovingAnAnchorKeepsTheSideInPlace) {
    Control* p = parent();
    auto* c = p->add_new<Control>("C");
    c->set_custom_minimum_size({50, 30});
    c->set_size({10, 10});
    EXPECT_EQ(c->get_size(), Vector2(50, 30));
    int changed = 0;
    c->signal_minimum_size_changed.connect([&] { ++changed; });
    c->set_custom_minimum_size({80, 30});
    EXPECT_EQ(c->get_size(), Vector2(80, 30));
    EXPECT_EQ(changed, 1);

    c->set_rect(Rect2(20, 20, 100, 40));
    c->set_anchor(SIDE_RIGHT, 1.0);  // right side stays, now 280 in from the parent's right
    EXPECT_EQ(c->get_rect(), Rect2(20, 20, 100, 40));
    EXPECT_EQ(c->get_margin(SIDE_RIGHT), -280);
    p->set_size({500, 300});
    EXPECT_EQ(c->get_rect(), Rect2(20, 20, 200, 40));
    // A size that is not a number changes nothing.
    c->set_size({std::nan(""), 10});
    EXPECT_EQ(c->get_size(), Vector2(200, 30));
}

TEST_F(LayoutTest, ANode2DOnAControlIsWhereTheRendererDrawsIt) {
    renderer().set_clear_color(Color(0, 0, 0));
    Control* p = parent();  // at (100, 50) on the layer
    auto* inner = p->add_new<Control>("Inner");
    inner->set_position({40, 30});
    inner->set_size({100, 100});
    inner->set_pivot_offset({50, 50});
    inner->set_scale({2, 2});
    auto* dot = inner->add_new<ColorRect2D>("Dot", Vector2(4, 4), Color(1, 0, 0));
    dot->set_position({60, 60});
    // The pivot (50,50) stays at (90,80) in the parent; (60,60) lands 20 past it.
    const Vector2 want(100 + 90 + 20, 50 + 80 + 20);
    EXPECT_EQ(dot->get_global_position(), want);
    EXPECT_EQ(inner->get_global_transform().xform({60, 60}), want);
    Pixels px = draw_frame();
    EXPECT_EQ(px.pixel(int(want.x) + 2, int(want.y) + 2), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(px.pixel(int(want.x) - 2, int(want.y) - 2), (Rgba{0, 0, 0, 255}));

    dot->set_global_position({300, 300});
    EXPECT_EQ(dot->get_global_position(), Vector2(300, 300));

    // Moving, turning or resizing-and-moving a control tells the Node2Ds on
    // it (once until they read their place again).
    auto* watch = dot->add_new<Watch>("Watch");
    watch->get_global_position();
    p->set_position({0, 0});
    watch->get_global_position();
    inner->set_rotation(0.5);
    watch->get_global_position();
    p->set_size({200, 100});  // inner's anchors are at 0: it does not move
    EXPECT_EQ(watch->inherited, 2);
    inner->set_anchors_preset(Control::PRESET_CENTER, true);
    EXPECT_GE(watch->inherited, 3);
    EXPECT_EQ(watch->get_global_position(), inner->get_global_transform().xform(dot->get_position()));
}

}  // namespace
}  // namespace ff::test
