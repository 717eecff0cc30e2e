// Bullets in the weapon room: flight over the range in game time, the hit
// dispatch by group along a row of targets, the end of range, and the RPG
// missile's one blast.
#include "engine/scene/SceneTree.h"
#include "engine/scene/Timer.h"
#include "game/Building/Trap/Bunker.h"
#include "game/Environment/Bricks_Basic.h"
#include "game/Environment/TileMap_soil.h"
#include "game/Prop/Weapon/RPG_Missile.h"
#include "tests/game/Prop/Weapon/Bullet_Fixture.h"

#include <cmath>

namespace ff::game::test {
namespace {

// Frames until the bullet stops flying, and the game time that took.
struct Flight {
    // Sum of the time scale over 60 for the frames run: at scale 0.2 a frame adds 1/300 s.
    double game_time = 0;
    // Straight line from where the bullet stood when `fly` began to where it stands at the end.
    double distance = 0;
};

class BulletTest : public BulletRoomTest {
protected:
    // Game time until the lifetime ends, at a bullet time Global holds.
    Flight fly(Bullet* bullet, double time_scale) {
        // Both scales are set together and both go back to 1 below, so the next row of a test
        // starts at normal pace.
        global().Timer_Scale = time_scale;
        tree().set_time_scale(time_scale);
        const Vector2 start = bullet->get_global_position();
        bool ended = false;
        auto* life = dynamic_cast<Timer*>(bullet->get_node("LifeTimer"));
        // The lambda writes to a local, so the timer must not time out again once `fly` has
        // returned.
        life->signal_timeout.connect([&ended] { ended = true; });
        Flight f;
        // The cap ends the loop if the timer never does; the caller's time check then fails. A 560
        // px flight needs about 38 frames at scale 1 and 187 at 0.2.
        for (int i = 0; i < 2000 && !ended; ++i) {
            // Added before the frame runs, so the frame in which the timer ends counts in full.
            f.game_time += tree().get_time_scale() / 60;
            run_frames(1);
        }
        f.distance = bullet->get_global_position().distance_to(start);
        global().Timer_Scale = 1;
        tree().set_time_scale(1);
        return f;
    }
    // Records the direction of each hit `e` takes into `out`.
    static void record_hits(Character_Enemy* e, std::vector<Vector2>& out) {
        // `out` is held by reference and must outlive the hits `e` takes. Of the signal's four
        // arguments only the direction is kept.
        e->signal_under_attack.connect([&out](int, Vector2 d, int, double) { out.push_back(d); });
    }
};

// Slowing time must stretch the flight in frames but leave its game time and its distance as they
// are.
TEST_F(BulletTest, ABulletCoversItsRangeInItsLifetimeAtEveryTimeScaleAndFades) {
    for (double scale : {1.0, 0.2}) {
        SCOPED_TRACE(scale);
        Bullet* bullet = fire({100, 100}, {1, 0}, GameData::Ally, 560);
        // The bullet is still read 20 frames after its end, so it must not free itself.
        bullet->Destroy = false;
        const Flight f = fly(bullet, scale);
        // 15 px a step at 60 steps a second is 900 px/s, so 560 px take 0.622 s. The end is seen
        // on whole frames, hence a tolerance of one scaled frame.
        EXPECT_NEAR(f.game_time, 560.0 / 900, scale / 60 + 1e-9);
        EXPECT_NEAR(f.distance, 560, 1e-6);
        run_frames(20);
        EXPECT_FALSE(bullet->is_visible());
        // Running out of range is not a hit and leaves no effect.
        EXPECT_EQ(played("BulletHit02"), 0);
    }
}

TEST_F(BulletTest, AFastBulletNeverStepsOverAThinWall) {
    auto* wall = room_->add_new<Bricks_Basic>("Wall");
    wall->set_position({300, LANE_Y});
    wall->add_child(new CollisionShape(Shape2D::rectangle({4, 64})));
    wall->Health = 10;
    // 20 px steps from 97 put the tip at 297 and 317, either side of its 298 to
    // 302: only a shape reaching back a whole step meets it.
    fire({97, LANE_Y}, {1, 0}, GameData::Ally, 1000, Bullet::MAX_STEP);
    // Thirty steps of 20 px carry the bullet 600 px, well past the wall if it missed, yet short of
    // its range of 1000.
    run_frames(30);
    // Exactly one point is lost: a shape that reaches back a step must not hit the same wall
    // twice.
    EXPECT_EQ(wall->Health, 9);
    EXPECT_EQ(played("BulletHit02"), 1);
}

TEST_F(BulletTest, AnOwnCampCharacterIsPassedAndTheEnemyBehindIsHit) {
    Character_Enemy* friendly = enemy("Friend", 200, GameData::Ally);
    Character_Enemy* foe = enemy("Foe", 300);
    run_frames(2);
    // The friend stands at 200, in the lane before the foe at 300, so the foe can be hurt only if
    // the bullet flew on.
    fire({100, LANE_Y});
    run_frames(30);
    EXPECT_EQ(friendly->Current_Health, 3);
    EXPECT_EQ(foe->Current_Health, 2);
}

TEST_F(BulletTest, GlassIsDamagedAndWhatLiesBehindHitACutRopeLetsItFlyOn) {
    auto* glass = probe<Hit_Probe>("Glass", {200, LANE_Y}, {"Glass"});
    auto* rope = probe<Hit_Probe>("Rope", {260, LANE_Y}, {"Rope"});
    auto* target = probe<Target_Probe>("Target", {320, LANE_Y}, {"Shooting_Target"});
    Bullet* bullet = fire({100, LANE_Y});
    // `fire` has already called `shoot`, but no frame has run yet, so the hits still read this
    // Power.
    bullet->Power = 2;
    run_frames(30);
    // Comparing whole vectors checks the number of hits as well as their strength.
    EXPECT_EQ(glass->damages, std::vector<int>{2});
    EXPECT_EQ(rope->damages, std::vector<int>{2});
    ASSERT_EQ(target->directions.size(), 1u);
    EXPECT_NEAR(target->directions[0].length(), 1, 1e-9);
    // In 30 frames the bullet could fly 450 of its 1000 px, so it was the target that ended it and
    // not the range.
    EXPECT_FALSE(bullet->is_Activated);
}

// The bunker faces right: a bullet coming from 500 leftwards meets the cover, one from 100
// rightwards comes from behind.
TEST_F(BulletTest, ABunkerStopsABulletFromItsCoveredSideOnly) {
    const struct {
        const char* name;
        double from_x, dir_x;
        bool stopped;
    } rows[] = {{"at the cover", 500, -1, true}, {"from behind", 100, 1, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto* bunker = SceneRegistry::get().instance_as<Bunker>("Building/Trap/Bunker");
        bunker->Face_Right = true;
        // A static body stays where it is put, so the distance check below can use a fixed point.
        bunker->set_mode(RigidBody::MODE_STATIC);
        bunker->set_position({300, FLOOR_Y - 48});
        room_->add_child(bunker);
        run_frames(1);
        Bullet* bullet = fire({row.from_x, LANE_Y}, {row.dir_x, 0});
        run_frames(30);
        EXPECT_EQ(bunker->Health, row.stopped ? 24 : 25);
        // A stopped bullet is inactive and within 60 px of the bunker. One let through is at 550
        // after 30 frames, 250 px beyond it and still flying.
        EXPECT_EQ(!bullet->is_Activated && bullet->get_global_position().distance_to({300, LANE_Y}) < 60, row.stopped);
        bunker->queue_free();
        // Gives the queued free a frame to act, so the second row does not meet the first row's
        // bunker.
        run_frames(1);
    }
}

TEST_F(BulletTest, ABunkerOutOfHealthBreaksOnceAndGoes) {
    auto* bunker = SceneRegistry::get().instance_as<Bunker>("Building/Trap/Bunker");
    bunker->set_mode(RigidBody::MODE_STATIC);
    bunker->set_position({300, FLOOR_Y - 48});
    room_->add_child(bunker);
    run_frames(1);
    // The id is taken while the bunker lives; the last check must not touch the pointer, which may
    // dangle by then.
    const ObjectId id = bunker->get_instance_id();
    bunker->damage(24);
    EXPECT_FALSE(bunker->is_Dead);
    bunker->damage(5);
    // This second blow falls on a dead bunker and must be ignored: 25 - 24 - 5 gives -4, while
    // counting it would give -9.
    bunker->damage(5);
    EXPECT_TRUE(bunker->is_Dead);
    EXPECT_EQ(bunker->Health, -4);
    run_frames(1);
    // One frame after its death the bunker has to be still in the tree, with its stop shape
    // already off.
    EXPECT_TRUE(dynamic_cast<CollisionShape*>(bunker->get_node("Bullet_Stop_Area/CollisionShape2D"))->is_disabled());
    EXPECT_TRUE(run_until([&] { return object_from_id(id) == nullptr; }, 120));
}

TEST_F(BulletTest, AnotherCampsShieldTakesTheHitStopsItAndPushesItsBearerAgainstItsFacing) {
    // With Moving off the bearer does not walk, which would blur the velocity compared below.
    Motor_Test_Kind* bearer = add_kind("Bearer", {400, FLOOR_Y}, [](Motor_Test_Kind* k) { k->Moving = false; });
    auto* shield = room_->add_new<Hit_Probe>("Shield");
    shield->Owner = bearer->get_instance_id();
    // The body itself is on no layer, so the bullet can meet the shield only through the area on
    // BULLET_STOP.
    shield->set_collision_layer(0);
    // The area sits two levels below the node that has `damage`, Camp and Owner, so the hit has to
    // be carried up to that node.
    auto* area = shield->add_new<Node2D>("Body")->add_new<Area>("Shield_Area");
    area->add_to_group("Shield");
    area->set_position({300, LANE_Y});
    area->set_collision_layer(Collision_Layers::bit(Collision_Layers::BULLET_STOP));
    area->add_child(new CollisionShape(Shape2D::rectangle({8, 64})));
    run_frames(2);
    const double before = bearer->Velocity.x;
    Bullet* bullet = fire({100, LANE_Y});
    run_frames(30);
    EXPECT_EQ(shield->damages, std::vector<int>{1});
    EXPECT_FALSE(bullet->is_Activated);
    // The bullet flies towards +x while the push goes towards -x, so it is not the bullet's
    // direction that sets it.
    EXPECT_DOUBLE_EQ(bearer->Velocity.x, before - Bullet::SHIELD_PUSH);
}

TEST_F(BulletTest, ACharacterIsLiftedAFlyingEnemyHitAlongTheBulletsOwnDirection) {
    Character_Enemy* walker = enemy("Walker", 300);
    Character_Enemy* flyer = enemy("Flyer", 300);
    flyer->add_to_group("Fly_Enemy");
    std::vector<Vector2> walker_hits, flyer_hits;
    record_hits(walker, walker_hits);
    record_hits(flyer, flyer_hits);
    run_frames(1);
    // Hovering, as the bats do.
    flyer->Gravity = 0;
    flyer->Velocity = {};
    flyer->set_position({300, FLOOR_Y - 200});
    fire({100, LANE_Y});
    // The shot passes 30 px above the flyer's origin, the same height at which the lane passes the
    // walker's.
    fire({100, FLOOR_Y - 230});
    run_frames(30);
    ASSERT_EQ(walker_hits.size(), 1u);
    // Lifting replaces only y. The direction is not brought back to length 1, so x is still
    // exactly 1.
    EXPECT_DOUBLE_EQ(walker_hits[0].y, Bullet::LIFT);
    EXPECT_DOUBLE_EQ(walker_hits[0].x, 1);
    ASSERT_EQ(flyer_hits.size(), 1u);
    EXPECT_NEAR(flyer_hits[0].x, 1, 1e-9);
    EXPECT_NEAR(flyer_hits[0].y, 0, 1e-9);
}

TEST_F(BulletTest, APropIsPushedWithThe300ImpulseAndSoilLosesTheCellUnderTheTip) {
    auto* prop = probe<Prop_Probe>("Crate", {300, LANE_Y}, {"Prop"}, {32, 32});
    // Without this the crate would fall during the flight and could leave the lane.
    prop->gravity_scale = 0;
    auto* soil = static_cast<TileMap_soil*>(TileMap_Basic::build_into(new TileMap_soil(), "Soil"));
    room_->add_child(soil);
    soil->set_cell(15, 10, TileMap_soil::SOIL_TILE);  // x 480 to 512, y 320 to 352
    run_frames(2);
    fire({100, LANE_Y});
    // The second shot runs at y 336, the middle of the cell's row, and enters the cell at x 480.
    fire({400, 336});
    run_frames(30);
    EXPECT_EQ(prop->damaged, 1);
    // Speed gained is impulse over mass, so this equality also rests on a mass of 1 and on nothing
    // slowing the crate.
    EXPECT_NEAR(prop->get_linear_velocity().x, Bullet::PROP_IMPULSE, 1e-6);
    EXPECT_EQ(soil->cell_health(15, 10), 2);
}

TEST_F(BulletTest, TwoOverlappingEnemiesInOneStepAreBothHurtAndLeaveOneHitEffect) {
    Character_Enemy* a = enemy("A", 300);
    // Two px apart is far less than the 15 px step, so the bullet reaches both in one step.
    Character_Enemy* b = enemy("B", 302);
    run_frames(2);
    fire({100, LANE_Y});
    run_frames(30);
    EXPECT_EQ(a->Current_Health, 2);
    EXPECT_EQ(b->Current_Health, 2);
    // Damage is dealt per body, but the effect belongs to the bullet's end, which comes once.
    EXPECT_EQ(played("BulletHit02"), 1);
}

TEST_F(BulletTest, AMissileExplodesOnceAFrameAfterItsEndAsNeutral) {
    const struct {
        const char* name;
        double range;
        bool two_enemies;
    } rows[] = {{"at the end of its range", 200, false}, {"on two bodies in one step", 1000, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The list is shared by the whole process, so a blast from the row before would be counted
        // again.
        Effect_Probe::played.clear();
        if (row.two_enemies) {
            enemy("A", 300);
            enemy("B", 302);
            run_frames(2);
        }
        // The cast holds because the scene path given to `fire` is that of the missile.
        auto* missile = static_cast<RPG_Missile*>(fire({100, LANE_Y}, {1, 0}, GameData::Ally, row.range, 10,
                                                      "Prop/Weapon/RPG_Missile"));
        ASSERT_TRUE(run_until([&] { return missile->is_Dead; }, 200));
        // Ten more frames give a wrongly repeated blast time to show up in the count.
        run_frames(10);
        ASSERT_EQ(played("Explode03"), 1);
        // Index 0 exists because the assertion above stopped the test otherwise. The missile was
        // fired as Ally, so Neutral is not simply its own camp passed on.
        EXPECT_EQ(Effect_Probe::played[0]->Camp, GameData::Neutral);
        EXPECT_EQ(played("BulletHit02"), 0);
    }
    // Ended between frames: the blast waits for the next one.
    Effect_Probe::played.clear();
    Bullet* missile = fire({100, 100}, {1, 0}, GameData::Ally, 1000, 10, "Prop/Weapon/RPG_Missile");
    // Called from the test and not from a step of the tree, so no frame is under way when the
    // missile ends.
    missile->dead();
    EXPECT_EQ(played("Explode03"), 0);
    run_frames(1);
    EXPECT_EQ(played("Explode03"), 1);
}

}  // namespace
}  // namespace ff::game::test
