// The destructible soil offline: a blast's radius, the rim a full-power blast
// spares, the crack of a cell at 1, and the bad values it refuses.
#include "game/Environment/TileMap_soil.h"
#include "tests/game/Character/Motor_Fixture.h"

#include <cmath>

namespace ff::game::test {
namespace {

class SoilTest : public MotorTest {
protected:
    // A block of 7 x 7 cells around cell (10, 10).
    void SetUp() override {
        MotorTest::SetUp();
        soil_ = static_cast<TileMap_soil*>(TileMap_Basic::build_into(new TileMap_soil(), "Soil"));
        room_->add_child(soil_);
        for (int y = 7; y <= 13; ++y)
            for (int x = 7; x <= 13; ++x) soil_->set_cell(x, y, TileMap_soil::SOIL_TILE);
        run_frames(1);
    }
    Vector2 centre() const { return soil_->cell_centre(10, 10); }
    int cells_hurt() const {
        int n = 0;
        for (int y = 7; y <= 13; ++y)
            for (int x = 7; x <= 13; ++x) n += soil_->cell_health(x, y) != 3;
        return n;
    }

    TileMap_soil* soil_ = nullptr;
};

TEST_F(SoilTest, ARadiusOf0DoesNothing) {
    soil_->damage(centre(), 3, 0);
    EXPECT_EQ(cells_hurt(), 0);
}

TEST_F(SoilTest, AFullPowerBlastTakesTheCentreAndLeavesTheRimCracked) {
    soil_->damage(centre(), 3, 56);
    EXPECT_EQ(soil_->get_cell(10, 10), TileMap::INVALID_CELL);
    // Neighbours at 32 and 45 px are past 56 - 34: they lose Health - 1.
    for (auto [x, y] : {std::pair{11, 10}, {9, 10}, {10, 9}, {10, 11}, {11, 11}, {9, 9}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        EXPECT_EQ(soil_->cell_health(x, y), 1);
        EXPECT_EQ(soil_->get_cell(x, y), TileMap_soil::CRACKED_TILE);
    }
    // Two cells away is 64 px: out of reach.
    EXPECT_EQ(soil_->cell_health(12, 10), 3);
    EXPECT_EQ(cells_hurt(), 9);
}

TEST_F(SoilTest, ABulletsHitTakesItsPowerFromTheOneCellUnderIt) {
    soil_->damage_single(centre(), 2);
    EXPECT_EQ(soil_->cell_health(10, 10), 1);
    EXPECT_EQ(soil_->get_cell(10, 10), TileMap_soil::CRACKED_TILE);
    soil_->damage_single(centre(), 1);
    EXPECT_EQ(soil_->get_cell(10, 10), TileMap::INVALID_CELL);
    EXPECT_EQ(cells_hurt(), 1);
}

TEST_F(SoilTest, BadValuesAreLoggedAndChangeNothing) {
    soil_->damage(centre(), -3, 56);
    soil_->damage({NAN, 0}, 3, 56);
    soil_->damage_single({INFINITY, 0}, 1);
    EXPECT_EQ(cells_hurt(), 0);
    EXPECT_EQ(log().count("参数无效"), 3);
}

}  // namespace
}  // namespace ff::game::test
