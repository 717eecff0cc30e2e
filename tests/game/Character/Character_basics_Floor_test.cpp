// A character on a moving floor rides it through the motor's own step: the
// platform's motion is added to the walk where it moves the body, never to
// Velocity, so the walk keeps its speeds and a jump leaves the platform's
// motion behind.
#include "engine/physics/KinematicBody.h"
#include "engine/scene/Tween.h"
#include "tests/game/Character/Motor_Fixture.h"

namespace ff::game::test {
namespace {

class FloorRideTest : public MotorTest {
protected:
    static constexpr double PLATFORM_SPEED = 100;

    // A long platform on the ground layer with its top at FLOOR_Y, still until moved.
    KinematicBody* add_platform() {
        auto* platform = room_->add_new<KinematicBody>("Platform");
        platform->set_position({0, FLOOR_Y + 16});
        platform->set_collision_layer(Collision_Layers::bit(Collision_Layers::GROUND));
        platform->add_child(new CollisionShape(Shape2D::rectangle({4000, 32})));
        return platform;
    }
    // Moved by a tween, as a level moves its machines: PLATFORM_SPEED to the right.
    void start_moving(KinematicBody* platform) {
        auto* tween = room_->add_new<Tween>("Platform_Tween");
        const Vector2 from = platform->get_position();
        ASSERT_TRUE(tween->interpolate_property(platform, "position", from, from + Vector2(PLATFORM_SPEED * 10, 0), 10));
        tween->start();
    }
};

TEST_F(FloorRideTest, OnAPlatformMovingRightTheWalkRidesAlongAndKeepsItsOwnSpeeds) {
    struct Case {
        const char* name;
        int dir;  // -1 left, 0 no input, 1 right
    };
    KinematicBody* platform = add_platform();
    Motor_Test_Kind* k = settled("Rider");
    start_moving(platform);
    run_frames(2);  // the ride starts a step after the platform does
    for (const Case& c : {Case{"no input", 0}, Case{"walking right", 1}, Case{"walking left", -1}}) {
        SCOPED_TRACE(c.name);
        c.dir > 0 ? k->move_right() : c.dir < 0 ? k->move_left() : k->stay();
        run_frames(10);  // to full speed, or to a stop
        const double x0 = k->get_global_position().x;
        int floor_steps = 0;
        for (int i = 0; i < 60; ++i) {
            run_frames(1);
            floor_steps += k->on_Floor;
        }
        EXPECT_EQ(floor_steps, 60);
        EXPECT_NEAR(k->Velocity.x, c.dir * k->MaxSpeed, 0.2);  // the float slant of a flat floor
        EXPECT_NEAR(k->get_global_position().x - x0, c.dir * k->MaxSpeed + PLATFORM_SPEED, 1.0);
        EXPECT_NEAR(k->get_floor_velocity().x, PLATFORM_SPEED, 0.5);
    }
}

TEST_F(FloorRideTest, AJumpOffAMovingPlatformLeavesItsMotionBehind) {
    KinematicBody* platform = add_platform();
    Motor_Test_Kind* k = settled("Rider");
    start_moving(platform);
    run_frames(10);
    k->jump();
    ASSERT_TRUE(run_until([k] { return !k->on_Floor; }, 10));
    run_frames(1);  // the step of the jump still rode the platform
    const double x0 = k->get_global_position().x;
    run_frames(10);
    EXPECT_FALSE(k->on_Floor);
    EXPECT_EQ(k->Velocity.x, 0);
    EXPECT_NEAR(k->get_global_position().x, x0, 0.01);
}

}  // namespace
}  // namespace ff::game::test
