// The kinematic mover as characters drive it: one slide move with snap per
// physics step, gravity added per step, up = (0, -1).
#include "tests/engine/physics/PhysicsFixture.h"

#include <cmath>
#include <functional>

using namespace ff;

namespace {

// Checks how a moved body slides, climbs, falls, snaps and rides, by running physics frames and
// reading back its position and its floor, wall and ceiling flags. A walker makes one slide per
// step, feeds the returned velocity into the next one and tallies its steps on a floor or against
// a wall. Tests set its fields between frames and compare the tallies over a stretch. The later
// tests put it on moving floors and compare its way with the floor's. y grows downwards and 60
// frames make a second.
constexpr double GRAVITY = 1660;
// In radians, about 40.1 degrees: a 39 degree slope still counts as floor and a 45 degree one as
// wall.
constexpr double FLOOR_ANGLE = 0.7;
const double TAN30 = std::tan(deg2rad(30));

// Walks at a fixed speed under gravity the way the character motor does.
class Walker : public KinematicBody {
    FF_CLASS(Walker, KinematicBody)
public:
    double walk = 0;
    bool snap = true;
    bool stop_on_slope = true;
    bool turn_to_floor = false;  // velocity turned to the floor's slant, as the character motor does
    int max_slides = 4;
    Vector2 velocity;
    // Raised together after each move, so floor_steps growing as much as steps means the floor was
    // never lost in between.
    int steps = 0, floor_steps = 0, wall_steps = 0;
    // Smallest horizontal speed left after a move. A standing walker brings it to 0, so a test
    // sets it back to 1e9 once the walk has begun.
    double min_speed_x = 1e9;

protected:
    void _physics_process(double delta) override {
        const Vector2 n = get_floor_normal();
        // The normal is the one the last move left. Flat floor: (0, -1) gives -90 + 90 = 0
        // degrees. A slope rising to the right at 30 degrees: (-0.5, -0.87) gives -120 + 90 = -30,
        // which turns a walk to the right up along the slope.
        const double turn = turn_to_floor && is_on_floor() ? std::atan2(n.y, n.x) + PI / 2 : 0;
        // x is set anew each step, so speed lost to a wall is not remembered; y carries over and
        // gathers gravity.
        velocity.x = walk;
        velocity.y += GRAVITY * delta;
        // The result is turned back by the same angle, so `velocity` stays in the upright frame;
        // otherwise the next step would turn an already turned velocity again.
        velocity = move_and_slide_with_snap(velocity.rotated(turn), snap ? Vector2(0, 128) : Vector2(), {0, -1},
                                            stop_on_slope, max_slides, FLOOR_ANGLE)
                       .rotated(-turn);
        ++steps;
        floor_steps += is_on_floor();
        wall_steps += is_on_wall();
        min_speed_x = std::min(min_speed_x, std::fabs(velocity.x));
        KinematicBody::_physics_process(delta);
    }
};
FF_IMPLEMENT_CLASS(Walker)

class MoverTest : public test::PhysicsTest {
protected:
    Walker* add_walker(Vector2 pos, const Shape2D& shape = Shape2D::rectangle({32, 32})) {
        return add_body<Walker>("Walker", pos, shape);
    }
    // Slope rising to the right from (x0, top) at `degrees`, then a plateau.
    void add_hill(double x0, double top, double run, double degrees) {
        // 200 px at 30 degrees rise by 115.5 px. The polygon's points are relative to its foot at
        // (x0, top), with up negative.
        double rise = run * std::tan(deg2rad(degrees));
        add_static("Slope", {x0, top},
                   Shape2D::convex_polygon({{0, 0}, {run, -rise}, {run, 0}}));
        // Placed by its centre: half of 1000 and half of 200 are added, so its left edge meets the
        // slope's end at x0 + run and its top lies level with the slope's highest point.
        add_static("Plateau", {x0 + run + 500, top - rise + 100}, Shape2D::rectangle({1000, 200}));
    }
    // Half of the default 32 px box is built in; tests with other shapes work out the lower edge
    // from their own half height.
    double bottom(const Walker* w) const { return w->get_global_position().y + 16; }
};

}  // namespace

TEST_F(MoverTest, SettlesOnFlatFloorWithinAPixel) {
    add_floor();
    Walker* w = add_walker({0, -60});
    run_frames(60);
    EXPECT_TRUE(w->is_on_floor());
    EXPECT_FALSE(w->is_on_wall());
    // The floor's top is y = 0, so this is the air left under the walker; a negative gap would
    // mean it had sunk in.
    double gap = 0 - bottom(w);
    EXPECT_GE(gap, 0.0);
    EXPECT_LT(gap, 1.0);
    EXPECT_NEAR(w->get_floor_normal().y, -1.0, 1e-3);
}

TEST_F(MoverTest, StopsAtAWall) {
    add_floor();
    // The near face is at 116 - 16 = 100. The walker's right side starts at 16 and needs 84 px,
    // about a third of a second at 240 px/s, so it spends the rest of the run pushing.
    add_static("Wall", {116, -100}, Shape2D::rectangle({32, 200}));
    Walker* w = add_walker({0, -17});
    w->walk = 240;
    run_frames(60);
    EXPECT_TRUE(w->is_on_wall());
    EXPECT_TRUE(w->is_on_floor());
    double right = w->get_global_position().x + 16;
    EXPECT_LE(right, 100.0);
    EXPECT_GT(right, 99.0);
}

TEST_F(MoverTest, ClimbsAThirtyDegreeSlopeOntoAPlateau) {
    // The floor ends at x = 0, right where the slope begins, so the walker has to cross the joint
    // between them.
    add_floor(0, -600, 0);
    add_hill(0, 0, 200, 30);
    Walker* w = add_walker({-100, -17});
    w->walk = 240;
    run_frames(150);
    EXPECT_GT(w->get_global_position().x, 300);
    EXPECT_TRUE(w->is_on_floor());
    // The plateau begins at x = 200, so beyond x = 300 the feet must be at the slope's full
    // height, 115.5 px up.
    EXPECT_NEAR(bottom(w), -200 * TAN30, 1.0);
}

TEST_F(MoverTest, StandsOnTheSlopeWithStopOnSlope) {
    add_hill(0, 0, 200, 30);
    Walker* w = add_walker({100, -100 * TAN30 - 30});
    run_frames(30);
    ASSERT_TRUE(w->is_on_floor());
    // Taken after half a second of settling, so the landing is not counted; the next two seconds
    // may add less than a pixel of creep.
    Vector2 start = w->get_global_position();
    run_frames(120);
    EXPECT_TRUE(w->is_on_floor());
    EXPECT_LT(w->get_global_position().distance_to(start), 1.0);
}

TEST_F(MoverTest, StandsOnTheSlopeWithItsVelocityTurnedToTheFloor) {
    struct Case {
        const char* name;
        Shape2D shape;
        double half_height;
    };
    const Case cases[] = {{"box", Shape2D::rectangle({32, 32}), 16}, {"capsule", Shape2D::capsule(12, 40), 20}};
    add_hill(0, 0, 200, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The slope's surface at x = 100 is 57.7 px up. The box's right corner lies over a point
        // 9.2 px higher still, so the 20 px of air keep it clear at the start.
        Walker* w = add_walker({100, -100 * TAN30 - c.half_height - 20}, c.shape);
        w->turn_to_floor = true;
        run_frames(30);
        ASSERT_TRUE(w->is_on_floor());
        const Vector2 start = w->get_global_position();
        // Zeroed after the landing and not again, so the second comparison also covers the walk up
        // and the walk down.
        w->floor_steps = w->steps = 0;
        run_frames(120);
        EXPECT_EQ(w->floor_steps, w->steps);
        EXPECT_LT(w->get_global_position().distance_to(start), 1.0);
        w->walk = 240;  // and still walks up and back down
        run_frames(40);
        // 40 frames at 240 px/s are 160 px of path. On the slope part of that goes into height, so
        // x gains less than 160.
        EXPECT_GT(w->get_global_position().x, start.x + 100);
        w->walk = -240;
        run_frames(40);
        EXPECT_LT(w->get_global_position().x, start.x);
        EXPECT_EQ(w->floor_steps, w->steps);
        // The next shape starts over the same spot, so this walker must be gone first.
        w->free();
    }
}

TEST_F(MoverTest, RunsDownTheSlopeWithSnapWithoutLeavingTheFloor) {
    add_floor(0, -1000, 0);
    add_hill(0, 0, 200, 30);
    Walker* w = add_walker({400, -200 * TAN30 - 17});
    run_frames(10);
    ASSERT_TRUE(w->is_on_floor());
    w->walk = -240;
    // Remembering both counters leaves the landing out; the comparison below takes the
    // differences.
    const int before = w->steps, floor_before = w->floor_steps;
    run_frames(120);
    // The way from x = 400 leads over the crest at 200 and the foot at 0. Two seconds at 240 px/s
    // are at most 480 px, enough to end on the flat floor.
    EXPECT_LT(w->get_global_position().x, -20);
    EXPECT_NEAR(bottom(w), 0.0, 1.0);
    EXPECT_EQ(w->floor_steps - floor_before, w->steps - before);
}

TEST_F(MoverTest, WithoutSnapItLeavesTheSlope) {
    add_floor(0, -1000, 0);
    add_hill(0, 0, 200, 30);
    Walker* w = add_walker({400, -200 * TAN30 - 17});
    w->snap = false;
    run_frames(10);
    w->walk = -240;
    const int before = w->steps, floor_before = w->floor_steps;
    run_frames(120);
    // At the crest one step goes 4 px to the left, where the slope has dropped 2.3 px, but a step
    // of gravity from rest falls just 0.46 px. Without snap the feet therefore lose the floor.
    EXPECT_LT(w->floor_steps - floor_before, w->steps - before);
}

TEST_F(MoverTest, CrossesNineHundredTileSeamsWithoutSnagging) {
    auto* row = new StaticBody();
    row->set_name("Row");
    for (int i = 0; i < 900; ++i) {
        auto* s = new CollisionShape(Shape2D::rectangle({32, 32}));
        // Tile i spans x from 32 * i to 32 * i + 32 with its top at y = 0. Neighbours share an
        // edge, and those inner edges are what could catch the walker.
        s->set_position({i * 32.0 + 16, 16});
        row->add_child(s);
    }
    level()->add_child(row);
    Walker* w = add_walker({40, -17});
    run_frames(5);
    w->walk = 300;
    const int before = w->steps, floor_before = w->floor_steps;
    w->min_speed_x = 1e9;
    // From x = 40 to 28736 at 300 px/s takes about 5740 frames, so the limit of 6000 leaves little
    // room for lost speed.
    ASSERT_TRUE(run_until([&] { return w->get_global_position().x > 900 * 32 - 64; }, 6000));
    EXPECT_EQ(w->floor_steps - floor_before, w->steps - before);
    EXPECT_EQ(w->wall_steps, 0);
    // Since x is set to 300 before each move, a snag shows as a single slow step, which this
    // minimum keeps even if the walker recovers at once.
    EXPECT_GE(w->min_speed_x, 299.0);
    EXPECT_NEAR(bottom(w), 0.0, 1.0);
}

TEST_F(MoverTest, SlopeSteeperThanFloorAngleIsAWall) {
    struct Case {
        double degrees;
        bool floor;
    };
    const Case cases[] = {{30, true}, {39, true}, {45, false}, {60, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        double t = std::tan(deg2rad(c.degrees));
        auto* slope = add_static("Slope", {0, 0}, Shape2D::convex_polygon({{0, 0}, {100, -100 * t}, {100, 0}}));
        Walker* w = add_walker({50, -50 * t - 40});
        w->snap = false;
        // Stops at the first frame with a contact, so the flags and the normal read below belong
        // to that first touch and not to a later slide down the slope.
        ASSERT_TRUE(run_until([&] { return w->get_slide_count() > 0; }, 60));
        EXPECT_EQ(w->is_on_floor(), c.floor);
        EXPECT_EQ(w->is_on_wall(), !c.floor);
        // The normal's y is minus the cosine of the slant: -0.866 at 30 degrees, and acos(0.866)
        // gives the 30 back. The tolerance of 0.02 rad is a little over one degree.
        EXPECT_NEAR(std::acos(-w->get_slide_collision(0).normal.y), deg2rad(c.degrees), 0.02);
        w->free();
        slope->free();
    }
}

struct InsideCase {
    const char* name;
    Shape2D shape;
    double half_height;
};

TEST_F(MoverTest, StartingInsideTheFloorIsPushedOut) {
    const InsideCase cases[] = {
        {"box", Shape2D::rectangle({32, 32}), 16},
        {"circle", Shape2D::circle(14), 14},
        {"capsule", Shape2D::capsule(10, 40), 20},
    };
    add_floor();
    for (const InsideCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the lower edge 12 px under the floor's top, whatever the shape: the box starts with
        // its centre at y = -4 and its feet at 12.
        Walker* w = add_walker({0, -c.half_height + 12}, c.shape);
        run_frames(2);
        double gap = -(w->get_global_position().y + c.half_height);
        EXPECT_GE(gap, 0.0);
        EXPECT_LT(gap, 1.0);
        EXPECT_TRUE(w->is_on_floor());
        w->free();
    }
}

TEST_F(MoverTest, MaxSlidesEndsTheMove) {
    add_floor();
    auto* k = add_body<KinematicBody>("Mover", {0, -16.1}, Shape2D::rectangle({32, 32}));
    // Called straight from the test. One step of (600, 600) is 10 px each way, and the floor is
    // met after 0.1 px. With one slide allowed the rest of the motion is dropped, so x barely
    // changes.
    k->move_and_slide({600, 600}, {0, -1}, false, 1, FLOOR_ANGLE);
    EXPECT_TRUE(k->is_on_floor());
    EXPECT_LT(std::fabs(k->get_global_position().x), 0.5);
    k->move_and_slide({600, 600}, {0, -1}, false, 4, FLOOR_ANGLE);
    // With four slides the rest goes on along the floor, so the full 10 px sideways are made.
    EXPECT_NEAR(k->get_global_position().x, 10.0, 0.5);
}

TEST_F(MoverTest, RigidBodyInTheWayStopsItAndIsNotShoved) {
    add_floor();
    auto* crate = add_body<RigidBody>("Crate", {100, -16}, Shape2D::rectangle({32, 32}));
    // Lets the crate settle before its place is noted, so a shift of its own is not blamed on the
    // walker.
    run_frames(60);
    Vector2 crate_at = crate->get_global_position();
    Walker* w = add_walker({0, -17});
    w->walk = 240;
    run_frames(90);
    EXPECT_TRUE(w->is_on_wall());
    // 90 frames at 240 px/s would be 360 px, far past the crate, whose near face is at about 84;
    // the crate has to be what ends the walk.
    EXPECT_LE(w->get_global_position().x + 16, crate_at.x - 16 + 0.01);
    EXPECT_LT(crate->get_global_position().distance_to(crate_at), 0.5);
}

TEST_F(MoverTest, LadderTopBitLetsItDropThroughAndStandAgain) {
    constexpr int LADDER_TOP = 17;
    add_floor(200);
    StaticBody* top = add_static("LadderTop", {0, 16}, Shape2D::rectangle({96, 32}));
    // The top is on this one layer bit and no other, so the walker's mask bit alone decides
    // whether it holds.
    top->set_collision_layer(1u << LADDER_TOP);
    Walker* w = add_walker({0, -40});
    w->set_collision_mask_bit(LADDER_TOP, true);
    run_frames(30);
    ASSERT_NEAR(bottom(w), 0.0, 1.0);
    w->set_collision_mask_bit(LADDER_TOP, false);
    // Falling 200 px at GRAVITY takes about half a second, so 60 frames leave time to land on the
    // lower floor.
    run_frames(60);
    EXPECT_NEAR(bottom(w), 200.0, 1.0);
    w->set_global_position({0, -40});
    w->velocity = Vector2();
    w->set_collision_mask_bit(LADDER_TOP, true);
    run_frames(30);
    EXPECT_NEAR(bottom(w), 0.0, 1.0);
    EXPECT_TRUE(w->is_on_floor());
}

TEST_F(MoverTest, ShapeDisabledByNameLetsItFallAndEnabledAgainHoldsIt) {
    add_floor(200);
    StaticBody* trap = add_static("Trapdoor", {0, 16}, Shape2D::rectangle({96, 32}));
    // add_body gives the trap a single child, its shape.
    auto* door = dynamic_cast<CollisionShape*>(trap->get_child(0));
    ASSERT_NE(door, nullptr);
    Walker* w = add_walker({0, -40});
    run_frames(30);
    ASSERT_NEAR(bottom(w), 0.0, 1.0);
    door->set_deferred("disabled", true);  // the setter's work, not a bare flag
    run_frames(60);
    EXPECT_TRUE(door->is_disabled());
    EXPECT_NEAR(bottom(w), 200.0, 1.0);
    w->set_global_position({0, -40});
    w->velocity = Vector2();
    EXPECT_TRUE(door->set("disabled", false));
    run_frames(30);
    EXPECT_NEAR(bottom(w), 0.0, 1.0);
}

TEST_F(MoverTest, OneWayTopHoldsFromAboveOnly) {
    add_floor(200);
    auto* plank = new StaticBody();
    auto* shape = new CollisionShape(Shape2D::rectangle({200, 16}));
    shape->set_one_way_collision(true);
    plank->set_position({0, 8});
    plank->add_child(shape);
    level()->add_child(plank);
    Walker* w = add_walker({0, 150});
    w->snap = false;
    // 900 px/s against GRAVITY rises 900 * 900 / (2 * 1660) = 244 px. The feet go from y = 166 to
    // about -78, well above the plank, whose top is at 0.
    w->velocity = {0, -900};  // jumps up through the plank from below
    // A velocity pointing down marks the peak of the jump as just passed; the feet must be over
    // the plank by then.
    run_until([&] { return w->velocity.y > 0; }, 120);
    EXPECT_LT(bottom(w), 0.0);
    run_frames(60);
    EXPECT_NEAR(bottom(w), 0.0, 1.0);
    EXPECT_TRUE(w->is_on_floor());
}

// A one-way shape holds along its own up: turned over in its body it holds
// from below only; a body mirrored for facing keeps it upright.
TEST_F(MoverTest, OneWayShapeHoldsAlongItsOwnUp) {
    struct Case {
        const char* name;
        double shape_rotation;
        Vector2 body_scale;
        bool holds;
    };
    const Case cases[] = {
        {"upright", 0, {1, 1}, true},
        {"turned over", PI, {1, 1}, false},
        {"body mirrored", 0, {-1, 1}, true},
    };
    add_floor(200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* plank = new StaticBody("Plank");
        auto* shape = new CollisionShape(Shape2D::rectangle({200, 16}));
        shape->set_one_way_collision(true);
        shape->set_rotation(c.shape_rotation);
        plank->set_position({0, 8});
        plank->set_scale(c.body_scale);
        plank->add_child(shape);
        level()->add_child(plank);
        Walker* w = add_walker({0, -60});
        // A body moved by Box2D must follow the same rule as one moved by slides. At x = 60 it
        // lands on the same plank without touching the walker, whose right side is at 16.
        auto* crate = add_body<RigidBody>("Crate", {60, -60}, Shape2D::rectangle({16, 16}));
        run_frames(90);
        EXPECT_NEAR(bottom(w), c.holds ? 0.0 : 200.0, 1.0);
        EXPECT_NEAR(crate->get_global_position().y + 8, c.holds ? 0.0 : 200.0, 1.0);
        w->free();
        crate->free();
        plank->free();
    }
}

TEST_F(MoverTest, MoveAndCollideReportsTheCollision) {
    add_floor();
    auto* k = add_body<KinematicBody>("Mover", {0, -50}, Shape2D::rectangle({32, 32}));
    KinematicCollision c;
    ASSERT_TRUE(k->move_and_collide({0, 100}, c));
    EXPECT_EQ(c.collider->get_name(), "Floor");
    EXPECT_NEAR(c.normal.y, -1, 1e-3);
    // The box's feet start at y = -34, so 34 of the 100 px are travelled and 66 remain.
    EXPECT_NEAR(c.travel.y, 34, 0.2);
    EXPECT_NEAR(c.remainder.y, 66, 0.2);
    EXPECT_NEAR(c.position.y, 0, 0.5);
    // Both queries start from where the move ended, on the floor: up is free and down is blocked.
    EXPECT_FALSE(k->test_move(k->get_global_transform(), {0, -10}));
    EXPECT_TRUE(k->test_move(k->get_global_transform(), {0, 10}));
}

// The motor's fastest moves: the 1000 px/s fall clamp and the 1200 px/s dodge.
TEST_F(MoverTest, FastMovesStopAtThinFloorsPlanksAndWalls) {
    struct Case {
        const char* name;
        bool one_way;
        double walk, fall;
    };
    // One step is 16.7 px at 1000 px/s and 20 px at 1200 px/s, more than the 16 px that floor and
    // wall are thick, so the stop has to be found along the step's path.
    const Case cases[] = {
        {"fall onto a floor", false, 0, 1000},
        {"fall onto a plank", true, 0, 1000},
        {"dash down onto a plank", true, 850, 850},
        {"dash along a floor into a wall", false, 1200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* ground = new StaticBody("Ground");
        auto* thin = new CollisionShape(Shape2D::rectangle({4000, 16}));
        thin->set_position({0, 8});
        thin->set_one_way_collision(c.one_way);
        ground->add_child(thin);
        auto* wall = new CollisionShape(Shape2D::rectangle({16, 400}));
        // The near face is at 308 - 8 = 300, which the walker's right side may not pass.
        wall->set_position({308, -200});
        ground->add_child(wall);
        level()->add_child(ground);
        Walker* w = add_walker({0, c.fall > 0 ? -200.0 : -16.1});
        w->snap = false;
        w->walk = c.walk;
        w->velocity.y = c.fall;
        run_frames(30);
        EXPECT_NEAR(bottom(w), 0.0, 1.0);
        EXPECT_TRUE(w->is_on_floor());
        EXPECT_LE(w->get_global_position().x + 16, 300.0);
        // The wall is 284 px away: 0.33 s at 850 px/s, 0.24 s at 1200. Both walking cases arrive
        // within the half second and, as x is set anew each step, are still pressing when it ends.
        EXPECT_EQ(w->is_on_wall(), c.walk > 0);
        w->free();
        ground->free();
    }
}

TEST_F(MoverTest, JumpIntoACeilingStopsTheRise) {
    add_floor();
    // The underside is at -100. The head starts at -32.1 and a jump at 664 px/s would rise 133 px,
    // so the ceiling is met on the way up.
    add_static("Ceiling", {0, -116}, Shape2D::rectangle({400, 32}));
    Walker* w = add_walker({0, -16.1});
    run_frames(5);
    // Switched off before the jump, because a snap of 128 px would hold the walker to the floor.
    w->snap = false;
    w->velocity.y = -664;
    ASSERT_TRUE(run_until([&] { return w->is_on_ceiling(); }, 30));
    EXPECT_GE(w->velocity.y, 0.0);
    EXPECT_NEAR(w->get_global_position().y - 16, -100.0, 1.0);
    EXPECT_FALSE(w->is_on_floor());
}

// ---- floors that carry ---------------------------------------------------------------

namespace {

// A floor moved by code each step, as elevators and moving platforms are.
class Platform : public KinematicBody {
    FF_CLASS(Platform, KinematicBody)
public:
    Vector2 velocity;
    double spin = 0;  // rad/s about its origin

protected:
    // Writes the node's transform and tells no one a velocity, so what a rider is given has to
    // come from the motion itself.
    void _physics_process(double delta) override {
        set_position(get_position() + velocity * delta);
        set_rotation(get_rotation() + spin * delta);
        KinematicBody::_physics_process(delta);
    }
};
FF_IMPLEMENT_CLASS(Platform)

class FloorTest : public MoverTest {
protected:
    // The walker stood on the floor under it, ready to be carried.
    void settle(Walker* w) {
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(run_until([w] { return w->is_on_floor(); }, 60));
        run_frames(5);
        w->steps = w->floor_steps = 0;
    }
};

}  // namespace

// The step order must not matter: a floor moved before or after the walker in
// the same step carries it by what it moved in the last one.
TEST_F(FloorTest, AKinematicFloorOrABeltCarriesAStandingWalkerAndLeavesItsVelocityItsOwn) {
    struct Case {
        const char* name;
        Vector2 velocity;
        bool belt;
        bool walker_first;  // in the tree, so it moves before the floor
    };
    const Case cases[] = {
        {"platform to the right", {100, 0}, false, false},
        {"platform to the right, moved after the walker", {100, 0}, false, true},
        {"elevator going up", {0, -180}, false, false},
        {"elevator going up, moved after the walker", {0, -180}, false, true},
        {"elevator going down", {0, 180}, false, false},
        {"elevator going down, moved after the walker", {0, 180}, false, true},
        {"belt to the left", {-60, 0}, true, false},
    };
    constexpr int FRAMES = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Walker* w = c.walker_first ? add_walker({0, -17}) : nullptr;
        const Shape2D slab = Shape2D::rectangle({400, 32});
        CollisionObject* floor = c.belt ? static_cast<CollisionObject*>(add_static("Belt", {0, 16}, slab))
                                        : add_body<Platform>("Platform", {0, 16}, slab);
        if (!w) w = add_walker({0, -17});
        settle(w);
        const Vector2 start = w->get_global_position();
        // A belt stays where it is and only states a velocity, while a platform really moves. Both
        // are set in motion after the start is noted, so the ride is measured from rest.
        if (auto* belt = dynamic_cast<StaticBody*>(floor)) belt->constant_linear_velocity = c.velocity;
        if (auto* platform = dynamic_cast<Platform*>(floor)) platform->velocity = c.velocity;
        run_frames(FRAMES);
        EXPECT_EQ(w->floor_steps, w->steps);
        // Within a step's motion: the ride starts a step late, and the floor's
        // own move may come before or after the walker's.
        const Vector2 moved = w->get_global_position() - start;
        // For the elevator at 180 px/s the walker should go 180 px, give or take one step of 3 px
        // and half a pixel more.
        EXPECT_NEAR(moved.distance_to(c.velocity * (FRAMES / 60.0)), 0, c.velocity.length() / 60 + 0.5);
        EXPECT_NEAR(w->get_floor_velocity().distance_to(c.velocity), 0, 0.5);
        EXPECT_LT(w->velocity.length(), 1.0);  // its own, not the floor's
        w->free();
        floor->free();
        run_frames(1);
    }
}

// A turning floor carries by its velocity at the contact point, whether code
// or Box2D turns it.
TEST_F(FloorTest, AFloorTurningUnderTheWalkerCarriesItAtTheContactPointsSpeed) {
    constexpr double RADIUS = 1000, SPIN = 0.1;  // 100 px/s at the rim, to the right on top
    struct Case {
        const char* name;
        bool rigid;
    };
    for (const Case& c : {Case{"turned by code", false}, Case{"a rigid body turned by Box2D", true}}) {
        SCOPED_TRACE(c.name);
        CollisionObject* wheel;
        if (c.rigid) {
            auto* r = new RigidBody("Wheel");
            r->set_mode(RigidBody::MODE_KINEMATIC);  // from the start: a dynamic first step would fall
            r->set_position({0, RADIUS});
            r->add_child(new CollisionShape(Shape2D::circle(RADIUS)));
            level()->add_child(r);
            wheel = r;
        } else {
            wheel = add_body<Platform>("Wheel", {0, RADIUS}, Shape2D::circle(RADIUS));
        }
        Walker* w = add_walker({0, -17});
        settle(w);
        const double x0 = w->get_global_position().x;
        if (auto* r = dynamic_cast<RigidBody*>(wheel)) r->set_angular_velocity(SPIN);
        if (auto* p = dynamic_cast<Platform*>(wheel)) p->spin = SPIN;
        run_frames(30);
        EXPECT_EQ(w->floor_steps, w->steps);
        EXPECT_NEAR(w->get_floor_velocity().x, RADIUS * SPIN, 3.0);
        // Half a second at 100 px/s is 50 px. A ride that starts one step late loses 1.7 px,
        // within the 3 allowed.
        EXPECT_NEAR(w->get_global_position().x - x0, RADIUS * SPIN * 0.5, 3.0);
        w->free();
        wheel->free();
        run_frames(1);
    }
}

TEST_F(FloorTest, ARigidBoxPushedSidewaysCarriesTheWalkerOnIt) {
    // Nothing rubs, so one push keeps the box going.
    const auto slippery = [](CollisionObject* o) { o->friction = 0; };
    add_body<StaticBody>("Floor", {0, 16}, Shape2D::rectangle({4000, 32}), nullptr, slippery);
    auto* box = add_body<RigidBody>("Box", {0, -16}, Shape2D::rectangle({200, 32}), nullptr, slippery);
    Walker* w = add_walker({0, -49});
    settle(w);
    const Vector2 w0 = w->get_global_position(), b0 = box->get_global_position();
    // Scaled by the mass, the impulse gives 100 px/s whatever the box weighs.
    box->apply_central_impulse(Vector2(100, 0) * box->mass);
    run_frames(60);
    const double box_moved = box->get_global_position().x - b0.x;
    // Were the box to stay put, a walker standing still would pass the comparison below, so a real
    // ride is made sure of first.
    ASSERT_GT(box_moved, 90);
    EXPECT_EQ(w->floor_steps, w->steps);
    EXPECT_NEAR(w->get_global_position().x - w0.x, box_moved, 2.0);
    EXPECT_LT(w->velocity.length(), 1.0);
}

// Off the floor nothing carries it: in the air it moves by its own velocity.
TEST_F(FloorTest, LeavingAMovingFloorKeepsOnlyItsOwnVelocity) {
    struct Case {
        const char* name;
        double walk;
        double jump;
    };
    const Case cases[] = {{"jumps off", 0, -400}, {"walks off the end", -200, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        add_floor(600);
        auto* platform = add_body<Platform>("Platform", {0, 16}, Shape2D::rectangle({120, 32}));
        Walker* w = add_walker({0, -17});
        w->snap = c.jump == 0;  // a jump lets go of the floor, as the motor's does
        settle(w);
        platform->velocity = {100, 0};
        run_frames(10);
        w->walk = c.walk;
        w->velocity.y = c.jump;
        // Walking at -200 relative to the platform, the walker must cover 60 px of floor and 16 px
        // of its own half width, about 23 steps; the jump is off much sooner.
        ASSERT_TRUE(run_until([w] { return !w->is_on_floor(); }, 60));
        run_frames(1);  // the step that left the floor may still have ridden it
        ASSERT_FALSE(w->is_on_floor());
        EXPECT_EQ(w->get_floor_velocity(), Vector2());
        const double x0 = w->get_global_position().x;
        run_frames(6);
        // Six frames are a tenth of a second: 20 px to the left for the one that walked off, 0 for
        // the jump. Keeping the platform's 100 px/s would add 10 px and fail.
        EXPECT_NEAR(w->get_global_position().x - x0, c.walk * 0.1, 0.5);
        EXPECT_NEAR(w->velocity.x, c.walk, 1e-9);
        w->free();
        platform->free();
        level()->get_node("Floor")->free();
        run_frames(1);
    }
}
