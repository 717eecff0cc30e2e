// What a character does to what its move ran into: props are knocked away
// and a little up, shoveable characters are shoved, a head stepped on is
// trampled and bounces the stepper once per 0.2 s, and a side contact with
// the origin at the feet never counts as a step on the head.
#include "engine/physics/RigidBody.h"
#include "tests/game/Character/Motor_Fixture.h"

namespace ff::game::test {
namespace {

class ContactTest : public MotorTest {
protected:
    RigidBody* add_prop(Vector2 centre) {
        auto* prop = room_->add_new<RigidBody>("Crate");
        prop->add_to_group("Prop");
        prop->set_collision_layer(Collision_Layers::bit(Collision_Layers::PROP));
        prop->set_collision_mask(Collision_Layers::bit(Collision_Layers::GROUND));
        prop->set_position(centre);
        prop->add_child(new CollisionShape(Shape2D::rectangle({32, 32})));
        return prop;
    }
    // `stepper` falls at `speed` onto `under`'s head.
    void fall_onto(Motor_Test_Kind* stepper, Motor_Test_Kind* under, double speed) {
        stepper->set_position(under->get_position() + Vector2(0, -64 - 40));
        stepper->Velocity = {0, speed};
    }
};

TEST_F(ContactTest, AWalkerKnocksAPropAwayAndSlightlyUp) {
    add_floor();
    Motor_Test_Kind* k = settled("Walker");
    RigidBody* prop = add_prop({80, FLOOR_Y - 16});
    run_frames(5);
    k->move_right();
    ASSERT_TRUE(run_until([prop] { return prop->get_linear_velocity().x > 50; }, 60));
    EXPECT_LT(prop->get_linear_velocity().y, 0);
    // A prop freed after the contact is skipped.
    k->stay();
    prop->free();
    run_frames(2);
}

TEST_F(ContactTest, AShoveableCharacterIsShovedByAtMostAHundredAStepUpToTwoHundred) {
    add_floor();
    struct Case {
        double walker_x;
        bool right;
    };
    for (const Case& c : {Case{-60, true}, Case{60, false}}) {
        SCOPED_TRACE(c.right ? "walking right" : "walking left");
        Motor_Test_Kind* walker = settled("Walker", c.walker_x);
        Motor_Test_Kind* other = settled("Other", 0);
        other->Moving = false;
        other->can_Push = true;
        c.right ? walker->move_right() : walker->move_left();
        ASSERT_TRUE(run_until([other] { return other->Velocity.x != 0; }, 60));
        const double side = c.right ? 1 : -1;
        EXPECT_NEAR(other->Velocity.x, 100 * side, 1e-9);
        EXPECT_EQ(other->Push_right, c.right);
        run_frames(3);
        EXPECT_NEAR(other->Velocity.x, 200 * side, 1e-9);
        EXPECT_EQ(other->Trampled_Calls, 0);
        walker->free();
        other->free();
        run_frames(1);
    }
}

TEST_F(ContactTest, EachContactAsATable) {
    struct Case {
        const char* what;
        bool from_above;  // else walked into from the side
        bool can_push;
        bool trampled;
        bool shoved;
    };
    const Case cases[] = {
        {"head, not shoveable", true, false, true, false},
        {"head, shoveable", true, true, true, true},
        {"side, not shoveable", false, false, false, false},
        {"side, shoveable", false, true, false, true},
    };
    add_floor();
    double x = 0;
    for (const Case& c : cases) {
        Motor_Test_Kind* under = settled(cat("Under_", x), x);
        Motor_Test_Kind* mover = c.from_above ? add_kind(cat("Stepper_", x), {x, FLOOR_Y - 300})
                                              : settled(cat("Walker_", x), x - 60);
        under->Moving = false;
        under->can_Push = c.can_push;
        if (c.from_above) fall_onto(mover, under, 800);
        else mover->move_right();
        run_frames(20);
        EXPECT_EQ(under->Trampled_Calls > 0, c.trampled) << c.what;
        EXPECT_EQ(under->Velocity.x != 0, c.shoved) << c.what;
        if (c.trampled) {
            EXPECT_EQ(under->Trampled_By, mover->get_instance_id()) << c.what;
        }
        mover->free();
        under->free();
        x += 400;
    }
}

TEST_F(ContactTest, AFastFallOntoAHeadBouncesOnceInAFifthOfASecond) {
    add_floor();
    Motor_Test_Kind* under = settled("Under");
    Motor_Test_Kind* stepper = add_kind("Stepper", {0, FLOOR_Y - 400});
    under->Moving = false;
    fall_onto(stepper, under, 800);
    int lands = 0;
    stepper->signal_land.connect([&] { ++lands; });
    ASSERT_TRUE(run_until([under] { return under->Trampled_Calls > 0; }, 30));
    EXPECT_EQ(under->Trampled_Calls, 1);
    EXPECT_EQ(lands, 1);
    EXPECT_NEAR(stepper->Velocity.y, -332, 1e-9);
    EXPECT_EQ(stepper->Falling_Speed, 0);
    EXPECT_TRUE(stepper->in_Trample_Jump);
    // Back down at once: trampled again, but no second bounce.
    run_frames(1);
    stepper->Velocity.y = 800;
    int bounce_gap = 1;
    while (under->Trampled_Calls < 2 && bounce_gap < 10) {
        run_frames(1);
        ++bounce_gap;
    }
    EXPECT_EQ(under->Trampled_Calls, 2);
    EXPECT_GT(stepper->Velocity.y, -332 + 1);
    // Standing on the head, it bounces again once the fifth of a second is over.
    int frames = 0;
    while (stepper->Velocity.y > -300 && frames < 30) {
        run_frames(1);
        ++frames;
    }
    EXPECT_NEAR(stepper->Velocity.y, -332, 1e-9);
    EXPECT_GE(bounce_gap + frames, 12);
    EXPECT_LE(bounce_gap + frames, 14);
}

}  // namespace
}  // namespace ff::game::test
