// What controls put on screen, read back from the software renderer:
// clip_contents, style boxes, nine-patches and texture stretch modes.
#include "engine/render/CanvasLayer.h"
#include "engine/render/Texture.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Gui.h"
#include "engine/ui/NinePatchRect.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureRect.h"
#include "tests/support/Headless.h"

#include <SDL.h>

namespace ff::test {
namespace {

const Rgba BLACK{0, 0, 0, 255};
const Rgba RED{255, 0, 0, 255};
const Rgba GREEN{0, 255, 0, 255};
const Rgba BLUE{0, 0, 255, 255};

// A picture w x h: each pixel coloured by `f(x, y)`.
template <class F>
TextureRef picture(int w, int h, F f) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba c = f(x, y);
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
                SDL_MapRGBA(s->format, Uint8(c.r), Uint8(c.g), Uint8(c.b), Uint8(c.a));
        }
    return Texture::from_surface(s, "test");
}

struct Spot {
    int x, y;
    Rgba want;
};
void expect_pixels(const Pixels& px, std::initializer_list<Spot> spots) {
    for (const Spot& s : spots) EXPECT_EQ(px.pixel(s.x, s.y), s.want) << "at " << s.x << "," << s.y;
}

class DrawTest : public Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        renderer().set_clear_color(Color(0, 0, 0));
        layer = root()->add_new<CanvasLayer>("Hud", 1);
    }
    ColorRect* rect(Node* parent, Rect2 r, Color c) {
        auto* n = parent->add_new<ColorRect>("R", "R", c);
        n->set_rect(r);
        return n;
    }
    CanvasLayer* layer = nullptr;
};

TEST_F(DrawTest, ClipContentsClipsChildrenWhateverTheirZ) {
    ColorRect* box = rect(layer, Rect2(100, 100, 100, 100), Color(0, 0, 1));
    box->set_clip_contents(true);
    ColorRect* child = rect(box, Rect2(50, 50, 200, 20), Color(1, 0, 0));
    child->set_z_index(3);  // sorted after the later sibling below, still clipped
    rect(layer, Rect2(300, 100, 20, 20), Color(0, 1, 0));
    Pixels px = draw_frame();
    expect_pixels(px, {
                          {160, 155, RED},
                          {199, 155, RED},
                          {200, 155, BLACK},  // past the box: clipped
                          {260, 155, BLACK},
                          {310, 110, GREEN},  // a sibling outside is not clipped
                          {120, 120, BLUE},
                      });

    // Nested: the inner clip is the overlap of both.
    ColorRect* inner = rect(box, Rect2(80, 0, 100, 100), Color(0, 0, 1));
    inner->set_clip_contents(true);
    rect(inner, Rect2(-100, 0, 300, 10), Color(0, 1, 0));
    Pixels px1 = draw_frame();
    expect_pixels(px1, {
                           {170, 105, BLUE},  // left of inner: clipped by it
                           {185, 105, GREEN},
                           {205, 105, BLACK},  // right of box: clipped by the outer one
                       });
    box->set_clip_contents(false);
    inner->set_clip_contents(false);
    Pixels px2 = draw_frame();
    EXPECT_EQ(px2.pixel(260, 155), RED);
}

// Two clipping controls, one inside the other, on a moved and scaled layer:
// only their overlap shows the child, and only there is it hit.
TEST_F(DrawTest, NestedClipsMeetOnAScaledLayerForDrawingAndHitting) {
    layer->set_offset({100, 50});
    layer->set_scale({2, 2});
    ColorRect* outer = rect(layer, Rect2(0, 0, 100, 100), Color(0, 0, 1));  // screen 100..300, 50..250
    outer->set_clip_contents(true);
    ColorRect* inner = rect(outer, Rect2(50, 50, 100, 100), Color(0, 1, 0));  // overlap 200..300, 150..250
    inner->set_clip_contents(true);
    ColorRect* child = rect(inner, Rect2(-50, -50, 400, 400), Color(1, 0, 0));
    const Pixels px = draw_frame();
    expect_pixels(px, {{210, 160, RED}, {290, 240, RED}, {150, 100, BLUE}, {310, 160, BLACK},
                       {210, 260, BLACK}, {190, 160, BLUE}});
    Gui& gui = Gui::get(tree());
    EXPECT_EQ(gui.pick({210, 160}), child);
    EXPECT_EQ(gui.pick({290, 240}), child);
    EXPECT_EQ(gui.pick({150, 100}), outer);
    EXPECT_EQ(gui.pick({310, 160}), nullptr);
    EXPECT_EQ(gui.pick({210, 260}), nullptr);
}

TEST_F(DrawTest, PanelDrawsItsFlatStyleBoxWithBorders) {
    auto box = std::make_shared<StyleBoxFlat>();
    box->bg_color = Color(0, 0, 1);
    box->border_color = Color(1, 0, 0);
    box->set_border_width(SIDE_LEFT, 4);
    box->set_border_width(SIDE_TOP, 2);
    auto* panel = layer->add_new<Panel>("P");
    panel->set_rect(Rect2(10, 10, 50, 40));
    panel->add_stylebox_override("panel", box);
    EXPECT_EQ(box->get_content_rect(Rect2(0, 0, 50, 40)), Rect2(4, 2, 46, 38));
    Pixels px = draw_frame();
    expect_pixels(px, {
                          {11, 30, RED},
                          {13, 30, RED},
                          {14, 30, BLUE},
                          {30, 11, RED},
                          {30, 12, BLUE},
                          {59, 49, BLUE},
                          {60, 50, BLACK},
                      });
    // Cut corners leave the corner pixels alone.
    box->corner_cut = 8;
    Pixels cut = draw_frame();
    expect_pixels(cut, {{10, 10, BLACK}, {30, 11, RED}, {30, 30, BLUE}, {59, 49, BLACK}, {55, 30, BLUE}});
    box->corner_cut = 0;
    // The default theme's panel is drawn when nothing overrides it.
    auto* plain = layer->add_new<Panel>("Plain");
    plain->set_rect(Rect2(200, 200, 50, 50));
    Pixels px3 = draw_frame();
    EXPECT_NE(px3.pixel(225, 225), BLACK);
}

TEST_F(DrawTest, NinePatchKeepsCornersAndStretchesTheMiddle) {
    // 6x6: 2-pixel red corners, green edges, blue centre.
    TextureRef tex = picture(6, 6, [](int x, int y) {
        const bool ex = x < 2 || x >= 4, ey = y < 2 || y >= 4;
        return ex && ey ? RED : (ex || ey ? GREEN : BLUE);
    });
    auto* n = layer->add_new<NinePatchRect>("N");
    n->set_texture(tex);
    for (int s = 0; s < 4; ++s) n->set_patch_margin(Side(s), 2);
    EXPECT_EQ(n->get_minimum_size(), Vector2(4, 4));
    n->set_rect(Rect2(100, 100, 60, 30));
    Pixels px = draw_frame();
    expect_pixels(px, {
                          {101, 101, RED},
                          {158, 128, RED},
                          {130, 101, GREEN},
                          {101, 115, GREEN},
                          {130, 115, BLUE},
                          {103, 103, BLUE},
                      });
    n->set_draw_center(false);
    Pixels px4 = draw_frame();
    EXPECT_EQ(px4.pixel(130, 115), BLACK);
}

// Far from the origin a step added to a coordinate can change nothing: the
// tiles are counted, so drawing there ends.
TEST_F(DrawTest, TiledNinePatchFarAwayStillEnds) {
    NinePatch patch;
    patch.texture = picture(2, 2, [](int, int) { return RED; });
    patch.axis_h = patch.axis_v = AxisStretch::TILE;
    Canvas& canvas = renderer().get_canvas();
    for (double at : {1e17, -1e17, 1e300})
        draw_nine_patch(canvas, patch, Rect2(at, at, 64, 64));
    SUCCEED();
}

TEST_F(DrawTest, TextureRectStretchModes) {
    TextureRef tex = picture(4, 2, [](int x, int) { return x < 2 ? RED : GREEN; });
    auto* t = layer->add_new<TextureRect>("T");
    t->set_texture(tex);
    EXPECT_EQ(t->get_size(), Vector2(4, 2));  // the picture is the minimum
    t->set_expand(true);
    t->set_rect(Rect2(0, 0, 100, 100));
    struct Case {
        TextureRect::StretchMode mode;
        Rect2 want;
    };
    const Case cases[] = {
        {TextureRect::STRETCH_SCALE, Rect2(0, 0, 100, 100)},
        {TextureRect::STRETCH_KEEP_ASPECT, Rect2(0, 0, 100, 50)},
        {TextureRect::STRETCH_KEEP_ASPECT_CENTERED, Rect2(0, 25, 100, 50)},
    };
    for (const Case& c : cases) {
        t->set_stretch_mode(c.mode);
        EXPECT_EQ(t->get_draw_rect(), c.want) << int(c.mode);
    }
    t->set_stretch_mode(TextureRect::STRETCH_KEEP_ASPECT_CENTERED);
    Pixels px = draw_frame();
    expect_pixels(px, {
                          {10, 10, BLACK},
                          {10, 30, RED},
                          {90, 70, GREEN},
                      });
    t->set_stretch_mode(TextureRect::STRETCH_TILE);
    t->set_rect(Rect2(0, 0, 10, 4));
    Pixels px5 = draw_frame();
    for (int x = 0; x < 10; ++x) EXPECT_EQ(px5.pixel(x, 3), (x % 4) < 2 ? RED : GREEN) << x;
    EXPECT_EQ(px5.pixel(10, 3), BLACK);
}

}  // namespace
}  // namespace ff::test
