// The destructible soil offline, on the registered soil map (64 x 16 cells
// of 32 px, Health 3): single hits and their crack marks, the blast's inner
// set and cracked ring, crusher rectangles, one border update per call, the
// damage mark, and the bad values it refuses.
#include "engine/render/TileMapView.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Effects/SoilBreak.h"
#include "game/Environment/DamagedMark.h"
#include "game/Environment/TileMap_soil.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "tests/game/Character/Motor_Fixture.h"

#include <cmath>

namespace ff::game::test {
namespace {

class SoilTest : public MotorTest {
protected:
    static constexpr Vector2 ORIGIN{100, 200};

    void SetUp() override {
        MotorTest::SetUp();
        global().CurrentScene = room_->get_instance_id();
        soil_ = SceneRegistry::get().instance_as<TileMap_soil>("Environment/TileMap_soil");
        ASSERT_NE(soil_, nullptr);
        soil_->set_position(ORIGIN);
        room_->add_child(soil_);
        run_frames(1);
    }
    // The centre of cell (x, y) in the world.
    Vector2 at(int x, int y) const { return soil_->cell_centre(x, y); }
    int hp(int x, int y) const { return soil_->cell_health(x, y); }
    bool empty(int x, int y) const { return soil_->get_cell(x, y) == TileMap::INVALID_CELL; }
    bool marked(int x, int y) const {
        const Dictionary record = soil_->Break_Cell_Dic.get(Vector2(x, y)).as_dictionary();
        return record.get("Break_Mark").as_object() != nullptr;
    }
    int marks() const {
        int n = 0;
        for (Node* child : soil_->get_children()) n += child->get_name().find("Tilemap_Break_Mark") == 0;
        return n;
    }
    int effects() const {
        int n = 0;
        for (Node* child : room_->get_children()) n += dynamic_cast<SoilBreak*>(child) != nullptr;
        return n;
    }
    int border_updates() const {
        return static_cast<TileMapView*>(soil_->get_node("TileMapView"))->get_border_update_count();
    }
    // Cells whose offset from (cx, cy), in pixels, is within `reach`.
    template <class F>
    void each_cell_within(int cx, int cy, double reach, F&& f) const {
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 64; ++x)
                if (Vector2((x - cx) * 32.0, (y - cy) * 32.0).length() <= reach) f(x, y);
    }
    int hurt_cells() const {
        int n = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 64; ++x) n += hp(x, y) != 3;
        return n;
    }

    TileMap_soil* soil_ = nullptr;
};

TEST_F(SoilTest, PowerOneBulletsCrackThenEmptyAFreshCellAndPowerThreeEmptiesItUnmarked) {
    soil_->damage_single(at(5, 5), 1);
    EXPECT_EQ(hp(5, 5), 2);
    EXPECT_FALSE(marked(5, 5));
    soil_->damage_single(at(5, 5), 1);
    EXPECT_EQ(hp(5, 5), 1);
    EXPECT_TRUE(marked(5, 5));
    EXPECT_EQ(marks(), 1);
    soil_->damage_single(at(5, 5), 1);
    run_frames(1);
    EXPECT_TRUE(empty(5, 5));
    EXPECT_EQ(marks(), 0);
    EXPECT_FALSE(soil_->Break_Cell_Dic.has(Vector2(5, 5)));
    EXPECT_EQ(effects(), 1);

    soil_->damage_single(at(9, 5), 3);
    run_frames(1);
    EXPECT_TRUE(empty(9, 5));
    EXPECT_EQ(marks(), 0);
    EXPECT_EQ(effects(), 2);
    // An emptied cell takes no more hits and never comes back.
    soil_->damage_single(at(9, 5), 3);
    EXPECT_TRUE(empty(9, 5));
    EXPECT_EQ(effects(), 2);
}

TEST_F(SoilTest, ARadius120BlastOfPower4EmptiesWithin86PxAndCracksTheRing) {
    soil_->damage(at(30, 8), 4, 120);
    int inner = 0, ring = 0;
    each_cell_within(30, 8, 120, [&](int x, int y) {
        const bool in = Vector2((x - 30) * 32.0, (y - 8) * 32.0).length() <= 86;
        SCOPED_TRACE(testing::Message() << x << "," << y);
        if (in) {
            EXPECT_TRUE(empty(x, y));
            ++inner;
        } else {
            EXPECT_EQ(hp(x, y), 1);
            EXPECT_TRUE(marked(x, y));
            ++ring;
        }
    });
    EXPECT_EQ(inner, 21);
    EXPECT_EQ(ring, 24);
    EXPECT_EQ(hurt_cells(), inner + ring);
    EXPECT_EQ(hp(30 + 4, 8), 3);  // 128 px: beyond the radius
}

// Each row blasts fresh soil and expects one power everywhere it reaches.
TEST_F(SoilTest, NarrowWeakOrOneHealthBlastsGiveFullPowerEverywhere) {
    const struct {
        const char* why;
        int health, power, radius, left;  // left: hit points of every reached cell, 0 for empty
    } rows[] = {
        {"radius 40", 3, 4, 40, 0},
        {"power below Health", 3, 2, 120, 1},
        {"Health 1", 1, 4, 120, 0},
        {"Health 1, power 1", 1, 1, 80, 0},
    };
    int cx = 6;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        soil_->Health = row.health;
        soil_->damage(at(cx, 8), row.power, row.radius);
        each_cell_within(cx, 8, row.radius, [&](int x, int y) {
            EXPECT_EQ(hp(x, y), row.left) << x << "," << y;
        });
        cx += 14;
    }
}

TEST_F(SoilTest, ARadiusOf0DoesNothingAndEveryCallRedrawsTheBordersOnce) {
    const int before = border_updates();
    soil_->damage(at(10, 10), 3, 0);
    EXPECT_EQ(hurt_cells(), 0);
    EXPECT_EQ(border_updates(), before);
    soil_->damage_single(at(10, 10), 1);
    EXPECT_EQ(border_updates(), before + 1);
    soil_->damage_rect(at(20, 10), 3, {40, 40});
    EXPECT_EQ(border_updates(), before + 2);
    // Inner set and ring: two lists, one redraw.
    soil_->damage(at(40, 8), 4, 120);
    EXPECT_EQ(border_updates(), before + 3);
}

TEST_F(SoilTest, ACrusherRectangleEmptiesItAndLeavesEmptyAndOutsideCellsAlone) {
    soil_->damage_single(at(20, 0), 3);  // already empty, inside the rectangle
    const int fx = effects();
    // Half-sizes of 72 x 40 px: five columns and three rows, the top one above the map.
    soil_->damage_rect(at(20, 0), 3, {72, 40});
    for (int y = 0; y <= 1; ++y)
        for (int x = 18; x <= 22; ++x) EXPECT_TRUE(empty(x, y)) << x << "," << y;
    EXPECT_EQ(soil_->get_cell(20, -1), TileMap::INVALID_CELL);
    EXPECT_EQ(hp(17, 0), 3);
    EXPECT_EQ(hp(20, 2), 3);
    EXPECT_EQ(hurt_cells(), 10);
    run_frames(1);
    EXPECT_EQ(effects() - fx, 9);
}

TEST_F(SoilTest, ADamageMarkEmptiesACrackedCellThroughTheSoil) {
    soil_->damage_single(at(12, 3), 2);
    ASSERT_TRUE(marked(12, 3));
    auto* mark = SceneRegistry::get().instance_as<DamagedMark>("Environment/DamagedMark");
    mark->set_position(at(12, 3));
    room_->add_child(mark);
    run_frames(2);
    const int before = border_updates();
    mark->Hit(10);
    EXPECT_FALSE(empty(12, 3));
    mark->Hit(5);
    EXPECT_EQ(mark->TilePosition, Vector2(12, 3));
    run_frames(1);  // the spent mark frees itself
    EXPECT_TRUE(empty(12, 3));
    EXPECT_FALSE(soil_->Break_Cell_Dic.has(Vector2(12, 3)));
    EXPECT_EQ(marks(), 0);
    EXPECT_EQ(border_updates(), before + 1);
    // The mark's own effect, no second one from the soil.
    EXPECT_EQ(effects(), 1);
    EXPECT_EQ(room_->get_node_or_null("DamagedMark"), nullptr);
}

TEST_F(SoilTest, ADamageMarkWithoutSoilDoesNothing) {
    auto* mark = SceneRegistry::get().instance_as<DamagedMark>("Environment/DamagedMark");
    mark->set_position({-500, -500});
    room_->add_child(mark);
    run_frames(2);
    mark->Hit(20);
    run_frames(1);
    EXPECT_EQ(effects(), 0);
    EXPECT_NE(room_->get_node_or_null("DamagedMark"), nullptr);
}

TEST_F(SoilTest, ASoilMapReadyAtNightTakesTheNightColour) {
    EXPECT_EQ(soil_->get_modulate(), Color());
    global().is_Night = true;
    auto* night = SceneRegistry::get().instance_as<TileMap_soil>("Environment/TileMap_soil");
    room_->add_child(night);
    EXPECT_EQ(night->get_modulate(), GameData::Night_Color);
    global().is_Night = false;
}

TEST_F(SoilTest, BadValuesAreLoggedAndChangeNothing) {
    soil_->damage(at(10, 10), -3, 56);
    soil_->damage({NAN, 0}, 3, 56);
    soil_->damage_single({INFINITY, 0}, 1);
    soil_->damage_rect({NAN, 0}, 3, {40, 40});
    soil_->damage_single({1e300, 1e300}, 3);
    EXPECT_EQ(hurt_cells(), 0);
    EXPECT_EQ(log().count("参数无效"), 4);
}

}  // namespace
}  // namespace ff::game::test
