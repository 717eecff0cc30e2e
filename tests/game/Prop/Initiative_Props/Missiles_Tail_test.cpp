// The trail line keeps Point_Count + 1 map positions of its body.
#include "game/Prop/Initiative_Props/Missiles_Tail.h"
#include "tests/game/Character/Motor_Fixture.h"

#include <gtest/gtest.h>

namespace ff::game::test {
namespace {

class TailTest : public MotorTest {};

TEST_F(TailTest, TheTrailNeverHoldsMoreThanSevenPointsAndFollowsItsBody) {
    auto* body = room_->add_new<Node2D>("Body");
    // The body is turned, so points kept in its own rotated space would miss the map positions
    // checked below.
    body->set_rotation(1.2);
    auto* tail = body->add_new<Missiles_Tail>("Missiles_Tail");
    for (int i = 0; i < 20; ++i) {
        body->set_position({10.0 * i, 50});
        run_frames(1);
        EXPECT_LE(tail->get_point_count(), 7);
    }
    ASSERT_EQ(tail->get_point_count(), 7);
    EXPECT_NEAR(tail->get_points().back().distance_to(body->get_global_position()), 0, 1e-6);
    // The last step leaves the body at x = 190, and seven points 10 apart reach back to 190 - 6 *
    // 10 = 130.
    EXPECT_NEAR(tail->get_points().front().distance_to({130, 50}), 0, 1e-6);
}

}  // namespace
}  // namespace ff::game::test
