// Sprites, lines, polygons and rects on screen, and their by-name properties
// (what tweens and animation tracks drive).
#include "engine/render/AnimatedSprite.h"
#include "engine/render/Camera2D.h"
#include "engine/render/ColorRect2D.h"
#include "engine/render/Line2D.h"
#include "engine/render/Polygon2D.h"
#include "engine/render/SolidTexture.h"
#include "engine/render/Sprite.h"
#include "tests/support/Headless.h"

#include <SDL.h>

#include <cmath>

namespace ff::test {
namespace {

const Rgba BLACK{0, 0, 0, 255};
const Rgba GREEN{0, 255, 0, 255};
const Rgba RED{255, 0, 0, 255};

// Tests here place nodes, draw one frame and read single pixels back. The clear colour is set to
// black after the base setup, so a pixel that nothing covers equals BLACK exactly.
class DrawnNodes : public Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        renderer().set_clear_color(Color(0, 0, 0));
    }
    // Left half green, right half red.
    Sprite* two_tone(Vector2 pos) {
        // 40 x 20 and centred on pos: at (100, 100) green covers x 80 to 100 and red 100 to 120.
        auto* s = root()->add_new<Sprite>("S", make_two_tone_texture(40, 20, Color(0, 1, 0), Color(1, 0, 0), "gr"));
        s->set_position(pos);
        return s;
    }
};

struct FlipCase {
    const char* what;
    bool flip_h;
    Vector2 scale;
    double rotation;
    // Each probe lies well inside its half, away from the seam and the edges. The pair gives the
    // direction the picture faces, which one probe could not.
    Vector2 left_probe, right_probe;  // expect green at the first, red at the second
};

TEST_F(DrawnNodes, FlipsMirrorsAndTurnsPlaceThePicture) {
    // The "double size" probes at 70 and 130 lie outside the plain sprite's 80 to 120, so they
    // also prove the scaling. In the eighth turn, (92, 92) is 11.3 px from the centre along the
    // turned x axis, within the half width of 20.
    const FlipCase cases[] = {
        {"plain", false, {1, 1}, 0, {90, 100}, {110, 100}},
        {"flip_h", true, {1, 1}, 0, {110, 100}, {90, 100}},
        {"negative scale mirrors", false, {-1, 1}, 0, {110, 100}, {90, 100}},
        {"both cancel", true, {-1, 1}, 0, {90, 100}, {110, 100}},
        {"double size", false, {2, 2}, 0, {70, 100}, {130, 100}},
        // A quarter turn clockwise (y down): the left half goes up.
        {"turned", false, {1, 1}, PI / 2, {100, 90}, {100, 110}},
        {"turned and flipped", true, {1, 1}, PI / 2, {100, 110}, {100, 90}},
        {"an eighth turn, stretched", false, {1, 3}, PI / 4, {92, 92}, {108, 108}},
    };
    for (const FlipCase& c : cases) {
        Sprite* s = two_tone({100, 100});
        s->set_flip_h(c.flip_h);
        s->set_scale(c.scale);
        s->set_rotation(c.rotation);
        Pixels px = draw_frame();
        EXPECT_EQ(px.pixel(int(c.left_probe.x), int(c.left_probe.y)), GREEN) << c.what;
        EXPECT_EQ(px.pixel(int(c.right_probe.x), int(c.right_probe.y)), RED) << c.what;
        // The sprite has to go before the next row, or it would still be drawn at the same place.
        root()->remove_child(s);
        delete s;
    }
}

TEST_F(DrawnNodes, SkewedByAStretchedParentStillFaces) {
    auto* parent = root()->add_new<Node2D>("Stretch");
    parent->set_position({100, 100});
    parent->set_scale({2, 1});
    Sprite* s = two_tone({0, 0});
    // two_tone() has already attached the sprite to the root, so it is taken off there before it
    // gets its new parent.
    root()->remove_child(s);
    parent->add_child(s);
    s->set_rotation(PI / 4);  // turned inside a stretched space: a skew on screen
    Pixels px = draw_frame();
    // Traced back from the pixel centre: (-13.5, -6.5) from the parent, (-6.75, -6.5) after
    // undoing the stretch, and about (-9.4, 0.2) after undoing the turn, which is in the green
    // half.
    EXPECT_EQ(px.pixel(86, 93), GREEN);
    EXPECT_EQ(px.pixel(114, 107), RED);
    // The same steps give about (0.5, 10.1), just past the half height of 10, so this pixel stays
    // empty. The true skewed outline matters here.
    EXPECT_EQ(px.pixel(86, 107), BLACK);
}

TEST_F(DrawnNodes, TurnedSpriteLeavesItsOldCornersEmpty) {
    Sprite* s = root()->add_new<Sprite>("S", make_solid_texture(40, 40, Color(1, 0, 0), "red"));
    s->set_position({100, 100});
    s->set_rotation(PI / 4);
    Pixels px = draw_frame();
    // Half the diagonal of a 40 px square is 28.3, so the tip reaches up to about y = 71.7.
    // Unturned, the sprite would begin at y = 80.
    EXPECT_EQ(px.pixel(100, 74), RED);  // the top tip of the diamond
    EXPECT_EQ(px.pixel(82, 82), BLACK);  // where the unturned corner was
}

// An 80x40 sheet of eight 20x20 cells, each its own colour, so any texel
// names where it came from.
const Rgba CELL_COLOURS[8] = {{255, 0, 0, 255},   {0, 255, 0, 255},   {0, 0, 255, 255},   {255, 255, 0, 255},
                              {255, 0, 255, 255}, {0, 255, 255, 255}, {255, 255, 255, 255}, {128, 64, 0, 255}};

// Cell i sits in column i % 4 and row i / 4, so cell 6 starts at (40, 20). The pose test turns a
// texel back into a colour with the same numbering.
TextureRef eight_cells() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 80, 40, 32, SDL_PIXELFORMAT_RGBA32);
    for (int i = 0; i < 8; ++i) {
        const Rgba& c = CELL_COLOURS[i];
        SDL_Rect r{(i % 4) * 20, (i / 4) * 20, 20, 20};
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, Uint8(c.r), Uint8(c.g), Uint8(c.b), Uint8(c.a)));
    }
    return Texture::from_surface(s, "eight");
}

struct PoseCase {
    const char* what;
    Vector2 parent_scale;  // non-uniform with a turned sprite: a skew
    Vector2 scale, offset;
    double rotation;
    bool centered, flip_h, flip_v;
    // Emptiness is judged by the width alone: a region with width 0 is never switched on.
    Rect2 region;  // empty: none
    int hframes, vframes, frame;
};

// Every pose is checked against where each screen pixel lands in the
// picture: screen -> local through the inverse transform, local -> texel
// through the rect, the flips and the frame's source.
TEST_F(DrawnNodes, AnyPoseShowsEachTexelWhereTheTransformPutsIt) {
    // Rows with frames use cells of the sheet that differ from the first. For "frames of a
    // region", 60 x 40 split 3 x 2 gives 20 x 20 cells, and frame 4 is column 1, row 1. Added to
    // the region's x of 20, its source starts at (40, 20).
    const PoseCase cases[] = {
        {"plain", {1, 1}, {1, 1}, {}, 0, true, false, false, {}, 1, 1, 0},
        {"offset, not centred", {1, 1}, {1, 1}, {15, -10}, 0, false, false, false, {}, 1, 1, 0},
        {"both flips", {1, 1}, {1, 1}, {}, 0, true, true, true, {}, 1, 1, 0},
        {"mirrored both ways by scale", {1, 1}, {-1.5, -2}, {5, 5}, 0, true, false, true, {}, 1, 1, 0},
        {"turned, stretched, flipped, offset", {1, 1}, {2, -1.5}, {10, 4}, 0.5, true, true, false, {}, 1, 1, 0},
        {"quarter turn, flip_v", {1, 1}, {1, 1}, {}, PI / 2, false, false, true, {}, 1, 1, 0},
        {"frames of a region, turned", {1, 1}, {3, 3}, {}, -0.7, true, true, false, Rect2(20, 0, 60, 40), 3, 2, 4},
        {"frame of the sheet, mirrored", {1, 1}, {-3, 3}, {2, 0}, 0, false, false, true, {}, 4, 2, 6},
        {"skewed by a stretched parent", {2, 1}, {1.5, 1}, {}, 0.6, true, true, true, {}, 2, 1, 1},
    };
    const TextureRef tex = eight_cells();
    for (const PoseCase& c : cases) {
        auto* parent = root()->add_new<Node2D>("Parent");
        parent->set_position({300, 300});
        parent->set_scale(c.parent_scale);
        auto* s = parent->add_new<Sprite>("S", tex);
        s->set_scale(c.scale);
        s->set_rotation(c.rotation);
        s->set_offset(c.offset);
        s->set_centered(c.centered);
        s->set_flip_h(c.flip_h);
        s->set_flip_v(c.flip_v);
        if (c.region.size.x > 0) {
            s->set_region_enabled(true);
            s->set_region_rect(c.region);
        }
        // The grid is set before the frame because a frame outside the grid is clamped: on a 1 x 1
        // grid, frame 4 would end up as 0.
        s->set_hframes(c.hframes);
        s->set_vframes(c.vframes);
        s->set_frame(c.frame);
        // The rect is in the sprite's own space and already holds offset and centring. Scale,
        // rotation and the parent's stretch come in through the global transform.
        const Rect2 rect = s->get_rect();
        const Vector2 cell = rect.size;  // the source is as large as the rect
        const Rect2 src(c.region.size.x > 0 ? c.region.position : Vector2(), cell);
        const Vector2 coords = s->get_frame_coords();
        const Vector2 src_pos(src.position.x + cell.x * coords.x, src.position.y + cell.y * coords.y);
        // Taken after the whole pose is set, since a later change to scale, rotation or parent
        // would make it stale.
        const Transform2D to_local = s->get_global_transform().affine_inverse();
        Pixels px = draw_frame();
        int checked = 0, wrong = 0;
        std::string first;
        // A 300 px square around the parent at (300, 300), at each third pixel: 100 x 100 = 10000
        // samples that cover the picture and the empty space around it.
        for (int y = 150; y < 450; y += 3)
            for (int x = 150; x < 450; x += 3) {
                // The half moves from the pixel's corner to its centre, the point whose colour is
                // expected.
                const Vector2 local = to_local.xform({x + 0.5, y + 0.5});
                // Position across the rect as a fraction: 0 to 1 is inside, on both axes.
                Vector2 u((local.x - rect.position.x) / rect.size.x, (local.y - rect.position.y) / rect.size.y);
                // Keep clear of the rect's edges, where rounding may go either way.
                const double m = 0.06;
                const bool inside = u.x > m && u.x < 1 - m && u.y > m && u.y < 1 - m;
                const bool outside = u.x < -m || u.x > 1 + m || u.y < -m || u.y > 1 + m;
                // Samples in the band of 0.06 on either side of an edge are neither inside nor
                // outside, and are skipped.
                if (!inside && !outside) continue;
                Rgba want = BLACK;
                if (inside) {
                    // A flip mirrors the picture within its rect and leaves the rect where it is.
                    // So the fraction is mirrored for the texel lookup, after the inside test.
                    if (c.flip_h) u.x = 1 - u.x;
                    if (c.flip_v) u.y = 1 - u.y;
                    const Vector2 texel(src_pos.x + u.x * cell.x, src_pos.y + u.y * cell.y);
                    const double fx = std::fmod(texel.x, 20.0), fy = std::fmod(texel.y, 20.0);
                    // Within 1.5 texels of a border, filtering or rounding could bring in the
                    // neighbouring cell's colour.
                    if (fx < 1.5 || fx > 18.5 || fy < 1.5 || fy > 18.5) continue;  // a cell border
                    // Texel (50, 30) gives row 1, column 2, so index 1 x 4 + 2 = 6.
                    want = CELL_COLOURS[int(texel.y / 20) * 4 + int(texel.x / 20)];
                }
                ++checked;
                if (near(px.pixel(x, y), want, 3)) continue;
                // All mismatches are counted but just the first is described, which keeps a
                // failing row's message short.
                if (wrong++ == 0)
                    first = cat(x, ",", y, " is ", px.pixel(x, y).r, "/", px.pixel(x, y).g, "/", px.pixel(x, y).b,
                                " not ", want.r, "/", want.g, "/", want.b);
            }
        // Guards against an empty pass: if the skips above removed nearly all samples, zero wrong
        // ones would prove nothing.
        EXPECT_GT(checked, 1000) << c.what;
        EXPECT_EQ(wrong, 0) << c.what << ": first at " << first;
        root()->remove_child(parent);
        delete parent;
    }
}

TEST_F(DrawnNodes, SheetFramesAndRegionsPickTheCell) {
    // Four 10x10 cells in a row: red, green, blue, white.
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 40, 10, 32, SDL_PIXELFORMAT_RGBA32);
    // Mapped through the surface's own format, so the byte order of the pixels does not matter
    // here.
    const Uint32 colours[4] = {SDL_MapRGBA(sheet->format, 255, 0, 0, 255), SDL_MapRGBA(sheet->format, 0, 255, 0, 255),
                               SDL_MapRGBA(sheet->format, 0, 0, 255, 255),
                               SDL_MapRGBA(sheet->format, 255, 255, 255, 255)};
    for (int i = 0; i < 4; ++i) {
        SDL_Rect r{i * 10, 0, 10, 10};
        SDL_FillRect(sheet, &r, colours[i]);
    }
    TextureRef tex = Texture::from_surface(sheet, "sheet");
    auto* s = root()->add_new<Sprite>("S", tex);
    s->set_position({50, 50});
    s->set_hframes(4);
    EXPECT_TRUE(s->set("frame", Variant(int64_t(2))));
    EXPECT_EQ(draw_frame().pixel(50, 50), (Rgba{0, 0, 255, 255}));
    // With four columns the rect is one 10 x 10 cell around the origin, not the whole 40 px sheet.
    EXPECT_EQ(s->get_rect(), Rect2(-5, -5, 10, 10));
    s->set_frame(9);  // out of range: clamped, logged
    EXPECT_EQ(s->get_frame(), 3);
    EXPECT_TRUE(log().contains("精灵帧超出范围"));
    // Column and row are checked separately. Computing 0 x 4 + 5 first would, on a sheet with more
    // rows, run on into the next one.
    s->set_frame_coords({5, 0});  // past the row: the last column, not the next row
    EXPECT_EQ(s->get_frame(), 3);
    EXPECT_TRUE(log().contains("精灵帧列超出范围"));
    // A region of two cells split into two frames.
    s->set_region_enabled(true);
    // The region covers the green and blue cells, and its frames are counted from its own left
    // edge. Frame 0 is therefore green, not the sheet's red.
    s->set_region_rect(Rect2(10, 0, 20, 10));
    s->set_hframes(2);
    s->set_frame(0);
    EXPECT_EQ(draw_frame().pixel(50, 50), GREEN);

    auto frames = std::make_shared<SpriteFrames>();
    frames->add_strip("default", tex, 4);
    auto* anim = root()->add_new<AnimatedSprite>("A", frames);
    anim->set_position({150, 50});
    // The frame is set without play(), so a sprite standing still must also draw the chosen cell,
    // here the white one.
    anim->set_frame(3);
    EXPECT_EQ(draw_frame().pixel(150, 50), (Rgba{255, 255, 255, 255}));
}

TEST_F(DrawnNodes, LineAndPolygonFill) {
    auto* line = root()->add_new<Line2D>("L");
    line->set_default_color(Color(1, 0, 0));
    line->set_width(4);
    line->add_point({10, 10});
    line->add_point({100, 10});
    line->add_point({100, 60});
    // The second argument is the index the new point takes, and later points move up by one. It
    // lies on the first segment, so the drawn line keeps its shape.
    line->add_point({55, 10}, 1);  // in between, same path
    EXPECT_EQ(line->get_point_count(), 4);
    // Four points have indexes 0 to 3, so 7 is logged and nothing is removed.
    line->remove_point(7);
    EXPECT_EQ(line->get_point_count(), 4);
    EXPECT_TRUE(log().contains("点序号超出范围"));

    // An L: its notch stays empty (ear clipping, not a fan over the hull).
    auto* poly = root()->add_new<Polygon2D>("P");
    poly->set_polygon({{200, 0}, {260, 0}, {260, 20}, {220, 20}, {220, 60}, {200, 60}});
    poly->set_color(Color(0, 1, 0));

    Pixels px = draw_frame();
    EXPECT_EQ(px.pixel(30, 10), RED);
    EXPECT_EQ(px.pixel(100, 35), RED);  // the turn down
    // A width of 4 around y = 10 covers y from 8 to 12, which leaves 16 outside.
    EXPECT_EQ(px.pixel(30, 16), BLACK);  // 4 px wide
    // One probe in each arm of the L: this one in the arm across the top, the next in the arm
    // going down.
    EXPECT_EQ(px.pixel(250, 10), GREEN);
    EXPECT_EQ(px.pixel(210, 50), GREEN);
    EXPECT_EQ(px.pixel(245, 45), BLACK);

    // A second draw shows that clearing the points also takes the line off the screen.
    line->clear_points();
    EXPECT_EQ(draw_frame().pixel(30, 10), BLACK);
}

TEST_F(DrawnNodes, PolygonMapsItsPictureThroughUv) {
    auto* poly = root()->add_new<Polygon2D>("P");
    poly->set_texture(make_two_tone_texture(40, 20, Color(0, 1, 0), Color(1, 0, 0), "gr"));
    // Corners and uv entries pair up by index, so both lists go round the square in the same
    // order.
    poly->set_polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    // Only the red half, stretched over the square.
    poly->set_uv({{20, 0}, {40, 0}, {40, 20}, {20, 20}});
    Pixels px = draw_frame();
    // The uv values are texels, not fractions: x from 20 to 40 is the red half of the 40 px
    // picture. Were they ignored, the left side of the square would be green and this probe would
    // fail.
    EXPECT_EQ(px.pixel(10, 50), RED);
    EXPECT_EQ(px.pixel(90, 50), RED);
}

TEST_F(DrawnNodes, PropertiesByNameRunTheSetters) {
    auto* sprite = root()->add_new<Sprite>("S");
    auto* line = root()->add_new<Line2D>("L");
    auto* poly = root()->add_new<Polygon2D>("P");
    auto* rect = root()->add_new<ColorRect2D>("R");
    auto* cam = root()->add_new<Camera2D>("C");
    // Two rows have to exist before the table runs; otherwise frame 1 and coords (0, 1) would be
    // out of range, clamped, and read back differently.
    sprite->set_vframes(2);
    const struct {
        Object* node;
        const char* property;
        Variant value;
    } cases[] = {
        {sprite, "frame", Variant(int64_t(1))},
        {sprite, "frame_coords", Variant(Vector2(0, 1))},
        {sprite, "modulate", Variant(Color(1, 0, 0, 0.5))},
        {sprite, "position", Variant(Vector2(3, 4))},
        {sprite, "flip_h", Variant(true)},
        {sprite, "offset", Variant(Vector2(1, 2))},
        {line, "width", Variant(2.5)},
        {line, "default_color", Variant(Color(0, 1, 0))},
        {line, "points", Variant(Array{Vector2(1, 1), Vector2(2, 2)})},
        {poly, "polygon", Variant(Array{Vector2(0, 0), Vector2(5, 0), Vector2(0, 5)})},
        {poly, "color", Variant(Color(0, 0, 1))},
        {rect, "size", Variant(Vector2(8, 9))},
        {rect, "color", Variant(Color(0.5, 0.5, 0.5))},
        {cam, "zoom", Variant(Vector2(0.7, 0.7))},
        {cam, "limit_left", Variant(int64_t(-50))},
        {cam, "smoothing_enabled", Variant(true)},
    };
    // Setting and reading back both go by name, so a property that accepts a value but stores
    // something else fails on the second check.
    for (const auto& c : cases) {
        EXPECT_TRUE(c.node->set(c.property, c.value)) << c.property;
        EXPECT_EQ(c.node->get(c.property), c.value) << c.property;
    }
    // The array given by name has become the line's own points, as seen through the typed getter.
    EXPECT_EQ(line->get_points().size(), 2u);
    // Text for a number is refused, and set() reports that with false.
    EXPECT_FALSE(line->set("width", Variant(String("wide"))));
}

}  // namespace
}  // namespace ff::test
