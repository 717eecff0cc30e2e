// The hard-landing blast on a real enemy's scene: its threshold, the camps
// it spares, its power, a target that stood still, the trample bounce and
// the hold on the lander.
#include "engine/scene/Timer.h"
#include "game/Character/Character_Enemy.h"
#include "game/Effects/Character_Land_Explode/Character_Land_Explode.h"
#include "tests/game/Effects/Explosion_Fixture.h"

namespace ff::game::test {

// Drops a real enemy among recorders and reads back the calls its landing blast makes on them.
// SetUp builds the lander and one target, runs frames, then picks up the blast node that the
// lander carries. A test adds further recorders, runs two frames with them in place, and triggers
// the blast through land_at() or trample_jump().
FF_IMPLEMENT_CLASS(Soil_Recorder)

class LandExplodeTest : public ExplosionTest {
protected:
    static constexpr double X = 2000;

    void SetUp() override {
        ExplosionTest::SetUp();
        lander_ = Character_Enemy::build_into(new Character_Enemy(), "Lander");
        lander_->Has_Weapon_System = false;
        lander_->set_position({X, FLOOR_Y});
        room_->add_child(lander_);
        target_ = recorder<Hit_Recorder>("Target", {X + 40, FLOOR_Y - 10}, {"Character"});
        // A recorder starts in the Enemy camp, which the lander spares, so the target has to
        // change sides to be hit.
        target_->Camp = GameData::Ally;
        run_frames(3);
        blast_ = dynamic_cast<Character_Land_Explode*>(lander_->get_node_or_null("Character_Land_Explode"));
        ASSERT_NE(blast_, nullptr);
    }
    void land_at(double speed) {
        lander_->Falling_Speed = speed;
        lander_->land();
        run_frames(1);
    }

    Character_Enemy* lander_ = nullptr;
    Hit_Recorder* target_ = nullptr;
    Character_Land_Explode* blast_ = nullptr;
};

TEST_F(LandExplodeTest, ALandingAtTheHardLandingSpeedFiresAndOneJustBelowDoesNot) {
    int blasts = 0;
    blast_->signal_land_explode.connect(blast_, [&blasts] { ++blasts; });
    // 799.9 and 800 bracket the threshold and show that 800 itself counts.
    land_at(799.9);
    EXPECT_TRUE(target_->calls.empty());
    EXPECT_EQ(blasts, 0);
    land_at(800);
    EXPECT_EQ(blasts, 1);
    ASSERT_EQ(target_->methods(), (std::vector<String>{"hurt", "get_dizzy"}));
    EXPECT_EQ(target_->calls[0].args[1].as_vector2(), Vector2(1.2, -1)) << "to the right, and up";
    EXPECT_DOUBLE_EQ(target_->calls[0].args[3].as_float(), 10);
    EXPECT_DOUBLE_EQ(target_->calls[1].args[0].as_float(), 2);
}

TEST_F(LandExplodeTest, ACharacterOfTheLandersCampIsNeverCollected) {
    // Kin stands as far to the left as the target does to the right, so camp is what separates the
    // two.
    auto* kin = recorder<Hit_Recorder>("Kin", {X - 40, FLOOR_Y - 10}, {"Character"});
    ASSERT_EQ(kin->Camp, GameData::Enemy);
    run_frames(2);
    land_at(900);
    EXPECT_TRUE(kin->calls.empty());
    EXPECT_FALSE(target_->calls.empty()) << "another camp beside it is hit";
}

TEST_F(LandExplodeTest, PowerFixAddsToTheHitsButNotToTheDigging) {
    lander_->Power_Fix = 1;
    auto* brick = recorder<Hit_Recorder>("Brick", {X - 30, FLOOR_Y - 10}, {"Bricks"});
    auto* soil = recorder<Soil_Recorder>("Soil", {X, FLOOR_Y - 5}, {"Destructible_Tilemap"});
    run_frames(2);
    land_at(900);
    ASSERT_FALSE(target_->calls.empty());
    // The base power 1 plus Power_Fix 1 gives 2, while the soil below is still dug with 1.
    EXPECT_EQ(target_->calls[0].args[0].as_int(), 2);
    ASSERT_EQ(brick->methods(), std::vector<String>{"damage"});
    EXPECT_EQ(brick->calls[0].args[0].as_int(), 2);
    ASSERT_EQ(soil->digs.size(), 1u);
    EXPECT_EQ(soil->digs[0][1].as_int(), 1);
    EXPECT_EQ(soil->digs[0][2].as_int(), 60);
}

TEST_F(LandExplodeTest, ATargetThatStayedInTheAreaIsMissedByTheNextLanding) {
    land_at(900);
    land_at(900);
    // Two landings leave a single pair of calls, so the second added none.
    EXPECT_EQ(target_->methods(), (std::vector<String>{"hurt", "get_dizzy"}));
    // Once it has left and come back it is hit again.
    target_->set_position({X + 4000, FLOOR_Y - 10});
    // These frames let the blast's area notice the exit before the target is put back.
    run_frames(2);
    target_->set_position({X + 40, FLOOR_Y - 10});
    run_frames(2);
    land_at(900);
    EXPECT_EQ(target_->calls.size(), 4u);
}

TEST_F(LandExplodeTest, ATrampleBounceAtSpeedFires) {
    lander_->Falling_Speed = 900;
    lander_->trample_jump();
    // No frame has run since trample_jump(), so the hits come within that call.
    EXPECT_EQ(target_->methods(), (std::vector<String>{"hurt", "get_dizzy"}));
    EXPECT_EQ(lander_->Falling_Speed, 0);
}

TEST_F(LandExplodeTest, TheLanderIsHeldUntilTheWaitTimerEnds) {
    land_at(900);
    EXPECT_TRUE(lander_->Lock_Move);
    EXPECT_EQ(lander_->Velocity, Vector2());
    auto* wait = dynamic_cast<Timer*>(blast_->get_node("Wait_Timer"));
    // The lock is checked when the timer stops, with 120 frames as the limit.
    ASSERT_TRUE(run_until([wait] { return wait->is_stopped(); }, 120));
    EXPECT_FALSE(lander_->Lock_Move);
}

}  // namespace ff::game::test
