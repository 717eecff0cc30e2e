// The hanging bell and the falling bell headless in the weapon room: a hit
// swings it and rings the alert once per alert animation, a shot chain drops
// one bell, and the falling bell hurts everyone, gives bricks only 5, lands
// with its shake and frees itself below the map.
#include "game/Building/Trap/Bell.h"

#include "engine/scene/AnimationPlayer.h"
#include "game/Building/Trap/Bell_Fall.h"
#include "game/Effects/ScreenShake.h"
#include "tests/game/Prop/Weapon/Bullet_Fixture.h"

namespace ff::game::test {
namespace {

class BellTest : public BulletRoomTest {
protected:
    void SetUp() override {
        BulletRoomTest::SetUp();
        // Comes after the base SetUp, which provides the room and the player used here.
        room_->get_node("Floor")->add_to_group("Environment");
        global().Player = player_->get_instance_id();
    }
    Bell* hang(Vector2 at) {
        auto* bell = SceneRegistry::get().instance_as<Bell>("Building/Trap/Bell");
        bell->set_position(at);
        room_->add_child(bell);
        return bell;
    }
    Bell_Fall* drop(Vector2 at) {
        auto* bell = SceneRegistry::get().instance_as<Bell_Fall>("Building/Trap/Bell_Fall");
        bell->set_position(at);
        room_->add_child(bell);
        return bell;
    }
    // Counts by type and not by name, among the room's direct children, which is also where drop()
    // puts its bells.
    int falling_bells() const {
        int n = 0;
        for (Node* child : room_->get_children()) n += dynamic_cast<Bell_Fall*>(child) != nullptr;
        return n;
    }
    static AnimationPlayer* player_of(Node* bell, const char* name) {
        return static_cast<AnimationPlayer*>(bell->get_node(name));
    }
};

TEST_F(BellTest, AHitSwingsItAndAlertsOncePerAlertAnimation) {
    Bell* bell = hang({300, 300});
    run_frames(1);
    AnimationPlayer* swing = player_of(bell, "AnimationPlayer");
    AnimationPlayer* alarm = player_of(bell, "Alert_AnimationPlayer");
    int alerts = 0;
    // Counts starts of the alert animation, so a hit that leaves a running alert alone adds
    // nothing.
    alarm->signal_animation_started.connect(bell, [&](const String&) { ++alerts; });
    bell->damage(1);
    // Either side is accepted; the test does not depend on which way the bell swings.
    EXPECT_TRUE(swing->get_current_animation() == "Shake_L" || swing->get_current_animation() == "Shake_R");
    EXPECT_EQ(alarm->get_current_animation(), "Alert");
    // Half a second later the alert is still playing. The second hit puts the swing back to
    // position 0 but must leave the alert count at 1.
    run_frames(30);
    bell->damage(1);
    EXPECT_NEAR(swing->get_current_animation_position(), 0, 1e-9);
    EXPECT_EQ(alerts, 1);
    // The full alert length is waited on top of the 30 frames already run, so the alert is over
    // and the third hit can start a new one.
    run_frames(int(Bell::ALERT_SECONDS * 60));
    bell->damage(1);
    EXPECT_EQ(alerts, 2);
}

TEST_F(BellTest, ShootingTheChainTwiceDropsOneBell) {
    Bell* bell = hang({300, 200});
    run_frames(2);
    // Both shots fly along y 220, 20 below the bell's own position. After which of them the chain
    // gives way is not checked, only that the two together leave exactly one falling bell.
    fire({100, 220});
    run_frames(20);
    fire({100, 220});
    run_frames(20);
    EXPECT_TRUE(bell->Chain_Has_Broken);
    EXPECT_FALSE(static_cast<CanvasItem*>(bell->get_node("Bell_Sprite"))->is_visible());
    EXPECT_EQ(falling_bells(), 1);
}

TEST_F(BellTest, TheFallingBellHurtsEveryoneGivesBricks5AndLandsWithItsShake) {
    auto* shake = dynamic_cast<ScreenShake*>(player_->get_node_or_null("Player_Camera/ScreenShake"));
    ASSERT_NE(shake, nullptr);
    // With the shake's own processing stopped, trauma keeps what the landings add and does not
    // change between the landing and the check.
    shake->set_process(false);
    Character_Enemy* rat = enemy("Rat", 400, GameData::Enemy, 10);
    const int player_health = player_->Current_Health;
    auto* brick = probe<Hit_Probe>("Brick", {-300, FLOOR_Y - 150}, {"Bricks"}, {32, 32});
    brick->set_collision_layer(Collision_Layers::bit(Collision_Layers::PROP));
    run_frames(2);
    // The bells fall at least 300 apart, each over its own target, so each target's damage comes
    // from one bell.
    Bell_Fall* on_rat = drop({400, 300});
    Bell_Fall* on_player = drop({0, 300});
    Bell_Fall* on_brick = drop({-300, 300});
    ASSERT_TRUE(run_until([&] { return on_rat->has_Landed && on_player->has_Landed && on_brick->has_Landed; }, 120));
    EXPECT_EQ(rat->Current_Health, 5);
    EXPECT_LT(player_->Current_Health, player_health);
    EXPECT_EQ(brick->damages, std::vector<int>{5});
    EXPECT_NEAR(shake->trauma, 1.0, 1e-9);  // three landings of 0.5, held at 1

    // Dropped far out to the side, this bell must free itself without landing. Starting from zero,
    // trauma would show any shake it caused.
    shake->trauma = 0;
    Bell_Fall* lost = drop({3000, 900});
    const ObjectId id = lost->get_instance_id();
    ASSERT_TRUE(run_until([&] { return object_cast<Node>(id) == nullptr; }, 60));
    EXPECT_NEAR(shake->trauma, 0, 1e-9);
    run_frames(1);
    // One landing alone must give exactly 0.5; the earlier sum was capped at 1 and could not show
    // the single amount.
    Bell_Fall* one = drop({600, 300});
    ASSERT_TRUE(run_until([&] { return one->has_Landed; }, 120));
    EXPECT_NEAR(shake->trauma, 0.5, 1e-9);
}

}  // namespace
}  // namespace ff::game::test
