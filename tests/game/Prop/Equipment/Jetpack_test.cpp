// The jetpack: the player's flight on its fuel, and the chick's and the
// enemy's own steering.
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/physics/CollisionShape.h"
#include "game/Character/Visual.h"
#include "game/Sound/Sound_Character.h"
#include "game/Prop/Equipment/Jetpack/Jetpack.h"
#include "tests/game/Prop/Equipment/Flight_Fixture.h"
#include "tests/game/Sound/Sound_Probe.h"

namespace ff::game::test {
namespace {

// Runs the jetpack frame by frame and checks its thrust, fuel, sound and the conditions that start
// and stop it. The player's tests wear it from backpack field 1 and call take_off, which leaves
// jump held, so the flight lasts until the test releases the action or something else shuts it
// down. Chicks and enemies get row "L4" through their NPC_Equip_Manager and are steered by
// vertical intent or by the target's position. Frame counts matter throughout, since take_off
// itself already runs one flying frame.
class JetpackTest : public FlightTest {
protected:
    Jetpack* wear_jetpack(int hp = 100) { return wear<Jetpack>("Prop/Equipment/Jetpack/Jetpack", "L4", 1, hp); }
    // In the air with no double jump left, jump pressed and held.
    void take_off() {
        lift();
        player_->Rest_Double_Jump_Num = 0;
        press("jump");
        run_frames(1);
    }
};

TEST_F(JetpackTest, TheFirstFlightRampsTheThrustAndALaterOneStartsAtFull) {
    Jetpack* jet = wear_jetpack();
    take_off();
    ASSERT_TRUE(jet->is_Launched);
    // The first reading belongs to the frame run inside take_off, and the loop adds five more.
    std::vector<double> thrust{jet->Speed};
    for (int i = 0; i < 5; ++i) {
        run_frames(1);
        thrust.push_back(jet->Speed);
    }
    // The thrust grows by 8 a frame and is capped: 40 + 8 would be 48, so the sixth value is 45.
    EXPECT_EQ(thrust, (std::vector<double>{8, 16, 24, 32, 40, 45}));
    release("jump");
    run_frames(1);
    EXPECT_FALSE(jet->is_Launched);
    // Shutting down keeps the thrust reached, which is why the second flight reads 45 after its
    // first frame and not 8.
    EXPECT_DOUBLE_EQ(jet->Speed, 45);
    run_frames(30);
    release("jump");
    take_off();
    ASSERT_TRUE(jet->is_Launched);
    EXPECT_DOUBLE_EQ(jet->Speed, 45);
}

TEST_F(JetpackTest, NoThrustWhileRisingFasterThanTheFlyingSpeed) {
    Jetpack* jet = wear_jetpack();
    take_off();
    run_frames(1);
    ASSERT_DOUBLE_EQ(jet->Speed, 16);
    player_->Velocity.y = -2000;
    run_frames(1);
    // The ramp pauses too: a frame with thrust would have brought 16 to 24.
    EXPECT_DOUBLE_EQ(jet->Speed, 16);
    EXPECT_LT(player_->Velocity.y, -jet->Max_Fly_Speed);
}

TEST_F(JetpackTest, ItShutsDownOnALadderAndAtNoChargesAndARechargeTurnsItWhite) {
    Jetpack* jet = wear_jetpack();
    auto* reveal = dynamic_cast<CollisionShape*>(jet->get_node("Invisible_Detect_Area/CollisionShape2D"));
    ASSERT_TRUE(jet->get_node("Invisible_Detect_Area")->is_in_group("Invisible_Detect_Area"));
    EXPECT_TRUE(reveal->is_disabled());
    take_off();
    ASSERT_TRUE(jet->is_Launched);
    // The detection shape follows the flight: enabled while launched, disabled again once the
    // jetpack stops.
    EXPECT_FALSE(reveal->is_disabled());
    // Jump is still held here, so the ladder alone has to end the flight.
    player_->is_Climbing_Ladder = true;
    run_frames(1);
    EXPECT_FALSE(jet->is_Launched);
    EXPECT_TRUE(reveal->is_disabled());
    player_->is_Climbing_Ladder = false;
    release("jump");
    run_frames(30);

    // The item and its field each hold a copy of the charge, and both are set so that they agree
    // before the last one burns.
    jet->Prop_HP = 1;
    field(1)->Prop_HP = 1;
    take_off();
    ASSERT_TRUE(jet->is_Launched);
    run_frames(31);
    EXPECT_EQ(jet->Prop_HP, 0);
    EXPECT_EQ(field(1)->Prop_HP, 0);
    EXPECT_FALSE(jet->is_Launched);
    EXPECT_EQ(tint(jet), Color(0.5, 0.5, 0.5, 1));
    field(1)->Prop_HP = 3;
    // update_HP brings the field's 3 charges into the item and clears the grey tint of an empty
    // pack.
    jet->update_HP();
    EXPECT_EQ(jet->Prop_HP, 3);
    EXPECT_EQ(tint(jet), Color(1, 1, 1, 1));
}

TEST_F(JetpackTest, APlayersFuelTickSpendsAFieldChargeAndAnAisNone) {
    Jetpack* jet = wear_jetpack(10);
    take_off();
    run_frames(30);
    // take_off's frame and these 30 make 31 flying frames, which cost one charge, taken from the
    // item and the field alike.
    EXPECT_EQ(jet->Prop_HP, 9);
    EXPECT_EQ(field(1)->Prop_HP, 9);

    Character_Chick* c = chick("Chick", 300);
    auto* ai_jet = static_cast<Jetpack*>(fit(c, {"L4"})[0]);
    ASSERT_TRUE(ai_jet->is_Chick);
    const int charges = ai_jet->Prop_HP;
    // Launching directly leaves the chick's steering out; the 61 frames that follow are about
    // twice what cost the player a charge.
    ai_jet->launch_real();
    run_frames(61);
    EXPECT_EQ(ai_jet->Prop_HP, charges);
}

TEST_F(JetpackTest, TakingItOffStopsTheOwnersSound) {
    Jetpack* jet = wear_jetpack();
    take_off();
    ASSERT_TRUE(jet->is_Launched);
    ASSERT_NE(player_->Audio_System, nullptr);
    const auto sounding = [this] {
        for (AudioStreamPlayer2D* p : player_->Audio_System->Effect_Audio_List)
            if (!playing(p).empty()) return true;
        return false;
    };
    // Without sound before the removal, the silence checked at the end would prove nothing.
    ASSERT_TRUE(sounding());
    // The id is taken first because the pointer can't be used once the removed jetpack is freed.
    const ObjectId id = jet->get_instance_id();
    jet->remove();
    run_frames(1);
    EXPECT_FALSE(is_instance_valid(id));
    EXPECT_FALSE(sounding());
}

// Offsets are how far below the jetpack the target stands; the owner moves
// a little in the step before its jetpack looks, so none lies on the edge.
TEST_F(JetpackTest, AnAttackingEnemyFliesWhileItsTargetIsWithinReachBelow) {
    struct Case {
        const char* name;
        double below;
        bool attacking;
        bool launched;
    };
    // The rows bracket the reach for each kind: between 170 and 200 below for "Enemy", between 10
    // and 40 for "Ninja_Cat".
    const Case cases[] = {
        {"Enemy", -200, true, true},    // above it
        {"Enemy", 170, true, true},     // within reach
        {"Enemy", 200, true, false},    // lower
        {"Enemy", -200, false, false},  // not attacking
        {"Ninja_Cat", 10, true, true},
        {"Ninja_Cat", 40, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.name << " " << k.below << " " << k.attacking);
        Character_Enemy* e = nullptr;
        auto* jet = airborne_enemy_with<Jetpack>(k.name, "L4", &e);
        e->in_Attacking = k.attacking;
        for (int i = 0; i < 3; ++i) {
            // The offset is measured from the jetpack, so the target has to be moved along with it
            // on each step.
            e->Visual->Target_Pos = jet->get_global_position() + Vector2(0, k.below);
            run_frames(1);
        }
        EXPECT_EQ(jet->is_Launched, k.launched);
        e->queue_free();
        run_frames(1);
    }
}

TEST_F(JetpackTest, AChickFliesWhileItsVerticalIntentIsUp) {
    Character_Chick* c = chick("Chick", 300);
    auto* jet = static_cast<Jetpack*>(fit(c, {"L4"})[0]);
    c->set_global_position({300, AIR_Y});
    c->jump();
    run_frames(1);
    c->jump();
    run_frames(1);
    EXPECT_TRUE(jet->is_Launched);
    // Taking the upward intent back is enough to stop the flight within a frame.
    c->stay_Vertical();
    run_frames(1);
    EXPECT_FALSE(jet->is_Launched);
}

}  // namespace
}  // namespace ff::game::test
