/*
 * Checks an indicator that the test builds itself and adds to the display. Its Player is set
 * before it enters the tree, and later targets are written straight to Target_Position, with a
 * frame run before each result is read.
 */
#include "game/UI/Target_Position_Indicator.h"

#include "tests/game/UI/Display_Fixture.h"

#include <cmath>

namespace ff::game::test {
namespace {

class PositionPointerTest : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        pointer = Target_Position_Indicator::build();
        pointer->Player = player_;
        ui->add_child(pointer);
        run_frames(1);
    }
    Target_Position_Indicator* pointer = nullptr;
};

TEST_F(PositionPointerTest, ItTurnsAlongTheWayToTheTargetAndStepsBackWithin400Pixels) {
    const Vector2 at = player_->get_global_position();
    pointer->show_position_indicator(at + Vector2(1000, 0));
    run_frames(1);
    EXPECT_TRUE(pointer->is_visible());
    EXPECT_TRUE(pointer->is_Showed);
    const Vector2 up = at + Vector2(0, -5000);
    pointer->Target_Position = up;
    run_frames(1);
    // A cosine near 0 with a negative sine means up, whatever whole turns the angle carries. At
    // 5000 pixels the 0.05 tolerance allows about 250 pixels of sideways offset.
    EXPECT_NEAR(std::cos(pointer->pointer()->get_rotation()), 0, 0.05) << "it points up the screen";
    EXPECT_LT(std::sin(pointer->pointer()->get_rotation()), 0);
    // 100 pixels is inside the limit and 900 is outside, so is_Showed has to drop and come back
    // without another show call.
    pointer->Target_Position = at + Vector2(100, 0);
    run_frames(1);
    EXPECT_FALSE(pointer->is_Showed);
    pointer->Target_Position = at + Vector2(900, 0);
    run_frames(1);
    EXPECT_TRUE(pointer->is_Showed);
    // No frame runs after this call, so hiding has to take effect at once.
    pointer->hide_position_indicator();
    EXPECT_FALSE(pointer->is_visible());
    EXPECT_FALSE(pointer->is_processing());
}

}  // namespace
}  // namespace ff::game::test
