// The cat on its real scene: its parts and tree, its gait, smoke and night,
// freezing in mid-swing and the thaw, death, its default aim and a trample.
#include "engine/physics/Area.h"
#include "engine/scene/AnimationTree.h"
#include "game/Character/AI/Action_Node/Discover_Melee.h"
#include "game/Character/AI/Action_Node/Melee_Attack.h"
#include "game/Effects/Temperature_System.h"
#include "game/Game_Data/Collision_Layers.h"
#include "tests/game/Character/Enemy/Ninja_Cat/Ninja_Cat_Fixture.h"

namespace ff::game::test {
namespace {

namespace L = Collision_Layers;

// Nodes are looked up by path, so renaming or moving one of them in the scene fails here by name
// instead of showing up later as a null lookup.
TEST_F(NinjaCatTest, TheSceneHoldsItsBladeReachEffectAndTreeByName) {
    Ninja_Cat* c = cat();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Name, String("Ninja_Cat"));
    Node* blade = c->get_node_or_null("Attack_Area");
    ASSERT_NE(blade, nullptr);
    EXPECT_TRUE(blade->is_in_group("Sword_Area"));
    EXPECT_EQ(blade->get("Camp").as_int(), GameData::Enemy);
    for (const char* part : {"Attack_Detect_Area", "Attack_Effect", "Body/BodySprite/equipment", "Under_Foot_Detect",
                             "Visual", "Trampled_AnimationPlayer", "AI/Selector/Sequences/Discover_Melee",
                             "AI/Selector/Sequences/Melee_Attack", "AI/Selector/Patrol"})
        EXPECT_NE(c->get_node_or_null(part), nullptr) << part;
    // The blade is off until a swing opens its block window.
    EXPECT_FALSE(shape_on(c, "Attack_Area"));
    // Unlike the blade, the reach area is on while the cat is idle.
    EXPECT_TRUE(shape_on(c, "Attack_Detect_Area"));
}

struct Gait_Case {
    const char* name;
    bool alert;
    bool in_air;
    const char* state;
};

TEST_F(NinjaCatTest, UnawareItWalksAlertItRunsAndInTheAirItsTopSpeedIsMaxSpeed) {
    const Gait_Case cases[] = {
        {"unaware, on the floor", false, false, "Walk"},
        {"alert, on the floor", true, false, "Run"},
        {"unaware, in the air", false, true, "Fall"},
    };
    for (const Gait_Case& k : cases) {
        SCOPED_TRACE(k.name);
        TearDown();
        SetUp();
        // Nothing but move_right() should drive the cat: the player is moved off, and cat() stops
        // the tree by default, so alertness is set by hand below.
        player_away();
        Ninja_Cat* c = cat(300);
        ASSERT_NE(c, nullptr);
        c->change_run_state(k.alert);
        // Up is negative y; from 2000 above the floor the cat is still falling when the 20 frames
        // end.
        if (k.in_air) c->set_global_position({300, FLOOR_Y - 2000});
        double fastest = 0;
        for (int i = 0; i < 20; ++i) {
            c->move_right();
            run_frames(1);
            // The peak is kept rather than the last value, so a brief overshoot of the speed limit
            // is caught too.
            fastest = std::max(fastest, std::abs(c->Velocity.x));
        }
        // WalkSpeed limits only an unaware cat on the floor. In the air the limit is MaxSpeed even
        // when it is unaware.
        const double top = k.alert || k.in_air ? c->MaxSpeed : c->WalkSpeed;
        // The slide along the floor's slant leaves a hair over.
        EXPECT_NEAR(fastest, top, 0.5);
        // Were the two speeds equal, the cases above could not tell walking from running.
        EXPECT_GT(c->MaxSpeed, c->WalkSpeed);
        EXPECT_EQ(state_of(c), String(k.state));
    }
}

TEST_F(NinjaCatTest, InASwingItHoldsItsSideAndSlidesToAStop) {
    player_away();
    Ninja_Cat* c = cat(300);
    ASSERT_NE(c, nullptr);
    c->change_run_state(true);
    c->Aim = {1000, FLOOR_Y};
    for (int i = 0; i < 10; ++i) {
        c->move_right();
        run_frames(1);
    }
    ASSERT_TRUE(c->is_face_to_right);
    const double running = c->Velocity.x;
    c->attack();
    // The aim crosses to the other side after the swing has begun. Direction follows at once to
    // -1, but the facing and the blade's scale must hold until the swing is over, or the blade
    // would jump across in mid-cut.
    c->Aim = {-1000, FLOOR_Y};
    run_frames(20);
    EXPECT_EQ(state_of(c), String("Attack"));
    // Under a twentieth of the running speed may be left after 20 frames: from 200, less than 10.
    EXPECT_LT(std::abs(c->Velocity.x), running * 0.05);
    EXPECT_TRUE(c->is_face_to_right);
    EXPECT_EQ(c->Direction, -1);
    EXPECT_DOUBLE_EQ(c->get_node_as<Node2D>("Attack_Area")->get_scale().x, 1);
    // These frames outlast the swing, and the turn that was held back now happens.
    run_frames(SWING_FRAMES);
    EXPECT_FALSE(c->is_face_to_right);
    EXPECT_DOUBLE_EQ(c->get_node_as<Node2D>("Attack_Area")->get_scale().x, -1);
}

// Two smokes overlap the cat so that one can leave while the other stays. A plain on/off flag
// cleared by the first exit would fail here.
TEST_F(NinjaCatTest, SmokeOnlyMakesItFaintUntilTheLastSmokeLeaves) {
    Ninja_Cat* c = cat(300);
    ASSERT_NE(c, nullptr);
    std::vector<Area*> smokes;
    for (const char* name : {"Smoke_1", "Smoke_2"}) {
        auto* smoke = room_->add_new<Area>(name);
        smoke->add_to_group("Smoke_Area");
        smoke->set_collision_layer(L::bit(L::SMOKE));
        smoke->add_new<CollisionShape>("Shape", Shape2D::rectangle({200, 200}));
        smoke->set_global_position(c->get_global_position());
        smokes.push_back(smoke);
    }
    // The modulate alpha is a fraction, so it is scaled to 0..255 and rounded to compare with
    // SMOKE_ALPHA.
    auto alpha = [c] { return int(std::lround(c->Body_Sprite->get_modulate().a * 255)); };
    run_frames(3);
    EXPECT_TRUE(c->in_Smoke_Hide);
    // Smoke changes only the look: the cat is not invisible and keeps its enemy collision layer,
    // unlike the stealth of night.
    EXPECT_FALSE(c->is_Invisible);
    EXPECT_TRUE(c->get_collision_layer_bit(L::ENEMY));
    EXPECT_EQ(alpha(), Ninja_Cat::SMOKE_ALPHA);
    // The stealth rule run again, as a reveal area's coming and going does.
    c->set_invisible_state();
    EXPECT_FALSE(c->is_Invisible);
    smokes[0]->set_global_position({-5000, -5000});
    run_frames(3);
    EXPECT_EQ(alpha(), Ninja_Cat::SMOKE_ALPHA);
    smokes[1]->set_global_position({-5000, -5000});
    run_frames(3);
    EXPECT_FALSE(c->in_Smoke_Hide);
    EXPECT_EQ(alpha(), 255);
}

TEST_F(NinjaCatTest, AtNightItHidesAndItsSwingShowsIt) {
    // Night is set before the cat enters the room, so it must come up hidden.
    global().is_Night = true;
    player_away();
    Ninja_Cat* c = cat(300);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->is_Invisible);
    c->attack();
    // No frame runs in between: attack() itself ends the stealth and has the enemy layer on by the
    // time it returns.
    EXPECT_FALSE(c->is_Invisible);
    EXPECT_TRUE(c->get_collision_layer_bit(L::ENEMY));
}

enum class Thaw { By_Hit, By_Warming };

TEST_F(NinjaCatTest, FreezingMidSwingSwitchesItsAreasOffAndAfterAThawItSwingsAgain) {
    for (Thaw thaw : {Thaw::By_Hit, Thaw::By_Warming}) {
        SCOPED_TRACE(thaw == Thaw::By_Hit ? "thawed by a hit" : "thawed by warming");
        TearDown();
        SetUp();
        // Here the tree is left running, because the cat must find the player and swing by itself,
        // both now and after the thaw.
        Ninja_Cat* c = cat(CAT_X, false);
        ASSERT_NE(c, nullptr);
        auto* heat = object_cast<Temperature_System>(c->Temperature_System);
        ASSERT_NE(heat, nullptr);
        // Its tree finds the player and swings at it.
        ASSERT_TRUE(run_until([c] { return shape_on(c, "Attack_Area"); }, 60 * 20));
        // Cools by exactly the distance to the minimum: from 20 with a minimum of -100 the drop
        // would be 120.
        c->reduce_temperature(heat->Current_Temperature - heat->Min_Temperature);
        ASSERT_TRUE(heat->is_Frozen);
        EXPECT_FALSE(c->in_Block_State);
        // The list of bodies to cut is emptied at once, so nothing from the broken swing is left
        // to be cut after the thaw.
        EXPECT_TRUE(c->Attack_Hurt_Body_List.empty());
        auto* tree = c->get_node_as<AnimationTree>("AnimationTree");
        EXPECT_FALSE(tree->is_active());
        // The flags clear within the freezing call, but the shapes are checked one frame later.
        // The 30 frames after that show that nothing turns the reach area back on while frozen.
        run_frames(1);
        EXPECT_FALSE(shape_on(c, "Attack_Area"));
        EXPECT_FALSE(shape_on(c, "Attack_Detect_Area"));
        run_frames(30);
        EXPECT_FALSE(shape_on(c, "Attack_Detect_Area"));
        // A hit of power 0 is enough to thaw. The other way warms the cat to half its maximum:
        // from -100 with a maximum of 100, that is 150 up to 50.
        if (thaw == Thaw::By_Hit) c->hurt(0, {1, 0}, 0, 0);
        else c->increase_temperature(heat->Max_Temperature / 2 - heat->Current_Temperature);
        ASSERT_FALSE(heat->is_Frozen);
        // Earlier hits are dropped, so the wait below can end only on a cut made after the thaw.
        player_hits_.clear();
        ASSERT_TRUE(run_until([this] { return !player_hits_.empty(); }, 60 * 10));
        EXPECT_TRUE(shape_on(c, "Attack_Detect_Area"));
    }
}

TEST_F(NinjaCatTest, ADeadCatsAreasStayOff) {
    Ninja_Cat* c = cat();
    ASSERT_NE(c, nullptr);
    c->in_Attacking = true;
    c->attack();
    // Death comes while the blade is on but still in its block window, before it can cut, so the
    // player must end up with no hits.
    ASSERT_TRUE(run_until([c] { return shape_on(c, "Attack_Area"); }, 20));
    c->Dead();
    for (int i = 0; i < 5; ++i) {
        run_frames(1);
        // Once the cat is queued for deletion a further frame may free it, so it must not be
        // touched again.
        if (c->is_queued_for_deletion()) break;
        EXPECT_FALSE(shape_on(c, "Attack_Area"));
        EXPECT_FALSE(shape_on(c, "Attack_Detect_Area"));
    }
    EXPECT_TRUE(player_hits_.empty());
}

TEST_F(NinjaCatTest, ItsDefaultAimIsJustAheadAtItsMiddleAndATrampleDazesItForASecond) {
    Ninja_Cat* c = cat(300);
    ASSERT_NE(c, nullptr);
    for (int dir : {1, -1}) {
        c->Direction = dir;
        c->aim_default();
        const Vector2 at = c->get_global_position();
        // For a cat at x 300 facing -1 the aim is x 200, raised by half the body's height from the
        // cat's position.
        EXPECT_EQ(c->Aim, Vector2(at.x + 100 * dir, at.y - Character_Enemy::BODY_SIZE.y / 2));
    }
    std::vector<double> dazes;
    c->signal_get_dizzy.connect([&](double t) { dazes.push_back(t); });
    c->trampled(player_);
    ASSERT_EQ(dazes.size(), 1u);
    EXPECT_DOUBLE_EQ(dazes[0], 1);
}

TEST_F(NinjaCatTest, ARelayedSparkMustBeFiniteAndNearTheCat) {
    Ninja_Cat* c = cat(300);
    ASSERT_NE(c, nullptr);
    int sparks = 0;
    c->signal_generate_sword_spark.connect([&](Vector2) { ++sparks; });
    const Vector2 at = c->get_global_position();
    c->generate_sword_spark(at + Vector2{Ninja_Cat::SPARK_REACH + 1, 0});
    // NaN compares false with everything, so a plain test for being too far would let it through;
    // it takes a check of its own.
    c->generate_sword_spark({std::nan(""), at.y});
    EXPECT_EQ(sparks, 0);
    // About 36 units away, this one is within reach and is passed on.
    c->generate_sword_spark(at + Vector2{20, -30});
    EXPECT_EQ(sparks, 1);
}

}  // namespace
}  // namespace ff::game::test
