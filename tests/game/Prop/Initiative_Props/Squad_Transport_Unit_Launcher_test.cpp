/*
 * Drives the transport prop from the hand: aim at a spot, hold, release, and the squad is either
 * moved there or a notice tells why not. SetUp loads field 1 with a single use and equips it;
 * transport_to then performs one whole use, with an optional look at the moment of release.
 * Results are read from the notices, the squad's size and the field's uses, which stay at one in
 * the successful case too.
 */
#include "game/Prop/Initiative_Props/Squad_Transport_Unit_Launcher.h"
#include "tests/game/Character/Hand_Fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ff::game::test {
namespace {

class TransportTest : public HandTest {
protected:
    void SetUp() override {
        HandTest::SetUp();
        SceneRegistry::get().restore(saved_);
        backpack()->field(1)->set_prop("L9", "Squad_Transport_Unit", 1);
        h_ = hand(player_);
        h_->equip_prop(1, "Prop/Initiative_Props/Squad_Transport_Unit/Squad_Transport_Unit");
    }
    // Aims at `at` as a stick does, holds for a few frames and releases;
    // `at_release` looks before the use finishes.
    void transport_to(Vector2 at, const std::function<void()>& at_release = {}) {
        player_->Mouse_Aim = false;
        const Vector2 gun = player_->get_node_or_null("GunPosition")
                                ? dynamic_cast<Node2D*>(player_->get_node_or_null("GunPosition"))->get_global_position()
                                : player_->get_global_position();
        // Left unnormalised, because the length carries the distance: a spot AIM_DISTANCE away
        // gives length 1, one half as far gives 0.5.
        player_->Controller_Aim = (at - gun) / Character_Player_Control::AIM_DISTANCE;
        // An earlier use may still be running or cooling down, and this press must start a new
        // one.
        run_until([this] { return h_->is_Available && !h_->in_Cooldown; }, 60);
        h_->use_prop();
        run_frames(4);
        h_->cancel_use();
        if (at_release) at_release();
        run_until([this] { return h_->is_Available; }, 120);
    }
    Prop_Use_System* h_ = nullptr;
};

TEST_F(TransportTest, AnEmptySquadOrABlockedSpotMovesNothingAndSpendsNothing) {
    ASSERT_NE(object_cast<Squad_Transport_Unit_Launcher>(h_->Current_Prop_Effect), nullptr);
    transport_to({400, FLOOR_Y - 1});
    EXPECT_EQ(notices_of("K_Empty_Team"), 1);

    Character_Chick* chick = settled_chick("Chick", 120);
    join(chick);
    // Centred at x = 400 and 80 wide, the wall covers 360 to 440 and rises 200 from the floor, so
    // the spot 20 above the floor lies inside it.
    add_block("Wall", {400, FLOOR_Y - 100}, {80, 200});
    run_frames(1);
    transport_to({400, FLOOR_Y - 20});
    EXPECT_EQ(notices_of("K_Location_Unavailable"), 1);
    EXPECT_EQ(squad().size(), 1u);
    EXPECT_EQ(backpack()->field(1)->Prop_HP, 1);
}

TEST_F(TransportTest, ASuccessfulTransportEmptiesTheSquadAroundTheMarker) {
    Character_Chick* a = settled_chick("A", 100);
    Character_Chick* b = settled_chick("B", -100);
    join(a);
    join(b);
    ASSERT_EQ(squad().size(), 2u);
    const Vector2 target{600, FLOOR_Y - 1};
    // Checked at the release itself, before further frames give the chicks time to walk off or
    // settle.
    transport_to(target, [&] {
        EXPECT_EQ(squad().size(), 0u);
        for (Character_Chick* c : {a, b}) {
            SCOPED_TRACE(c->get_name());
            // The chicks are spread sideways up to 40 px from the marker but share its height
            // exactly.
            EXPECT_LE(std::abs(c->get_global_position().x - target.x), 40);
            EXPECT_NEAR(c->get_global_position().y, target.y, 1e-6);
        }
    });
    EXPECT_EQ(backpack()->field(1)->Prop_HP, 1);
    EXPECT_FALSE(h_->is_Hand_Empty);
}

}  // namespace
}  // namespace ff::game::test
