// The squad chick's start-up, its preview, its loadout, skins, stealth and
// ladders.
#include "engine/render/Sprite.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "game/Character/AI/Character_AI/AI.h"
#include "game/Character/Character_Enemy.h"
#include "game/UI/Emoji_System.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Prop/Weapon/Gun_basic.h"
#include "game/Prop/Weapon/Gunshots_Alert_Area.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "tests/game/Character/Chick_Fixture.h"

#include <cmath>

namespace ff::game::test {

namespace L = Collision_Layers;

namespace {
// A chick whose Gun does not lead to a weapon system counts as having no gun, so callers need no
// null check of their own.
bool has_gun(const Character_Chick* chick) {
    const auto* weapons = object_cast<WeaponSystem>(chick->Gun);
    return weapons && weapons->has_Weapon;
}
}  // namespace

TEST_F(ChickTest, APreviewNeitherFallsNorThinksAndFacesRight) {
    Character_Chick* chick = add_chick("Preview", 300, [](Character_Chick* c) {
        c->is_Preview = true;
        // The preview hangs 200 px above the floor, so in 30 frames any gravity at all would show
        // in its y.
        c->set_position({300, FLOOR_Y - 200});
    });
    run_frames(30);
    EXPECT_DOUBLE_EQ(chick->get_global_position().y, FLOOR_Y - 200);
    EXPECT_FALSE(chick->AI->has_Initialized);
    EXPECT_FALSE(chick->AI->is_active());
    EXPECT_EQ(chick->Direction, 1);
    EXPECT_DOUBLE_EQ(chick->Aim.x, Character_Chick::PREVIEW_AIM_X);
    EXPECT_FALSE(has_gun(chick));
    EXPECT_FALSE(chick->get_collision_layer_bit(L::CHICK));
}

TEST_F(ChickTest, ThePistolComesAtStartUpOnlyWhenWantedAndNoGunIsHeld) {
    Character_Chick* armed = add_chick("Armed", 300);
    // Only this flag differs between the two chicks, so the missing pistol can be put down to it
    // alone.
    Character_Chick* bare = add_chick("Bare", 400, [](Character_Chick* c) { c->Has_Initial_Weapon = false; });
    run_frames(3);
    EXPECT_TRUE(has_gun(armed));
    EXPECT_FALSE(has_gun(bare));
    EXPECT_EQ(armed->Current_Health, 3);
    EXPECT_TRUE(armed->AI->is_active());
}

TEST_F(ChickTest, TheLoadoutFitsItsGunAndSkipsWhatIsNotAPropIndex) {
    Character_Chick* chick = add_chick("Loadout", 300, [](Character_Chick* c) { c->Has_Initial_Weapon = false; });
    run_frames(1);
    Dictionary record;
    record.set("Weapon", "W1");
    // Two bad entries surround a good one: a number where a text is expected, and X9, which names
    // no prop. Both must be logged and skipped without stopping the rest of the loadout.
    record.set("BackPack_01", Variant(int64_t(7)));
    record.set("BackPack_02", "L1");
    record.set("BackPack_03", "X9");
    chick->set_equipment(record);
    run_frames(3);
    ASSERT_TRUE(has_gun(chick));
    const Gun_basic* gun = object_cast<WeaponSystem>(chick->Gun)->Gun;
    EXPECT_NE(gun->get_name().find("SMG"), std::string::npos);
    EXPECT_EQ(gun->Warhead_Type, "Fire_Warhead");
    EXPECT_TRUE(log().contains("BackPack_01"));
    EXPECT_TRUE(log().contains("X9"));
    // An empty record is a valid loadout of nothing, so it takes the gun away instead of leaving
    // the old one.
    chick->set_equipment(Dictionary());
    run_frames(2);
    EXPECT_FALSE(has_gun(chick));
}

// The skin number is one less than the picture's: 1 gives Body_2 and 2 gives Body_3. A number
// without a picture, like 5, or a value that is not a number leaves the chick on Body_1.
TEST_F(ChickTest, SkinsOneAndTwoChangeThePictureAndOthersKeepIt) {
    const struct {
        Variant skin;
        const char* picture;
    } rows[] = {
        {Variant(int64_t(1)), "Picture/Character/Chick/Chick_Animation_Body_2.png"},
        {Variant(int64_t(2)), "Picture/Character/Chick/Chick_Animation_Body_3.png"},
        {Variant(int64_t(5)), "Picture/Character/Chick/Chick_Animation_Body_1.png"},
        {Variant("one"), "Picture/Character/Chick/Chick_Animation_Body_1.png"},
    };
    double x = 300;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.picture);
        Character_Chick* chick = add_chick("Skin", x += 50);
        run_frames(1);
        chick->set_skin(row.skin);
        run_frames(2);
        EXPECT_EQ(chick->get_node_as<Sprite>("Body/BodySprite")->get_texture_path(), String(row.picture));
    }
}

TEST_F(ChickTest, SmokeHidesTheChickUntilTheLastSmokeLeavesThenTheExposureRuns) {
    Character_Chick* chick = settled_chick("Hidden", 300);
    // The group name marks the area as smoke, and its box covers the chick's place. Two of them
    // overlap the chick at once, so the test can tell a count of smokes from a simple flag.
    auto smoke = [&](const char* name) {
        auto* area = room_->add_new<Area>(name);
        area->add_to_group("Smoke_Area");
        area->set_collision_layer(1u << 20);
        area->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle({100, 100}));
        area->set_global_position({300, FLOOR_Y - 20});
        return area;
    };
    Area* first = smoke("Smoke1");
    Area* second = smoke("Smoke2");
    run_frames(3);
    ASSERT_TRUE(chick->is_Invisible);
    EXPECT_NEAR(chick->Body_Sprite->get_modulate().a, 150 / 255.0, 1e-6);
    // Hidden, the chick trades its usual layer for the hidden one and stops colliding with
    // enemies. All three bits must go back when the smoke is gone, as checked further down.
    EXPECT_FALSE(chick->get_collision_layer_bit(L::CHICK));
    EXPECT_TRUE(chick->get_collision_layer_bit(L::HIDDEN_CHICK));
    EXPECT_FALSE(chick->get_collision_mask_bit(L::ENEMY));
    // The smoke is moved away rather than deleted, so the chick gets an ordinary leave. With the
    // second one still over it, it must stay hidden.
    first->set_global_position({3000, 0});
    run_frames(3);
    EXPECT_TRUE(chick->is_Invisible);
    second->set_global_position({3000, 0});
    run_frames(3);
    EXPECT_FALSE(chick->is_Invisible);
    EXPECT_TRUE(chick->in_Exposure_Time);
    EXPECT_TRUE(chick->get_collision_layer_bit(L::CHICK));
    EXPECT_FALSE(chick->get_collision_layer_bit(L::HIDDEN_CHICK));
    EXPECT_TRUE(chick->get_collision_mask_bit(L::ENEMY));
    EXPECT_DOUBLE_EQ(chick->Body_Sprite->get_modulate().a, 1);
    // Seconds become frames at 60 a second, rounded up, with two to spare: a time of 1.5 s would
    // give 90 + 2 = 92 frames.
    run_frames(int(std::ceil(chick->Invisible_Show_Time * 60)) + 2);
    EXPECT_FALSE(chick->in_Exposure_Time);
}

TEST_F(ChickTest, ClimbingTurnsTheLadderTopBitOff) {
    Character_Chick* chick = settled_chick("Climber", 300);
    Node* ladder = room_->add_new<Node2D>("Ladder");
    chick->ladder_in(ladder);
    EXPECT_TRUE(chick->is_Climbing_Ladder);
    // With this bit off, the top of the ladder no longer stops the climber. ladder_out() has to
    // set it again, or the chick would drop through ladder tops from then on.
    EXPECT_FALSE(chick->get_collision_mask_bit(L::LADDER_TOP));
    EXPECT_EQ(chick->Current_Ladder, ladder->get_instance_id());
    chick->ladder_out(ladder);
    EXPECT_FALSE(chick->is_Climbing_Ladder);
    EXPECT_TRUE(chick->get_collision_mask_bit(L::LADDER_TOP));
    EXPECT_TRUE(chick->Current_Ladder.is_null());
}

}  // namespace ff::game::test

namespace ff::game::test {

// Seen, the enemy first raises a question mark for the discovery delay
// (60 ticks a second of Discover_time), then the alert, and the gun fires.
TEST_F(ChickTest, AnEnemyInSightIsQuestionedThenEngagedAndShotAt) {
    // A delay of 0.1 s makes 0.1 * 60 = 6 ticks, long enough to catch the question mark and short
    // enough for a quick test.
    Character_Chick* chick = add_chick("Watcher", 300, [](Character_Chick* c) { c->Discover_time = 0.1; });
    auto* enemy = Character_Enemy::build_into(new Character_Enemy(), "Rat");
    enemy->set_position({500, FLOOR_Y});
    room_->add_child(enemy);
    run_until([chick] { return chick->on_Floor; }, 60);
    chick->Aim = chick->get_global_position() + Vector2(1000, 0);
    ASSERT_TRUE(run_until([chick] { return chick->Emoji->Current_Emoji == "Question"; }, 30));
    EXPECT_TRUE(chick->in_Alert);
    EXPECT_FALSE(chick->in_Attacking);
    int shots = 0;
    // Connected before the attack begins, so that the first shot is counted too.
    object_cast<WeaponSystem>(chick->Gun)->signal_shoot.connect([&](Vector2, Vector2, double) { ++shots; });
    // Six ticks at three frames each make 18 frames, and six more are allowed as slack.
    ASSERT_TRUE(run_until([chick] { return chick->in_Attacking; }, 3 * 6 + 6));
    EXPECT_EQ(chick->Emoji->Current_Emoji, "Alert");
    EXPECT_GT(chick->Aim.x, chick->get_global_position().x);
    run_frames(30);
    EXPECT_GT(shots, 0);
}

}  // namespace ff::game::test

namespace ff::game::test {

// A chick hears only while patrolling or hanging from a parachute, and never
// its own gun.
TEST_F(ChickTest, AShotHeardUnderAParachuteTurnsTheAimToIt) {
    Character_Chick* chick = settled_chick("Listener", 300);
    // Well above the floor, so the canopy's ray finds no ground yet.
    chick->set_global_position({300, FLOOR_Y - 150});
    chick->set_parachute();
    auto* shot = Gunshots_Alert_Area::build();
    // The shot lies 100 px to the left of the listener, so the aim must land on x 200 and the
    // chick must turn to -1.
    shot->set_position({200, FLOOR_Y - 20});
    room_->add_child(shot);
    shot->warning();
    ASSERT_TRUE(run_until([chick] { return chick->Aim.x == 200; }, 10));
    EXPECT_EQ(chick->Direction, -1);
}

}  // namespace ff::game::test

namespace ff::game::test {

TEST_F(ChickTest, TheLeadingFootFindsTheEdgeOfTheFloor) {
    // At x 1990 the chick stands close to the floor's right end. Facing right, its leading foot is
    // past the edge; facing left, the same chick at the same place has floor under it.
    Character_Chick* chick = still_chick("Edge", 1990);
    chick->Aim = {3000, FLOOR_Y};
    run_frames(2);
    EXPECT_TRUE(chick->is_on_Cliff);
    chick->Aim = {0, FLOOR_Y};
    run_frames(2);
    EXPECT_FALSE(chick->is_on_Cliff);
}

TEST_F(ChickTest, AlliesInTheBodyAreaAreCountedAndNeverBelowNothing) {
    Character_Chick* a = still_chick("A", 400);
    Character_Chick* b = still_chick("B", 410);
    run_frames(2);
    EXPECT_EQ(a->Overlaps_Number, 1);
    EXPECT_EQ(b->Overlaps_Number, 1);
    // The chicks are parted by 290 px, so each count must fall back to exactly 0, not below it.
    b->set_global_position({700, FLOOR_Y});
    run_frames(3);
    EXPECT_EQ(a->Overlaps_Number, 0);
    EXPECT_EQ(b->Overlaps_Number, 0);
}

}  // namespace ff::game::test

namespace ff::game::test {

// 60 ticks a second of each stun, at most 180 (9 s at 20 ticks a second).
TEST_F(ChickTest, StunsAddUpToNineSecondsAtMostAndHitsShortenThem) {
    Character_Chick* chick = settled_chick("Dazed", 300);
    // Each 2 s stun is worth 120 ticks, so three would make 360; the cap holds the sum at 180.
    for (int i = 0; i < 3; ++i) chick->get_dizzy(2);
    EXPECT_DOUBLE_EQ(chick->Dizzy_Time_Left, 180);
    EXPECT_TRUE(chick->in_Special_Status);
    // Even a hit of power 0 takes HIT_TICKS off the stun, so the shortening does not depend on
    // damage.
    chick->hurt(0, {-1, 0}, 0, 0);
    EXPECT_DOUBLE_EQ(chick->Dizzy_Time_Left, 180 - Character_Chick::HIT_TICKS);
    // The bound is 131 ticks at three frames each plus six spare, 399 frames in all.
    EXPECT_TRUE(run_until([chick] { return !chick->in_Dizzy; }, 3 * 131 + 6));
    EXPECT_FALSE(chick->in_Special_Status);
}

}  // namespace ff::game::test
