// Parachutes offline: a chick under its canopy, the player's return and a
// supply crate; what lets each go and what the release gives back.
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "game/Character/Parachute_Character.h"
#include "game/Character/Parachute_Player.h"
#include "game/Prop/Pickable_Props/Ammo_Box.h"
#include "game/UI/Skill_UI/Supply_Skill01/Airdrop_Goods.h"
#include "tests/game/Character/Chick_Fixture.h"

namespace ff::game::test {
namespace {

// Drop height above the floor in pixels. Y grows downwards, so it is subtracted from FLOOR_Y.
constexpr double HIGH = 400;

class ParachuteTest : public ChickTest {
protected:
    // The chick is lifted to its height before it gets the parachute, so it starts its descent
    // from there.
    Character_Chick* drop_chick(double x, double height = HIGH) {
        Character_Chick* chick = add_chick("Chick", x);
        chick->set_position({x, FLOOR_Y - height});
        chick->set_parachute();
        return chick;
    }
    // Reads the property by name, so it works for a chick and a crate alike, though they share no
    // type here beyond Node.
    static Parachute_Basic* canopy_of(Node* goods) { return object_cast<Parachute_Basic>(goods->get("Parachute").as_object_id()); }
    // A bullet's stand-in over the canopy.
    void shoot_canopy(Parachute_Basic* parachute) {
        auto* bullet = room_->add_new<Area>("Bullet");
        bullet->add_to_group("Bullet");
        bullet->set_collision_layer(Collision_Layers::bit(Collision_Layers::ATTACK));
        // With an empty mask the bullet looks for nothing itself, so it is up to the canopy to
        // notice it by its layer and group.
        bullet->set_collision_mask(0);
        bullet->add_child(new CollisionShape(Shape2D::rectangle({8, 8})));
        bullet->set_global_position(dynamic_cast<Node2D*>(parachute->get_node("Canopy_Area"))->get_global_position());
    }
};

TEST_F(ParachuteTest, AChickShotOutOfTheAirFallsFreeAndCanThenJoin) {
    Character_Chick* chick = drop_chick(80);
    Parachute_Basic* parachute = canopy_of(chick);
    ASSERT_NE(parachute, nullptr);
    run_frames(10);
    EXPECT_TRUE(chick->in_Airdrop);
    // Under the canopy the speed is constant and equal to DESCENT_SPEED. After the release gravity
    // is back, so three frames later the chick must be falling faster than that.
    EXPECT_DOUBLE_EQ(chick->Velocity.y, Parachute_Character::DESCENT_SPEED);
    EXPECT_FALSE(chick->isFollow);

    shoot_canopy(parachute);
    ASSERT_TRUE(run_until([&] { return parachute->Goods_has_release; }, 3));
    EXPECT_FALSE(chick->in_Airdrop);
    EXPECT_DOUBLE_EQ(chick->Gravity, chick->Original_Gravity);
    run_frames(3);
    EXPECT_GT(chick->Velocity.y, Parachute_Character::DESCENT_SPEED);
    ASSERT_TRUE(run_until([&] { return chick->on_Floor; }, 120));
    // Moved onto the player once it has landed. Joining was ruled out in the air, and this shows
    // that the release makes it possible again.
    chick->set_global_position(player_->get_global_position());
    EXPECT_TRUE(run_until([&] { return chick->isFollow; }, 30));
}

TEST_F(ParachuteTest, OverAPitTheChickKeepsItsSpeedUntilTheRayMeetsGround) {
    Character_Chick* chick = drop_chick(5000, HIGH);
    Parachute_Basic* parachute = canopy_of(chick);
    run_frames(120);
    EXPECT_FALSE(parachute->Goods_has_release);
    EXPECT_DOUBLE_EQ(chick->Velocity.y, Parachute_Character::DESCENT_SPEED);
    // The ground is placed relative to wherever 120 frames of descent have taken the chick, so the
    // test does not depend on the distance covered.
    add_block("Pit_Floor", chick->get_global_position() + Vector2(0, 80), {200, 40});
    ASSERT_TRUE(run_until([&] { return parachute->Goods_has_release; }, 60));
    EXPECT_FALSE(chick->in_Airdrop);
}

TEST_F(ParachuteTest, GoodsFreedMidAirReleaseOnceAndTheCanopyGoes) {
    Character_Chick* chick = drop_chick(300);
    Parachute_Basic* parachute = canopy_of(chick);
    // The canopy is moved to the room first, as it would otherwise be freed together with its
    // parent, the chick. Its goods are then set again, so it still refers to a chick that is about
    // to go.
    chick->remove_child(parachute);
    room_->add_child(parachute);
    chick->queue_free();
    parachute->Goods = chick->get_instance_id();
    // Kept because the pointer must not be used once the canopy has freed itself. The id can still
    // be looked up and gives null then.
    const ObjectId id = parachute->get_instance_id();
    ASSERT_TRUE(run_until([&] { return parachute->Goods_has_release; }, 3));
    // A second release by hand. The log must still hold one message, so releasing twice has to do
    // nothing more.
    parachute->release_goods();
    EXPECT_EQ(log().count("降落伞释放货物"), 1);
    EXPECT_TRUE(run_until([&] { return object_from_id(id) == nullptr; }, 60));
}

TEST_F(ParachuteTest, ThePlayersParachuteGivesBackItsSpeedAndGravity) {
    auto* parachute = SceneRegistry::get().instance_as<Parachute_Player>("Character/Parachute_Player");
    ASSERT_NE(parachute, nullptr);
    player_->add_child(parachute);
    parachute->set_player(player_);
    EXPECT_TRUE(player_->in_Airdrop);
    EXPECT_DOUBLE_EQ(player_->MaxSpeed, Parachute_Player::HANGING_MAX_SPEED);
    EXPECT_DOUBLE_EQ(player_->Gravity, 0);
    parachute->release_goods();
    EXPECT_FALSE(player_->in_Airdrop);
    // The values to return to are the player's Original_ fields, so both have to match them after
    // the release.
    EXPECT_DOUBLE_EQ(player_->MaxSpeed, player_->Original_Max_Speed);
    EXPECT_DOUBLE_EQ(player_->Gravity, player_->Original_Gravity);
    EXPECT_EQ(log().count("降落伞释放玩家"), 1);
}

TEST_F(ParachuteTest, ACrateHangsStaticSinksTwoPixelsAStepAndFallsRigidOnRelease) {
    auto* crate = SceneRegistry::get().instance_as<Ammo_Box>("Prop/Ammo_Box01");
    crate->set_position({-300, FLOOR_Y - HIGH});
    room_->add_child(crate);
    crate->set_parachute();
    run_frames(1);
    EXPECT_EQ(crate->get_mode(), RigidBody::MODE_STATIC);
    // Measured after one frame, when the crate already hangs static. Ten steps of 2 pixels then
    // make exactly 20, within rounding.
    const double y = crate->get_global_position().y;
    run_frames(10);
    EXPECT_NEAR(crate->get_global_position().y, y + 20, 1e-6);
    canopy_of(crate)->release_goods();
    run_frames(1);
    EXPECT_EQ(crate->get_mode(), RigidBody::MODE_RIGID);
    run_frames(10);
    EXPECT_GT(crate->get_global_position().y, y + 20 + 2);
}

}  // namespace
}  // namespace ff::game::test
