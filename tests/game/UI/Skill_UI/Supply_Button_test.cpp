// Supply drops from the weapon shop's page: release mode, the charge per
// drop, the refusal for too little money, the crate's parachute down to the
// floor, and the two ways out of release mode.
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Shape2D.h"
#include "game/Character/Parachute_Basic.h"
#include "game/UI/Notification_UI/Notification_S_UI.h"
#include "game/UI/PlayerUI.h"
#include "game/UI/Skill_UI/Skill_Locator.h"
#include "tests/game/UI/Notice_Fixture.h"
#include "tests/game/UI/Skill_UI/Skill_Fixture.h"

namespace ff::game::test {
namespace {

// The ammunition box: price 50, so 60 with the delivery at a factor of 1.
constexpr const char* GOOD = "W6";

class SupplyTest : public SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        // The aim is set before release mode starts, so the locator searches over the floor at x =
        // 40 from the start.
        aim_at(40);
        button_ = release_with(GOOD);
        ASSERT_NE(button_, nullptr);
        locator_ = object_cast<Skill_Locator>(button_->Locator);
        ASSERT_NE(locator_, nullptr);
        // Every test begins with ground under the locator. Without this wait a drop could be made
        // before the ray's first hit and land over the origin.
        ASSERT_TRUE(run_until([this] { return !locator_->Collider.is_null(); }, 60));
    }
    std::vector<RigidBody*> crates() {
        std::vector<RigidBody*> out;
        // rfind with position 0 tests for a prefix, so crates with something appended to the name,
        // as when several are dropped, still count.
        for (RigidBody* b : pick_ups())
            if (b->get_name().rfind("Ammo_Box", 0) == 0) out.push_back(b);
        return out;
    }
    static Parachute_Basic* canopy_of(Node* goods) {
        // The parachute is read from the goods by property name and as an id, so this works for
        // any goods that have it. The cast gives null if the object is gone or of another type.
        return object_cast<Parachute_Basic>(goods->get("Parachute").as_object_id());
    }
    bool red_notice(const char* key) { return shows_notice(*player_->UI->Notification_S_UI, key, "Red"); }

    Supply_Button* button_ = nullptr;
    Skill_Locator* locator_ = nullptr;
};

TEST_F(SupplyTest, PressingEntersReleaseModeWithTheLocatorAndTheScreenAside) {
    EXPECT_EQ(button_->Price, 60);
    EXPECT_TRUE(pages()->is_Using_Skill);
    EXPECT_EQ(pages()->Skill_in_Use, button_->get_instance_id());
    EXPECT_TRUE(locator_->is_Active);
    // The device screen is hidden to clear the view, yet the pages stay the current UI. That is
    // how the escape key reaches release mode and not the closed screen.
    EXPECT_FALSE(device()->is_Showed);
    EXPECT_FALSE(player_->Lock_Camera);
    EXPECT_EQ(global().Current_UI, pages()->get_instance_id());
}

TEST_F(SupplyTest, MoneyOfExactlyThePriceBuysOneDropDownToNothing) {
    // This is the upper side of the price limit: 60 coins for a price of 60 are enough. The test
    // with one coin less covers the other side.
    data_->Money = button_->Price;
    int uses = 0;
    pages()->signal_use_skill.connect(pages(), [&uses] { ++uses; });
    pages()->use_skill();
    EXPECT_EQ(data_->Money, 0);
    EXPECT_EQ(crates().size(), 1u);
    EXPECT_EQ(uses, 1);
    // A drop does not end release mode, so the player can confirm again straight away.
    EXPECT_TRUE(pages()->is_Using_Skill);
    EXPECT_EQ(notices_.size(), 1u);
    EXPECT_EQ(notices_.back().key, "K_Goods_Delivered");
    EXPECT_EQ(notices_.back().color, "White");
}

TEST_F(SupplyTest, EachConfirmationDropsAndChargesAgain) {
    data_->Money = 1000;
    pages()->use_skill();
    // Both confirmations come within one frame, and each must charge and drop by itself: 1000 - 2
    // x 60 leaves 880.
    pages()->use_skill();
    EXPECT_EQ(data_->Money, 1000 - 2 * button_->Price);
    EXPECT_EQ(crates().size(), 2u);
}

TEST_F(SupplyTest, TooLittleMoneyShowsTheRedNoticeAndKeepsReleaseMode) {
    data_->Money = button_->Price - 1;
    pages()->use_skill();
    EXPECT_EQ(data_->Money, button_->Price - 1);
    EXPECT_TRUE(crates().empty());
    EXPECT_TRUE(red_notice("K_Not_Enough_Coins"));
    EXPECT_TRUE(pages()->is_Using_Skill);
    EXPECT_TRUE(locator_->is_Active);
}

TEST_F(SupplyTest, TheCrateSinksTwoPixelsAStepAndFallsFreeOnTouchingTheFloor) {
    data_->Money = 1000;
    pages()->use_skill();
    ASSERT_EQ(crates().size(), 1u);
    RigidBody* crate = crates()[0];
    EXPECT_NEAR(crate->get_global_position().x, locator_->Location.x, 1e-6);
    // The floor lies below the origin, so the drop height is the flat -1000.
    EXPECT_DOUBLE_EQ(crate->get_global_position().y, -1000);
    Parachute_Basic* parachute = canopy_of(crate);
    ASSERT_NE(parachute, nullptr);
    // One frame lets the parachute take hold of the crate. While it hangs there the body is
    // static, so its movement comes from the canopy and not from gravity.
    run_frames(1);
    EXPECT_EQ(crate->get_mode(), RigidBody::MODE_STATIC);
    // Measured after the first step, so the ten steps that follow are exactly 10 x 2 = 20 px.
    const double y = crate->get_global_position().y;
    run_frames(10);
    EXPECT_NEAR(crate->get_global_position().y, y + 20, 1e-6);
    // 1600 px at 2 px a step: the floor is met within the 800 steps.
    ASSERT_TRUE(run_until([parachute] { return parachute->Goods_has_release; }, 900));
    EXPECT_TRUE(log().contains("降落伞释放货物"));
    // The release changes the body's mode a step later, so the mode is read after one more frame.
    run_frames(1);
    EXPECT_EQ(crate->get_mode(), RigidBody::MODE_RIGID);
}

TEST_F(SupplyTest, AShotThroughTheCanopyDropsTheCrateAtOnce) {
    data_->Money = 1000;
    pages()->use_skill();
    ASSERT_EQ(crates().size(), 1u);
    RigidBody* crate = crates()[0];
    Parachute_Basic* parachute = canopy_of(crate);
    ASSERT_NE(parachute, nullptr);
    run_frames(2);
    ASSERT_FALSE(parachute->Goods_has_release);
    auto* bullet = room_->add_new<Area>("Bullet");
    bullet->add_to_group("Bullet");
    // The bullet sits on the attack layer and has an empty mask, so it notices nothing itself. The
    // canopy has to detect it, and the group name marks it as a bullet.
    bullet->set_collision_layer(Collision_Layers::bit(Collision_Layers::ATTACK));
    bullet->set_collision_mask(0);
    bullet->add_child(new CollisionShape(Shape2D::rectangle({8, 8})));
    bullet->set_global_position(parachute->get_node_as<Node2D>("Canopy_Area")->get_global_position());
    // Three frames are far too few to sink to the floor, so the release can only come from the
    // hit.
    ASSERT_TRUE(run_until([parachute] { return parachute->Goods_has_release; }, 3));
    run_frames(1);
    EXPECT_EQ(crate->get_mode(), RigidBody::MODE_RIGID);
    const double y = crate->get_global_position().y;
    // From rest gravity soon beats the canopy's 2 px a step.
    run_frames(30);
    // Under the canopy 30 steps would make exactly 60 px. Going further than that shows the crate
    // is no longer carried.
    EXPECT_GT(crate->get_global_position().y, y + 60) << "it falls as a free body";
}

TEST_F(SupplyTest, CancelEndsReleaseModeAndGivesTheDeviceScreenBack) {
    global().ESC_pressed();
    EXPECT_FALSE(pages()->is_Using_Skill);
    EXPECT_FALSE(locator_->is_Active);
    EXPECT_TRUE(device()->is_Showed);
    EXPECT_TRUE(player_->Lock_Camera);
    EXPECT_TRUE(global().in_UI);
    EXPECT_EQ(global().Current_UI, device()->get_instance_id());
    // With plenty of money at hand, a missing crate cannot be put down to the price.
    data_->Money = 1000;
    pages()->use_skill();
    EXPECT_TRUE(crates().empty()) << "no skill is in use";
}

TEST_F(SupplyTest, ClosingTheDeviceScreenInReleaseModeEndsItToo) {
    // This closes the device itself, where cancelling goes back to it. So the screen stays hidden,
    // no UI is left open and the camera lock is off.
    player_->action_backpack();
    EXPECT_FALSE(pages()->is_Using_Skill);
    EXPECT_FALSE(locator_->is_Active);
    EXPECT_FALSE(device()->is_Showed);
    EXPECT_FALSE(player_->DeviceUI_is_showed);
    EXPECT_FALSE(global().in_UI);
    EXPECT_FALSE(player_->Lock_Camera);
}

}  // namespace
}  // namespace ff::game::test
