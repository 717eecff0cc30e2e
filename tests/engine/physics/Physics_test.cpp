// Areas, rigid bodies, rays, tile maps and world changes from callbacks,
// through the real frame.
#include "engine/physics/RayCast.h"
#include "engine/physics/TileMap.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <box2d/b2_body.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace ff;

namespace {

// Runs areas, rigid and kinematic bodies, rays and tile maps through physics frames and checks
// what the scene gets to see of them. A recorder writes one line of text per area signal into a
// shared list, and comparing the list whole catches a missing, doubled or misordered signal alike.
// Most changes show in overlaps and queries after a frame has run, so the tests change, run and
// then check. Some check before the frame on purpose, to pin down what takes effect at once and
// what waits.
class PhysicsNodesTest : public test::PhysicsTest {
protected:
    std::vector<std::string> events;
    // Names are read when the signal fires, so both nodes must still exist then. `what` is kept as
    // a bare pointer, which suits string literals.
    void record(Area* a) {
        auto put = [this, a](const char* what) {
            return [this, a, what](Node* n) { events.push_back(a->get_name() + " " + what + " " + n->get_name()); };
        };
        a->signal_body_entered.connect(a, put("body+"));
        a->signal_body_exited.connect(a, put("body-"));
        a->signal_area_entered.connect(a, put("area+"));
        a->signal_area_exited.connect(a, put("area-"));
    }
};

}  // namespace

TEST_F(PhysicsNodesTest, AreaReportsEveryKindOnceInAStableOrder) {
    Area* zone = add_body<Area>("Zone", {0, 0}, Shape2D::rectangle({100, 100}));
    zone->set_collision_mask(0xffffffffu);
    record(zone);
    auto* mover = add_body<KinematicBody>("Mover", {300, 0}, Shape2D::rectangle({20, 20}));
    auto* crate = add_body<RigidBody>("Crate", {300, -300}, Shape2D::rectangle({20, 20}));
    // Without gravity the crate stays where it is put instead of falling through the test.
    crate->gravity_scale = 0;
    auto* wall = add_static("Wall", {-300, 0}, Shape2D::rectangle({20, 20}));
    Area* other = add_body<Area>("Other", {0, 300}, Shape2D::circle(10));
    run_frames(2);
    EXPECT_TRUE(events.empty());

    // All four arrive in the same step; the order is the order they joined.
    mover->set_global_position({10, 0});
    crate->set_global_position({-10, 0});
    wall->set_global_position({0, 10});
    other->set_global_position({0, -10});
    run_frames(3);
    std::vector<std::string> in = {"Zone body+ Mover", "Zone body+ Crate", "Zone body+ Wall", "Zone area+ Other"};
    EXPECT_EQ(events, in);
    EXPECT_EQ(zone->get_overlapping_bodies().size(), 3u);
    EXPECT_EQ(zone->get_overlapping_areas().size(), 1u);

    events.clear();
    mover->set_global_position({300, 0});
    crate->set_global_position({300, 300});
    wall->set_global_position({-300, 0});
    // A free tells its exit at once, while the moved bodies wait for the next step; that is why
    // Other heads the list below although it was changed last.
    other->free();
    run_frames(3);
    std::vector<std::string> out = {"Zone area- Other", "Zone body- Mover", "Zone body- Crate", "Zone body- Wall"};
    EXPECT_EQ(events, out);
    EXPECT_TRUE(zone->get_overlapping_bodies().empty());
}

TEST_F(PhysicsNodesTest, AreaSeesOnlyWhatItsMaskSelects) {
    Area* zone = add_body<Area>("Zone", {0, 0}, Shape2D::rectangle({100, 100}));
    zone->set_collision_mask(2);
    record(zone);
    auto* a = add_static("OnLayer1", {0, 0}, Shape2D::rectangle({10, 10}));
    auto* b = add_static("OnLayer2", {0, 0}, Shape2D::rectangle({10, 10}));
    b->set_collision_layer(2);
    // Makes no difference: what the area's mask is matched against is the body's layer, and the
    // body's own mask plays no part.
    a->set_collision_mask(0xffffffffu);
    run_frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"Zone body+ OnLayer2"});
}

TEST_F(PhysicsNodesTest, AreaFreedInItsOwnCallbackIsSafe) {
    Area* zone = add_body<Area>("Zone", {0, 0}, Shape2D::rectangle({100, 100}));
    Area* second = add_body<Area>("Second", {0, 0}, Shape2D::rectangle({100, 100}));
    record(second);
    // Taken before the free, since the pointer must not be used afterwards.
    ObjectId zone_id = zone->get_instance_id();
    int calls = 0;
    zone->signal_body_entered.connect(zone, [zone, &calls](Node*) {
        ++calls;
        zone->free();
    });
    add_static("A", {0, 0}, Shape2D::rectangle({10, 10}));
    add_static("B", {5, 0}, Shape2D::rectangle({10, 10}));
    run_frames(3);
    // A and B arrive in the same step, and the zone is freed while hearing of the first. The
    // second must not be told to it, yet the other area still hears of both.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(is_instance_valid(zone_id));
    std::vector<std::string> seen = {"Second body+ A", "Second body+ B"};
    EXPECT_EQ(events, seen);
}

namespace {
class Teleporter : public RigidBody {
    FF_CLASS(Teleporter, RigidBody)
public:
    bool done = false;
    Vector2 velocity{120, 0};

protected:
    // Acts once and then stays idle until a test clears `done` again. It changes the state passed
    // in, not the node, so the test shows that the node follows.
    void _integrate_forces(PhysicsDirectBodyState& s) override {
        if (done) return;
        done = true;
        s.set_transform(Transform2D::from(0, {500, -500}));
        s.set_linear_velocity(velocity);
    }
};
FF_IMPLEMENT_CLASS(Teleporter)
}  // namespace

TEST_F(PhysicsNodesTest, IntegrateForcesTeleportsAndSetsVelocity) {
    auto* t = add_body<Teleporter>("T", {0, 0}, Shape2D::rectangle({16, 16}));
    t->gravity_scale = 0;
    run_frames(1);
    // The teleport to x = 500 comes before the step's motion, which then adds 120 / 60 = 2 px.
    EXPECT_NEAR(t->get_global_position().x, 502, 0.1);
    EXPECT_NEAR(t->get_global_position().y, -500, 0.1);
    EXPECT_NEAR(t->get_linear_velocity().x, 120, 0.1);
}

TEST_F(PhysicsNodesTest, IntegrateForcesMovesASleepingBodyInTheNodeToo) {
    add_floor();
    auto* t = add_body<Teleporter>("T", {0, -8}, Shape2D::rectangle({16, 16}));
    // Keeps the callback idle while the body comes to rest and falls asleep on the floor.
    t->done = true;
    ASSERT_TRUE(run_until([&] { return !t->get_b2_body()->IsAwake(); }, 600));
    t->velocity = Vector2();
    t->done = false;  // a correction arrives for a prop at rest
    run_frames(1);
    EXPECT_NEAR(t->get_global_position().x, 500, 0.1);
    // One step of gravity moves it by 980 / 3600 = 0.27 px, hence a wider tolerance than for x,
    // where the velocity was set to zero.
    EXPECT_NEAR(t->get_global_position().y, -500, 0.5);
}

TEST_F(PhysicsNodesTest, RigidBodyFallsUnderDefaultGravityAndTakesImpulsesInPixels) {
    auto* ball = add_body<RigidBody>("Ball", {0, 0}, Shape2D::circle(8));
    ball->apply_central_impulse({0, -250});  // before it joins the world too
    // Read with no frame run in between, so the impulse must show on the node at once.
    EXPECT_NEAR(ball->get_linear_velocity().y, -250, 1e-6);
    run_frames(60);
    // One second of the default gravity adds 980 px/s downwards to the 250 upwards.
    EXPECT_NEAR(ball->get_linear_velocity().y, -250 + 980, 2.0);
}

// A rigid body inside an overriding area feels the area's gravity for the
// second it spends there; one outside it, or in a plain area, only the world's.
TEST_F(PhysicsNodesTest, AreaGravityOverrideChangesWhatRigidBodiesInsideItFeel) {
    struct Case {
        const char* name;
        int mode;
        Vector2 ball_at;
        Vector2 velocity_after_a_second;
    };
    const Case cases[] = {
        {"combine", Area::SPACE_OVERRIDE_COMBINE, {0, 0}, {300, 980}},
        {"replace", Area::SPACE_OVERRIDE_REPLACE, {0, 0}, {300, 0}},
        {"disabled", Area::SPACE_OVERRIDE_DISABLED, {0, 0}, {0, 980}},
        {"outside", Area::SPACE_OVERRIDE_REPLACE, {5000, 0}, {0, 980}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The setup function runs before the area joins the world, so the override is in place
        // from its first step. At 4000 px a side it still holds a ball that falls about 500 px in
        // the second.
        auto* wind = add_body<Area>("Wind", {0, 0}, Shape2D::rectangle({4000, 4000}), nullptr, [&](Area* a) {
            a->space_override = c.mode;
            a->gravity_vec = {1, 0};
            a->gravity = 300;
        });
        auto* ball = add_body<RigidBody>("Ball", c.ball_at, Shape2D::circle(8));
        run_frames(1);  // the area finds the ball after a step
        // Speed gathered in the first frame, before the area knew the ball, is left out by
        // comparing against this value.
        const Vector2 start = ball->get_linear_velocity();
        run_frames(60);
        // One step of the area's 300 px/s per second is 5 px/s, so the tolerance of 6 forgives a
        // step of it, but not one of the world's gravity, 16.3.
        EXPECT_NEAR(ball->get_linear_velocity().x - start.x, c.velocity_after_a_second.x, 6.0);
        EXPECT_NEAR(ball->get_linear_velocity().y - start.y, c.velocity_after_a_second.y, 6.0);
        wind->queue_free();
        ball->queue_free();
        // queue_free waits for a frame, and the next case needs the wind and the ball gone.
        run_frames(1);
    }
}

TEST_F(PhysicsNodesTest, KinematicModeBodyMovedByItsVelocityTakesItsNodeAlong) {
    auto* lift = add_body<RigidBody>("Lift", {0, 0}, Shape2D::rectangle({64, 16}));
    lift->set_mode(RigidBody::MODE_KINEMATIC);
    run_frames(1);
    lift->set_linear_velocity({0, -60});
    run_frames(60);
    // One second at 60 px/s upwards. Gravity must not show, and the node has to follow a body that
    // Box2D moves.
    EXPECT_NEAR(lift->get_global_position().y, -60, 1.5);
    EXPECT_NEAR(lift->get_global_position().x, 0, 1e-3);
}

TEST_F(PhysicsNodesTest, SwitchToStaticInsideAContactCallbackTakesEffectAfterTheStep) {
    add_floor();
    auto* crate = add_body<RigidBody>("Crate", {0, -100}, Shape2D::rectangle({32, 32}));
    crate->contact_monitor = true;
    int entered = 0;
    crate->signal_body_entered.connect(crate, [&, crate](Node* other) {
        ++entered;
        EXPECT_EQ(other->get_name(), "Floor");
        crate->set_mode(RigidBody::MODE_STATIC);
        EXPECT_EQ(crate->get_b2_body()->GetType(), b2_dynamicBody);  // not yet
        // Other changes from the same callback wait as well.
        crate->set_collision_layer(4);
        add_static("Spawned", {300, 0}, Shape2D::rectangle({10, 10}));
        other->free();
    });
    ASSERT_TRUE(run_until([&] { return entered > 0; }, 120));
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(crate->get_b2_body()->GetType(), b2_staticBody);
    Vector2 at = crate->get_global_position();
    run_frames(30);
    // The floor was freed in the callback, so a crate that was still dynamic would fall during
    // these 30 frames.
    EXPECT_EQ(crate->get_global_position(), at);
    EXPECT_NE(level()->get_node_or_null("Spawned"), nullptr);
}

// A prop held in the air (a parachute's load) is let go: back to rigid and
// kicked in the same frame, before the switch has happened.
TEST_F(PhysicsNodesTest, PropTurnedRigidAgainKeepsItsPlaceAndWhatItWasGiven) {
    struct Case {
        const char* name;
        std::function<void(RigidBody*)> give;
        Vector2 velocity;
    };
    const Case cases[] = {
        {"impulse", [](RigidBody* b) { b->apply_central_impulse({0, -300}); }, {0, -300}},
        {"offset impulse", [](RigidBody* b) { b->apply_impulse({0, 5}, {120, 0}); }, {120, 0}},
        {"velocity", [](RigidBody* b) { b->set_linear_velocity({200, -100}); }, {200, -100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* prop = add_body<RigidBody>("Prop", {0, -400}, Shape2D::rectangle({16, 16}));
        // Lets the prop fall first, so that it is moving when it gets switched to static.
        run_frames(10);
        prop->set_mode(RigidBody::MODE_STATIC);
        run_frames(1);
        // Noted one frame later because the switch happens at the end of a step; until then the
        // prop still moves.
        const Vector2 held = prop->get_global_position();
        run_frames(10);
        EXPECT_LT(prop->get_global_position().distance_to(held), 0.01);
        prop->set_global_position(held + Vector2(0, 64));  // lowered while held
        prop->set_mode(RigidBody::MODE_RIGID);
        c.give(prop);
        // The Box2D body is still static at this point and such a body takes no velocity, so the
        // node has to hold on to it until the switch.
        EXPECT_NEAR(prop->get_linear_velocity().distance_to(c.velocity), 0, 1e-6);
        run_frames(1);  // the step ends with the switch
        EXPECT_EQ(prop->get_b2_body()->GetType(), b2_dynamicBody);
        EXPECT_LT(prop->get_global_position().distance_to(held + Vector2(0, 64)), 0.01);
        run_frames(1);
        EXPECT_NEAR(prop->get_linear_velocity().x, c.velocity.x, 1.0);
        // The first step as a rigid body adds 980 / 60 = 16.3 px/s: the impulse case goes from
        // -300 to about -283.7.
        EXPECT_NEAR(prop->get_linear_velocity().y, c.velocity.y + 980.0 / 60, 1.0);
        prop->free();
    }
}

TEST_F(PhysicsNodesTest, RigidBodyTakenOutAndBackMovesAsItLeft) {
    add_floor();
    auto* crate = add_body<RigidBody>("Crate", {0, -16}, Shape2D::rectangle({32, 32}));
    crate->set_linear_velocity({300, 0});  // shoved, then friction stops it
    run_frames(120);
    ASSERT_LT(crate->get_linear_velocity().length(), 1.0);
    const Vector2 at = crate->get_global_position();
    auto* shelf = level()->add_new<Node2D>("Shelf");
    level()->remove_child(crate);
    shelf->add_child(crate);
    run_frames(30);
    // The 300 px/s set by hand at the start has long been used up by friction. Were it given again
    // on the way back in, the crate would slide off.
    EXPECT_LT(crate->get_global_position().distance_to(at), 1.0);

    auto* ball = add_body<RigidBody>("Ball", {0, -400}, Shape2D::circle(8));
    ball->gravity_scale = 0;
    run_frames(1);
    ball->apply_central_impulse({90, 0});  // moving by impulse, not a set velocity
    run_frames(1);
    level()->remove_child(ball);
    level()->add_child(ball);
    // Read straight after re-joining, with no frame run, so the velocity must have come along with
    // the node.
    EXPECT_NEAR(ball->get_linear_velocity().x, 90, 0.5);
}

TEST_F(PhysicsNodesTest, AreaHearsTheExitOfABodyFreedBeforeTheExitIsTold) {
    // The trap joins first, so its entry is told before the zone's exit.
    Area* trap = add_body<Area>("Trap", {500, 0}, Shape2D::rectangle({10, 10}));
    Area* zone = add_body<Area>("Zone", {0, 0}, Shape2D::rectangle({100, 100}));
    record(zone);
    auto* walker = add_body<KinematicBody>("Walker", {0, 0}, Shape2D::rectangle({20, 20}));
    trap->signal_body_entered.connect(trap, [](Node* n) { n->free(); });
    run_frames(2);
    walker->set_global_position({500, 0});  // out of the zone, into the trap
    run_frames(2);
    // Leaving the zone and being freed by the trap fall into the same step. The exit must come
    // exactly once and with a node that still exists, since the recorder reads its name.
    std::vector<std::string> want = {"Zone body+ Walker", "Zone body- Walker"};
    EXPECT_EQ(events, want);
    EXPECT_TRUE(zone->get_overlapping_bodies().empty());
}

TEST_F(PhysicsNodesTest, TakenOutOfTheTreeOverlapsEndAndBackInTheyBeginAgain) {
    add_floor();
    // Reaches from y = -90 to 10, so it overlaps the floor by 10 px as well as the walker. The
    // crate at x = 300 is out of its reach.
    Area* zone = add_body<Area>("Zone", {0, -40}, Shape2D::rectangle({100, 100}));
    record(zone);
    add_body<KinematicBody>("Walker", {0, -20}, Shape2D::rectangle({20, 20}));
    auto* crate = add_body<RigidBody>("Crate", {300, -40}, Shape2D::rectangle({32, 32}));
    crate->contact_monitor = true;
    crate->signal_body_entered.connect(crate, [this](Node* n) { events.push_back("Crate body+ " + n->get_name()); });
    crate->signal_body_exited.connect(crate, [this](Node* n) { events.push_back("Crate body- " + n->get_name()); });
    run_frames(60);
    // The crate's contact comes last this time, because its feet start 24 px over the floor and
    // need some 13 frames to land.
    std::vector<std::string> in = {"Zone body+ Floor", "Zone body+ Walker", "Crate body+ Floor"};
    ASSERT_EQ(events, in);
    events.clear();
    auto* carrier = level()->add_new<Node2D>("Carrier");
    // The zone is taken out before the crate, which fixes the order of the exits below.
    for (Node* n : std::vector<Node*>{zone, crate}) {
        level()->remove_child(n);
        carrier->add_child(n);
    }
    std::vector<std::string> out = {"Zone body- Floor", "Zone body- Walker", "Crate body- Floor"};
    // No frame has run since the removal: taking a node out tells its exits at once, and putting
    // it back does not begin the overlaps before a step.
    EXPECT_EQ(events, out);
    EXPECT_TRUE(zone->get_overlapping_bodies().empty());
    EXPECT_TRUE(crate->get_colliding_bodies().empty());
    events.clear();
    run_frames(5);
    // Contacts come from the step, overlaps from the pass after it.
    std::vector<std::string> again = {"Crate body+ Floor", "Zone body+ Floor", "Zone body+ Walker"};
    EXPECT_EQ(events, again);
}

// Facing left mirrors an attack area by a horizontal scale of -1, on the
// area itself or on the node that carries it.
TEST_F(PhysicsNodesTest, MirroredAreaReachesTheMirroredSpot) {
    add_static("Ahead", {30, -10}, Shape2D::rectangle({4, 4}));
    add_static("Behind", {-30, -10}, Shape2D::rectangle({4, 4}));
    // Catches a flip mistaken for a half turn. Mirroring takes (30, -10) to (-30, -10), which is
    // Behind, while a half turn would give (-30, 10), which is this one.
    add_static("BehindLow", {-30, 10}, Shape2D::rectangle({4, 4}));
    for (bool on_parent : {false, true}) {
        SCOPED_TRACE(on_parent ? "parent mirrored" : "area mirrored");
        auto* holder = level()->add_new<Node2D>("Holder");
        auto* reach = add_body<Area>("Reach", {}, Shape2D::rectangle({10, 10}), holder);
        // Offsets the shape within its area, since a centred shape would look the same mirrored.
        dynamic_cast<CollisionShape*>(reach->get_child(0))->set_position({30, -10});
        run_frames(2);
        auto names = [&] {
            std::vector<std::string> out;
            for (Node* n : reach->get_overlapping_bodies()) out.push_back(n->get_name());
            return out;
        };
        EXPECT_EQ(names(), std::vector<std::string>{"Ahead"});
        (on_parent ? static_cast<Node2D*>(holder) : reach)->set_scale({-1, 1});
        run_frames(2);
        EXPECT_EQ(names(), std::vector<std::string>{"Behind"});
        (on_parent ? static_cast<Node2D*>(holder) : reach)->set_scale({1, 1});
        run_frames(2);
        EXPECT_EQ(names(), std::vector<std::string>{"Ahead"});
        holder->free();
    }
}

TEST_F(PhysicsNodesTest, RigidBodyUnderAScaledParentKeepsItsSizeAndFacing) {
    add_floor();
    auto* holder = level()->add_new<Node2D>("Holder");
    holder->set_scale({2, 2});
    // The holder doubles everything below it: the crate starts at y = -200 in the world and its
    // box is 20 px wide.
    auto* crate = add_body<RigidBody>("Crate", {0, -100}, Shape2D::rectangle({10, 10}), holder);
    crate->set_scale({-1, 1});  // faces left
    run_frames(90);
    const Transform2D gt = crate->get_global_transform();
    // The holder's 2 times the crate's -1. A Box2D body knows a position and an angle but no
    // scale, so a transform rebuilt from it alone would lose both size and facing.
    EXPECT_NEAR(gt.x.x, -2, 1e-3);
    EXPECT_NEAR(gt.y.y, 2, 1e-3);
    EXPECT_NEAR(gt.origin.y, -10, 0.5);  // a 20 px box resting on the floor
}

TEST_F(PhysicsNodesTest, RaysHonourMasksAndExclusions) {
    auto* near_body = add_static("Near", {0, 100}, Shape2D::rectangle({40, 20}));
    // The value 2 is bit 1, which the ray's default mask does not select, so the ray passes
    // through this body to the one behind it.
    near_body->set_collision_layer(2);
    auto* far_body = add_static("Far", {0, 200}, Shape2D::rectangle({40, 20}));
    auto* ray = new RayCast("Ray");
    ray->cast_to = {0, 400};
    level()->add_child(ray);
    run_frames(1);
    ASSERT_TRUE(ray->is_colliding());
    EXPECT_EQ(ray->get_collider(), far_body);
    // The far body's upper face: 200 minus half of its 20 px.
    EXPECT_NEAR(ray->get_collision_point().y, 190, 0.1);
    EXPECT_NEAR(ray->get_collision_normal().y, -1, 1e-3);

    ray->set_collision_mask_bit(1, true);
    // Masks and exceptions changed after the frame show up with this call; no further step is run
    // in this test.
    ray->force_raycast_update();
    EXPECT_EQ(ray->get_collider(), near_body);
    ray->add_exception(near_body);
    ray->force_raycast_update();
    EXPECT_EQ(ray->get_collider(), far_body);
    ray->add_exception(far_body);
    ray->force_raycast_update();
    EXPECT_FALSE(ray->is_colliding());

    PhysicsWorld::QueryFilter f;
    f.mask = 2;
    PhysicsWorld::RayHit hit;
    ASSERT_TRUE(world().intersect_ray({0, -50}, {0, 500}, f, hit));
    EXPECT_EQ(hit.collider, near_body);
    EXPECT_EQ(world().intersect_point({0, 200}, PhysicsWorld::QueryFilter()).size(), 1u);
    // The shape reaches from y = 0 to 300 and so covers both bodies, while the point query above
    // lies within the far one alone.
    EXPECT_EQ(world().intersect_shape(Shape2D::rectangle({10, 300}), Transform2D::from(0, {0, 150}),
                                      PhysicsWorld::QueryFilter())
                  .size(),
              2u);
}

TEST_F(PhysicsNodesTest, TileMapMergesCellsAndSetCellRebuildsTheNextStep) {
    auto* map = new TileMap("Map");
    for (int x = 0; x < 16; ++x) {
        map->set_cell(x, 0, 1);
        map->set_cell(x, 1, 1);
    }
    level()->add_child(map);
    // The 32 filled cells form one rectangle and so become a single shape.
    EXPECT_EQ(map->get_chunk_shape_count(0, 0), 1);
    PhysicsWorld::QueryFilter f;
    PhysicsWorld::RayHit hit;
    EXPECT_TRUE(world().intersect_ray({80, -50}, {80, 100}, f, hit));

    map->set_cell(2, 0, TileMap::INVALID_CELL);
    // Both rows of the column have to go, or the ray at x = 80 would still hit the lower cell.
    map->set_cell(2, 1, TileMap::INVALID_CELL);
    EXPECT_TRUE(world().intersect_ray({80, -50}, {80, 100}, f, hit));  // not before the step
    run_frames(1);
    EXPECT_FALSE(world().intersect_ray({80, -50}, {80, 100}, f, hit));
    // The gap leaves two rectangles, columns 0 to 1 and 3 to 15, each two rows high.
    EXPECT_EQ(map->get_chunk_shape_count(0, 0), 2);

    map->set_cell(2, 0, 1);
    run_frames(1);
    ASSERT_TRUE(world().intersect_ray({80, -50}, {80, 100}, f, hit));
    EXPECT_NEAR(hit.position.y, 0, 0.1);
}

TEST_F(PhysicsNodesTest, InvalidShapesAreRefusedWithALogLine) {
    const Shape2D bad[] = {
        Shape2D::convex_polygon({{0, 0}, {10, 0}, {10, 0}}),
        Shape2D::convex_polygon({{0, 0}, {10, 0}, {20, 0}}),
        Shape2D::rectangle({0, 10}),
        Shape2D::circle(0),
    };
    for (const Shape2D& s : bad) {
        // Emptied for each shape, so the line found below cannot stem from the one before.
        log().clear();
        auto* b = add_static("Bad", {0, 0}, s);
        EXPECT_TRUE(log().contains("碰撞形状被拒绝"));
        // The body still joins the tree, but without a piece in the world. The shapes in the list
        // are a polygon with a repeated point, one with its points on a line, a rectangle without
        // width and a circle without radius.
        EXPECT_FALSE(b->has_pieces());
        b->free();
    }
}

TEST_F(PhysicsNodesTest, DebugShapesAreOffByDefault) {
    add_static("Box", {10, 20}, Shape2D::rectangle({4, 6}));
    EXPECT_TRUE(world().get_debug_shapes().empty());
    world().set_debug_draw(true);
    auto shapes = world().get_debug_shapes();
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].points.size(), 4u);
    // Points are in world pixels: the box is centred at x = 10 and 4 px wide, so its left side is
    // at 8.
    EXPECT_NEAR(shapes[0].points[0].x, 8, 1e-4);
}

// Areas live apart from bodies in the world: every query must still find
// them when asked to, and only then.
TEST_F(PhysicsNodesTest, QueriesFindAreasOnlyWhenAsked) {
    auto* zone = add_body<Area>("Zone", {0, 100}, Shape2D::rectangle({40, 20}));
    auto* wall = add_static("Wall", {0, 200}, Shape2D::rectangle({40, 20}));
    run_frames(1);
    struct Row {
        bool bodies, areas;
        std::vector<CollisionObject*> found;
    };
    const std::vector<Row> rows = {
        {true, false, {wall}}, {false, true, {zone}}, {true, true, {zone, wall}}, {false, false, {}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "bodies " << r.bodies << " areas " << r.areas);
        PhysicsWorld::QueryFilter f;
        f.bodies = r.bodies;
        f.areas = r.areas;
        auto shape = world().intersect_shape(Shape2D::rectangle({10, 300}), Transform2D::from(0, {0, 150}), f);
        // The query's order is not relied on. By serial the zone comes before the wall, as in the
        // rows.
        std::sort(shape.begin(), shape.end(), [](auto* a, auto* b) { return a->get_serial() < b->get_serial(); });
        EXPECT_EQ(shape, r.found);
        // The point lies inside the zone and outside the wall, so the answer is 1 with areas asked
        // for and 0 without.
        EXPECT_EQ(world().intersect_point({0, 100}, f).size(), size_t(r.areas));
        PhysicsWorld::RayHit hit;
        EXPECT_EQ(world().intersect_ray({0, -50}, {0, 500}, f, hit), !r.found.empty());
        if (!r.found.empty()) {
            // The ray comes from above and meets the zone at y = 90 before the wall at 190, so the
            // nearest hit is also the first in the row's list.
            EXPECT_EQ(hit.collider, r.found.front());
        }
    }
}

// A body sweeps through areas as if they were not there; the area still sees it.
TEST_F(PhysicsNodesTest, KinematicBodyMovesThroughAnAreaThatSeesIt) {
    auto* zone = add_body<Area>("Zone", {100, 0}, Shape2D::rectangle({40, 40}));
    record(zone);
    auto* mover = add_body<KinematicBody>("Mover", {0, 0}, Shape2D::rectangle({20, 20}));
    run_frames(1);
    KinematicCollision hit;
    // The way ends in the middle of the zone, and false means that nothing stopped it: the full
    // 100 px are made.
    EXPECT_FALSE(mover->move_and_collide({100, 0}, hit));
    EXPECT_NEAR(mover->get_global_position().x, 100, 1e-6);
    run_frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"Zone body+ Mover"});
}

// Areas moved every step for a long time stay where the queries and other
// areas look for them, and one freed after it all leaves cleanly.
TEST_F(PhysicsNodesTest, AreasMovedEveryStepForLongStayFoundAndLeaveCleanly) {
    auto* zone = add_body<Area>("Zone", {0, 0}, Shape2D::rectangle({60, 60}));
    zone->set_collision_layer(4);  // out of the queries' way
    record(zone);
    std::vector<Area*> darts;
    // 40 px apart with a radius of 4, so a point at one dart's centre can find no other.
    for (int i = 0; i < 20; ++i) darts.push_back(add_body<Area>(cat("Dart_", i), {-1000.0 - i * 40, 0}, Shape2D::circle(4)));
    PhysicsWorld::QueryFilter f;
    f.bodies = false;
    f.areas = true;
    f.mask = 1;
    for (int step = 0; step < 300; ++step) {
        // 7 px a step for 300 steps make 2100 px. Dart 0 goes from x = -1000 to 1100, straight
        // through the zone around 0.
        for (Area* d : darts) d->set_global_position(d->get_global_position() + Vector2(7, 0));
        run_frames(1);
        const Vector2 at = darts.front()->get_global_position();
        ASSERT_EQ(world().intersect_point(at, f), std::vector<CollisionObject*>{darts.front()}) << "step " << step;
    }
    // The last dart has reached x = 340 by now, so the zone is empty again and dart 0 is alone in
    // it when put back.
    darts.front()->set_global_position({0, 0});
    run_frames(1);
    ASSERT_TRUE(zone->overlaps_area(darts.front()));
    darts.front()->free();
    // Checked without another frame: the free itself must drop the overlap and tell the exit.
    EXPECT_TRUE(zone->get_overlapping_areas().empty());
    EXPECT_EQ(events.back(), "Zone area- Dart_0");
}
