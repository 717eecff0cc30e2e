#include "engine/render/TileMapView.h"

#include "engine/physics/TileMap.h"
#include "engine/render/Camera2D.h"
#include "tests/support/Headless.h"

#include <cmath>

namespace ff {
namespace {

test::Rgba rgba(Color c) {
    return {int(std::lround(c.r * 255)), int(std::lround(c.g * 255)), int(std::lround(c.b * 255)),
            int(std::lround(c.a * 255))};
}

class TileMapDrawing : public test::Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        tiles_ = TileSet::from_atlas("Placeholder/Tiles.png", {32, 32});
        ASSERT_FALSE(tiles_->get_atlas()->is_placeholder()) << "the build paints Placeholder/Tiles.png";
    }
    // The map, with the view drawing it as its child.
    TileMap* add_map(Vector2 position) {
        auto* map = root()->add_new<TileMap>("Map");
        map->set_position(position);
        view_ = map->add_new<TileMapView>("View");
        view_->set_tile_set(tiles_);
        return map;
    }
    Camera2D* add_camera(Vector2 at, double zoom) {
        auto* cam = root()->add_new<Camera2D>("Camera");
        cam->set_position(at);
        cam->set_zoom({zoom, zoom});
        cam->make_current();
        return cam;
    }
    // What tile `id` looks like in the middle of its picture.
    test::Rgba tile_colour(int id) const {
        Rect2 r;
        EXPECT_TRUE(tiles_->get_region(id, r));
        return rgba(tiles_->get_atlas()->get_pixel(int(r.position.x) + 16, int(r.position.y) + 16));
    }
    // The next frame, run and drawn, as its screenshot shows it.
    test::Pixels next_frame() {
        run_frames(1);
        return test::Pixels::from_png(screenshot());
    }

    TileSetRef tiles_;
    TileMapView* view_ = nullptr;
};

TEST_F(TileMapDrawing, IdsCountRowByRowAcrossTheAtlasUnlessGivenARegion) {
    ASSERT_EQ(tiles_->get_columns(), 8);
    ASSERT_EQ(tiles_->get_rows(), 4);
    tiles_->set_tile_region(100, Rect2(0, 0, 64, 32));
    tiles_->set_tile_region(3, Rect2(224, 96, 32, 32));
    const struct {
        int id;
        bool known;
        Rect2 region;
    } cases[] = {
        {0, true, {0, 0, 32, 32}},     {7, true, {224, 0, 32, 32}},   {8, true, {0, 32, 32, 32}},
        {31, true, {224, 96, 32, 32}}, {3, true, {224, 96, 32, 32}},  {100, true, {0, 0, 64, 32}},
        {32, false, {}},               {-2, false, {}},
    };
    for (const auto& c : cases) {
        Rect2 r;
        EXPECT_EQ(tiles_->get_region(c.id, r), c.known) << c.id;
        EXPECT_EQ(tiles_->has_tile(c.id), c.known) << c.id;
        if (c.known) {
            EXPECT_EQ(r, c.region) << c.id;
        }
    }
}

TEST_F(TileMapDrawing, OnlyTheCellsInViewAreDrawn) {
    TileMap* map = add_map({0, 0});
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 328; ++x) map->set_cell(x, y, (x + y) % 32);
    Camera2D* cam = add_camera({640, 360}, 1);
    const struct {
        Vector2 camera;
        double zoom;
        int cells;
    } cases[] = {
        {{640, 360}, 1, 40 * 23},    // the map's top-left screen: 720 / 32 = 22.5 rows
        {{5000, 1000}, 0.5, 21 * 12},  // closer in: 640 x 360 of the world
        {{5000, 1000}, 2, 81 * 32},  // farther out: 2560 x 1440, rows 8..39
        {{10400, 1200}, 1, 23 * 14},  // over the right and bottom ends
        {{-5000, -5000}, 1, 0},        // nowhere near
    };
    for (const auto& c : cases) {
        cam->set_position(c.camera);
        cam->set_zoom({c.zoom, c.zoom});
        cam->reset_smoothing();
        run_frames(1);
        renderer().draw(tree());
        EXPECT_EQ(view_->get_drawn_cell_count(), c.cells) << c.camera.x << "," << c.camera.y << " x" << c.zoom;
    }
}

TEST_F(TileMapDrawing, AnEditedCellShowsOnTheNextFrame) {
    // Away from the origin and under a camera, so both transforms count.
    TileMap* map = add_map({100, 50});
    map->set_cell(2, 1, 0);
    map->set_cell(3, 1, 9);
    map->set_position({300, 50});
    add_camera({640 + 200, 360}, 1);
    test::Pixels shot = next_frame();
    ASSERT_TRUE(shot.ok());
    const int sx = 300 + 2 * 32 + 16 - 200, sy = 50 + 32 + 16;
    EXPECT_EQ(shot.pixel(sx, sy), tile_colour(0));
    EXPECT_EQ(shot.pixel(sx + 32, sy), tile_colour(9));

    map->set_cell(2, 1, 17);
    EXPECT_EQ(next_frame().pixel(sx, sy), tile_colour(17));

    tiles_->set_tile_modulate(9, Color(0.5, 0.5, 0.5));
    const test::Rgba full = tile_colour(9), half = next_frame().pixel(sx + 32, sy);
    EXPECT_TRUE(test::near(half, {full.r / 2, full.g / 2, full.b / 2, 255}, 2)) << half << " from " << full;

    map->set_cell(2, 1, TileMap::INVALID_CELL);
    EXPECT_EQ(next_frame().pixel(sx, sy), rgba(renderer().get_clear_color()));
    EXPECT_EQ(view_->get_drawn_cell_count(), 1);
}

TEST_F(TileMapDrawing, TilesOutsideTheSetShowTheMissingPictureAndLogOnce) {
    TileMap* map = add_map({0, 0});
    map->set_cell(0, 0, 99);
    map->set_cell(1, 0, 99);
    map->set_cell(2, 0, 32);  // one past the atlas's last tile
    run_frames(2);
    renderer().draw(tree());
    test::Pixels shot = next_frame();
    ASSERT_TRUE(shot.ok());
    // The checker's top-left square is magenta.
    EXPECT_EQ(shot.pixel(2, 2), (test::Rgba{255, 0, 255, 255}));
    EXPECT_EQ(shot.pixel(32 + 2, 2), (test::Rgba{255, 0, 255, 255}));
    EXPECT_EQ(log().count("编号 99 "), 1);
    EXPECT_EQ(log().count("编号 32 "), 1);
    EXPECT_EQ(view_->get_drawn_cell_count(), 3);
}

TEST_F(TileMapDrawing, TheMapIsFoundByPathOrIdAndAFreedOneDrawsNothing) {
    auto* map = root()->add_new<TileMap>("Level");
    map->set_cell(0, 0, 3);
    auto* view = root()->add_new<TileMapView>("LevelView");
    view->set_tile_set(tiles_);
    run_frames(1);
    renderer().draw(tree());
    EXPECT_EQ(view->get_drawn_cell_count(), 0);  // its parent is no map

    view->set_tile_map_path("../Level");
    run_frames(1);
    renderer().draw(tree());
    EXPECT_EQ(view->get_drawn_cell_count(), 1);
    EXPECT_EQ(view->get_tile_map(), map);

    // Named by id and taken out of the tree (kept for later), it is not shown.
    view->set_tile_map(map);
    root()->remove_child(map);
    run_frames(1);
    renderer().draw(tree());
    EXPECT_EQ(view->get_drawn_cell_count(), 0);
    root()->add_child(map);

    map->queue_free();
    run_frames(1);
    renderer().draw(tree());
    EXPECT_EQ(view->get_tile_map(), nullptr);
    EXPECT_EQ(view->get_drawn_cell_count(), 0);
}

// A plus of five cells and one alone: each cell's pattern names its filled
// sides, the drawing takes that pattern's region, and a dug cell shows only
// after the next update.
TEST_F(TileMapDrawing, BordersFollowTheFilledNeighboursOfTheLastUpdate) {
    TileMap* map = add_map({0, 0});
    for (auto [x, y] : {std::pair{3, 3}, {2, 3}, {4, 3}, {3, 2}, {3, 4}, {7, 7}}) map->set_cell(x, y, 0);
    for (int p = 0; p < TileSet::PATTERNS; ++p) tiles_->set_border_region(0, p, Rect2((p % 8) * 32, 32 + (p / 8) * 32, 32, 32));
    view_->update_borders();
    using S = TileSet;
    const struct {
        int x, y, pattern;
    } cases[] = {
        {3, 3, S::TOP | S::RIGHT | S::BOTTOM | S::LEFT},
        {2, 3, S::RIGHT},
        {4, 3, S::LEFT},
        {3, 2, S::BOTTOM},
        {3, 4, S::TOP},
        {7, 7, 0},
        {5, 5, 0},   // empty, inside the used rectangle
        {8, 8, -1},  // outside it
    };
    for (const auto& c : cases) EXPECT_EQ(view_->get_border_pattern(c.x, c.y), c.pattern) << c.x << "," << c.y;
    EXPECT_EQ(view_->get_border_update_count(), 1);

    const auto pattern_colour = [&](int p) {
        return rgba(tiles_->get_atlas()->get_pixel((p % 8) * 32 + 16, 32 + (p / 8) * 32 + 16));
    };
    test::Pixels shot = next_frame();
    ASSERT_TRUE(shot.ok());
    EXPECT_EQ(shot.pixel(3 * 32 + 16, 3 * 32 + 16), pattern_colour(15));
    EXPECT_EQ(shot.pixel(2 * 32 + 16, 3 * 32 + 16), pattern_colour(S::RIGHT));

    map->set_cell(3, 2, TileMap::INVALID_CELL);
    EXPECT_EQ(next_frame().pixel(3 * 32 + 16, 3 * 32 + 16), pattern_colour(15));
    view_->update_borders();
    EXPECT_EQ(next_frame().pixel(3 * 32 + 16, 3 * 32 + 16), pattern_colour(S::RIGHT | S::BOTTOM | S::LEFT));
    // A pattern the rule leaves out draws the tile's own region.
    Rect2 r;
    TileSetRef plain = TileSet::from_atlas("Placeholder/Tiles.png", {32, 32});
    plain->set_border_region(5, S::TOP, Rect2(0, 0, 64, 64));
    ASSERT_TRUE(plain->get_border_region(5, S::LEFT, r));
    EXPECT_EQ(r, Rect2(160, 0, 32, 32));
}

}  // namespace
}  // namespace ff
