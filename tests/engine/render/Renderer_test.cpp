// What the renderer puts on screen: layers, CanvasModulate and lights,
// z and tree order, hidden subtrees, blend modes, materials and the missing
// picture. No camera: world pixels are screen pixels.
#include "engine/render/CanvasLayer.h"
#include "engine/render/CanvasModulate.h"
#include "engine/render/ColorRect2D.h"
#include "engine/render/SolidTexture.h"
#include "engine/render/Sprite.h"
#include "tests/support/Headless.h"

namespace ff::test {
namespace {

const Rgba BLACK{0, 0, 0, 255};
const Rgba WHITE{255, 255, 255, 255};
const Rgba RED{255, 0, 0, 255};

class RendererTest : public Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        renderer().set_clear_color(Color(0, 0, 0));
    }
    ColorRect2D* rect(Node* parent, Rect2 r, Color c) {
        auto* n = parent->add_new<ColorRect2D>("Rect", r.size, c);
        n->set_position(r.position);
        return n;
    }
    Sprite* sprite(Node* parent, Vector2 pos, TextureRef tex) {
        auto* s = parent->add_new<Sprite>("Sprite", std::move(tex));
        s->set_position(pos);
        return s;
    }
    // Draws an item additively, as a light does.
    class Additive : public Node2D {
        FF_CLASS(Additive, Node2D)
    protected:
        void _draw(Canvas& c) override {
            c.set_blend_mode(BlendMode::ADD);
            c.draw_rect(Rect2(0, 0, 20, 20), Color(0, 0.5, 0));
        }
    };
};
FF_IMPLEMENT_CLASS(RendererTest::Additive)

TEST_F(RendererTest, CanvasModulateTintsItsLayerButNotLightsOrOtherLayers) {
    auto* world = root()->add_new<Node2D>("World");
    rect(world, Rect2(0, 0, 200, 200), Color(1, 1, 1));
    world->add_new<CanvasModulate>("Night", Color(0.5, 0.5, 0.5));
    world->add_new<CanvasModulate>("Second", Color(0, 0, 0));  // ignored, logged
    world->add_new<Additive>("Light")->set_position({50, 50});
    auto* hud = root()->add_new<CanvasLayer>("Hud", 1);
    rect(hud, Rect2(150, 150, 20, 20), Color(1, 1, 1));

    Pixels px = draw_frame();
    EXPECT_PRED3(near, px.pixel(10, 10), (Rgba{128, 128, 128, 255}), 2);
    // ADD ignores the tint: +0.5 green on the dimmed white.
    EXPECT_PRED3(near, px.pixel(55, 55), (Rgba{128, 255, 128, 255}), 2);
    EXPECT_EQ(px.pixel(160, 160), WHITE);
    draw_frame();
    EXPECT_EQ(log().count("多个 CanvasModulate"), 1);
}

TEST_F(RendererTest, LayersDrawByNumberAroundTheWorld) {
    auto* front = root()->add_new<CanvasLayer>("Front", 2);
    rect(front, Rect2(0, 0, 10, 10), Color(1, 0, 0));
    auto* back = root()->add_new<CanvasLayer>("Back", -1);
    rect(back, Rect2(0, 0, 30, 30), Color(0, 0, 1));
    rect(root(), Rect2(0, 0, 20, 20), Color(0, 1, 0));  // the world, layer 0
    // A layer moves and scales its items in screen space.
    auto* moved = root()->add_new<CanvasLayer>("Moved", 3);
    moved->set_offset({100, 100});
    moved->set_scale({2, 2});
    rect(moved, Rect2(0, 0, 10, 10), Color(1, 1, 1));

    Pixels px = draw_frame();
    EXPECT_EQ(px.pixel(5, 5), RED);
    EXPECT_EQ(px.pixel(15, 15), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(px.pixel(25, 25), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(px.pixel(118, 118), WHITE);
    EXPECT_EQ(px.pixel(122, 122), BLACK);
}

TEST_F(RendererTest, ZThenTreeOrderAndRelativeZ) {
    auto* a = rect(root(), Rect2(0, 0, 20, 20), Color(1, 0, 0));
    a->set_z_index(1);
    rect(root(), Rect2(0, 0, 20, 20), Color(0, 1, 0));  // later, but z 0
    // Relative z: parent 2 + child -1 = 1, level with `a` and later in the tree.
    auto* parent = rect(root(), Rect2(100, 0, 1, 1), Color(0, 0, 0));
    parent->set_z_index(2);
    auto* child = rect(parent, Rect2(-100, 0, 10, 10), Color(0, 0, 1));
    child->set_z_index(-1);
    // An absolute z ignores the parent's.
    auto* abs_child = rect(parent, Rect2(-90, 10, 10, 10), Color(1, 1, 0));
    abs_child->set_z_index(-1);
    abs_child->set_z_as_relative(false);

    Pixels px = draw_frame();
    EXPECT_EQ(px.pixel(5, 5), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(px.pixel(15, 15), RED);
}

TEST_F(RendererTest, HiddenSubtreeAndChainsRestartAtPlainNodes) {
    auto* hidden = root()->add_new<Node2D>("Hidden");
    hidden->hide();
    rect(hidden, Rect2(0, 0, 10, 10), Color(1, 1, 1));
    auto* tinted = root()->add_new<Node2D>("Tinted");
    tinted->set_modulate(Color(1, 0, 0));
    tinted->set_position({100, 0});
    rect(tinted, Rect2(0, 0, 10, 10), Color(1, 1, 1));
    // Through a plain Node neither the red tint nor the offset carries on.
    auto* plain = tinted->add_new<Node>("Plain");
    rect(plain, Rect2(20, 0, 10, 10), Color(1, 1, 1));
    // self_modulate stays on its item.
    tinted->set_self_modulate(Color(0, 0, 0, 0));

    Pixels px = draw_frame();
    EXPECT_EQ(px.pixel(5, 5), BLACK);
    EXPECT_EQ(px.pixel(105, 5), RED);
    EXPECT_EQ(px.pixel(25, 5), WHITE);
    EXPECT_EQ(renderer().get_items_drawn(), 3);  // Tinted, its rect, Plain's rect: nothing under Hidden
}

TEST_F(RendererTest, AHiddenItemLeavesALayerOrAPlainNodeBelowItShowing) {
    // Visibility restarts where the transform does, as is_visible_in_tree says.
    auto* hidden = root()->add_new<Node2D>("Hidden");
    hidden->hide();
    auto* plain = hidden->add_new<Node>("Plain");
    ColorRect2D* through_plain = rect(plain, Rect2(0, 0, 10, 10), Color(1, 0, 0));
    auto* hud = hidden->add_new<CanvasLayer>("Hud", 1);
    ColorRect2D* on_layer = rect(hud, Rect2(20, 0, 10, 10), Color(1, 1, 1));
    rect(hidden, Rect2(40, 0, 10, 10), Color(1, 1, 1));  // hidden with its parent
    ASSERT_TRUE(through_plain->is_visible_in_tree());
    ASSERT_TRUE(on_layer->is_visible_in_tree());

    Pixels px = draw_frame();
    EXPECT_EQ(px.pixel(5, 5), RED);
    EXPECT_EQ(px.pixel(25, 5), WHITE);
    EXPECT_EQ(px.pixel(45, 5), BLACK);
}

// Items freed or hidden by another item's _draw in the same frame.
TEST_F(RendererTest, AnItemFreedWhileTheFrameIsDrawnIsSkipped) {
    struct Killer : Node2D {
        ObjectId victim;
        void _draw(Canvas&) override {
            if (auto* n = object_cast<Node>(victim)) n->free();
        }
    };
    auto* killer = new Killer();
    root()->add_child(killer);
    ColorRect2D* victim = rect(root(), Rect2(0, 0, 10, 10), Color(1, 0, 0));
    killer->victim = victim->get_instance_id();
    rect(root(), Rect2(20, 0, 10, 10), Color(1, 1, 1));

    Pixels px = draw_frame();
    EXPECT_EQ(px.pixel(5, 5), BLACK);
    EXPECT_EQ(px.pixel(25, 5), WHITE);
    EXPECT_EQ(root()->get_child_count(), 2);
}

TEST_F(RendererTest, BlendModesMultiplyAndAdd) {
    rect(root(), Rect2(0, 0, 100, 100), Color(1, 1, 1));
    struct Mul : Node2D {
        void _draw(Canvas& c) override {
            c.set_blend_mode(BlendMode::MUL);
            c.draw_rect(Rect2(0, 0, 10, 10), Color(0.5, 1, 0.25));
        }
    };
    root()->add_child(new Mul());
    Pixels px = draw_frame();
    EXPECT_PRED3(near, px.pixel(5, 5), (Rgba{128, 255, 64, 255}), 2);
}

struct MaterialCase {
    const char* what;
    const char* shader;
    const char* param;
    Variant value;
    Rgba centre;  // over black, red picture
    Rgba beside;  // 2 px right of the picture's edge
};

TEST_F(RendererTest, MaterialsChangeHowPicturesDraw) {
    const MaterialCase cases[] = {
        {"no effect", "flash", "active", Variant(false), RED, BLACK},
        {"flash shows the white silhouette", "flash", "active", Variant(true), WHITE, BLACK},
        {"dissolve fades", "dissolve", "amount", Variant(0.5), {128, 0, 0, 255}, BLACK},
        {"dissolved away", "dissolve", "amount", Variant(1.0), BLACK, BLACK},
        {"blur spreads past the edge", "blur", "blur_amount", Variant(1.0), {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"unknown shader draws plainly", "sparkle", "amount", Variant(1.0), RED, BLACK},
    };
    for (const MaterialCase& c : cases) {
        Sprite* s = sprite(root(), {50, 50}, make_solid_texture(20, 20, Color(1, 0, 0), "red"));
        auto mat = std::make_shared<ShaderMaterial>(c.shader);
        mat->set_shader_param(c.param, c.value);
        s->set_material(mat);
        Pixels px = draw_frame();
        if (String(c.shader) == "blur") {
            // Softer inside, some red outside the 40..60 square.
            EXPECT_GT(px.pixel(50, 50).r, 100) << c.what;
            EXPECT_GT(px.pixel(62, 50).r, 20) << c.what;
            EXPECT_LT(px.pixel(62, 50).r, 200) << c.what;
        } else {
            EXPECT_PRED3(near, px.pixel(50, 50), c.centre, 2) << c.what;
            EXPECT_EQ(px.pixel(62, 50), c.beside) << c.what;
        }
        root()->remove_child(s);
        delete s;
    }
}

TEST_F(RendererTest, MissingPictureDrawsMagentaAndLogsOnce) {
    for (int i = 0; i < 2; ++i) {
        auto* s = root()->add_new<Sprite>("Missing");
        EXPECT_TRUE(s->set("texture_path", Variant(String("Nowhere/missing.png"))));
        s->set_centered(false);
        s->set_position({100.0 * i, 0});
    }
    draw_frame();
    Pixels px = draw_frame();
    EXPECT_EQ(px.pixel(2, 2), (Rgba{255, 0, 255, 255}));
    EXPECT_EQ(px.pixel(10, 2), BLACK);  // the checker's dark square
    EXPECT_EQ(px.pixel(102, 2), (Rgba{255, 0, 255, 255}));
    EXPECT_EQ(log().count("Nowhere/missing.png"), 1);
}

TEST_F(RendererTest, APictureDroppedBeforeTheBatchIsSentStillDraws) {
    // Skewed, so it waits in the triangle batch until the end of the frame;
    // its only reference goes away at the end of _draw.
    struct Temporary : Node2D {
        void _draw(Canvas& c) override {
            c.set_draw_transform(Transform2D({1, 0}, {0.5, 1}, {0, 0}));
            c.draw_texture(make_solid_texture(20, 20, Color(1, 0, 0), "temp"), {10, 10});
        }
    };
    root()->add_child(new Temporary());
    Pixels px = draw_frame();
    EXPECT_EQ(px.pixel(25, 20), RED);
}

// Either may go first: a picture uploaded to two renderers, one renderer
// gone before the picture and the picture gone before the other.
TEST_F(RendererTest, RenderersAndPicturesGoAwayInEitherOrder) {
    TextureRef tex = make_solid_texture(20, 20, Color(1, 0, 0), "shared");
    Sprite* s = sprite(root(), {50, 50}, tex);
    auto first = Renderer::create_headless();
    ASSERT_TRUE(first);
    first->draw(tree());
    EXPECT_EQ(draw_frame().pixel(50, 50), RED);
    first.reset();
    EXPECT_EQ(draw_frame().pixel(50, 50), RED);
    s->set_texture(nullptr);
    tex.reset();
    EXPECT_EQ(draw_frame().pixel(50, 50), BLACK);
    // Each layer takes its own CanvasModulate, nested layers included.
    auto* outer = root()->add_new<CanvasLayer>("Outer", 1);
    outer->add_new<CanvasModulate>("Dim", Color(0.5, 0.5, 0.5));
    rect(outer, Rect2(0, 0, 10, 10), Color(1, 1, 1));
    auto* inner = outer->add_new<CanvasLayer>("Inner", 2);
    rect(inner, Rect2(20, 0, 10, 10), Color(1, 1, 1));
    Pixels px = draw_frame();
    EXPECT_PRED3(near, px.pixel(5, 5), (Rgba{128, 128, 128, 255}), 2);
    EXPECT_EQ(px.pixel(25, 5), WHITE);
}

TEST_F(RendererTest, AnItemThatThrowsWhileDrawingIsLoggedAndTheRestDraw) {
    struct Broken : Node2D {
        void _draw(Canvas&) override { throw std::runtime_error("boom"); }
    };
    root()->add_child(new Broken());
    rect(root(), Rect2(0, 0, 10, 10), Color(1, 1, 1));
    Pixels px = draw_frame();
    EXPECT_EQ(px.pixel(5, 5), WHITE);
    EXPECT_TRUE(log().contains("boom"));
}

}  // namespace
}  // namespace ff::test
