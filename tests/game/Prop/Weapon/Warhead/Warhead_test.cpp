// The attachment on real guns: the flashlight lights only while its gun is
// in hand and never on a pick-up gun, and a type no gun knows is logged and
// leaves the gun as it was.
#include "engine/physics/CollisionShape.h"
#include "engine/render/Light2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneTree.h"
#include "game/Prop/Weapon/Gun_basic.h"
#include "game/Prop/Weapon/Warhead/Warhead.h"
#include "tests/game/Prop/Weapon/Weapon_Fixture.h"

namespace ff::game::test {
namespace {

class WarheadTest : public WeaponTest {
protected:
    static Light2D* light_of(Node* warhead) { return dynamic_cast<Light2D*>(warhead->get_node("Light2D")); }
    static Warhead* attachment_of(Gun_basic* gun) { return dynamic_cast<Warhead*>(gun->get_node("Warhead")); }
    // The state of the detection cone is that of its collision shape: the cone counts as on while
    // the shape is not disabled.
    static bool cone_on(Node* warhead) {
        return !dynamic_cast<CollisionShape*>(warhead->get_node("Invisible_Detect_Area/CollisionShape2D"))->is_disabled();
    }
};

TEST_F(WarheadTest, AFlashlightOnTheGunInHandLightsAndASlotSwitchTurnsItOffAndBackOn) {
    Gun_basic* lit = arm("W0", 1);
    arm("W1", 2);
    // Puts slot 1 in hand explicitly, since two guns were armed and the flashlight has to go on
    // the one being held.
    guns_->real_switch_weapon(1);
    run_frames(1);
    lit->change_bullet_type("Flashlight", 60);
    run_frames(1);
    Warhead* attachment = attachment_of(lit);
    Light2D* light = light_of(attachment);
    EXPECT_TRUE(light->is_enabled());
    EXPECT_TRUE(light->is_visible_in_tree());
    EXPECT_DOUBLE_EQ(light->get_energy(), Warhead::FULL_ENERGY);
    EXPECT_TRUE(cone_on(attachment));
    guns_->real_switch_weapon(2);
    run_frames(1);
    EXPECT_FALSE(light->is_enabled());
    // Light and cone must change together, so both are checked after each switch.
    EXPECT_FALSE(cone_on(attachment));
    guns_->real_switch_weapon(1);
    run_frames(1);
    EXPECT_TRUE(light->is_enabled());
    EXPECT_TRUE(cone_on(attachment));
    EXPECT_TRUE(log().contains("手电筒开启"));
    EXPECT_TRUE(log().contains("手电筒关闭"));
}

TEST_F(WarheadTest, AFlashlightFittedToAGunNotInHandWaitsForItToShow) {
    arm("W0", 1);
    Gun_basic* away = arm("W1", 2);
    guns_->real_switch_weapon(1);
    run_frames(1);
    // Fitted while slot 1 is in hand, so W1 is hidden at this moment. The light has to stay off
    // now and come on at the later switch, without being fitted again.
    away->change_bullet_type("Flashlight", 60);
    run_frames(1);
    EXPECT_FALSE(light_of(attachment_of(away))->is_enabled());
    EXPECT_FALSE(cone_on(attachment_of(away)));
    guns_->real_switch_weapon(2);
    run_frames(1);
    EXPECT_TRUE(light_of(attachment_of(away))->is_enabled());
}

TEST_F(WarheadTest, AWornFlashlightIsDimmer) {
    Gun_basic* gun = arm("W0", 1);
    run_frames(1);
    // Uses the threshold itself, which shows that the limit is inclusive: a flashlight at exactly
    // DIM_WARHEAD_HP is already dim.
    gun->change_bullet_type("Flashlight", Warhead::DIM_WARHEAD_HP);
    EXPECT_DOUBLE_EQ(light_of(attachment_of(gun))->get_energy(), Warhead::DIM_ENERGY);
}

TEST_F(WarheadTest, AFlashlightOnAPickUpGunStaysOff) {
    auto* attachment = room_->add_new<Warhead>("Warhead");
    // Set before the first frame and before the type is chosen, so the attachment knows it is on a
    // pick-up gun in every step that could light it.
    attachment->Is_Pick_Weapon = true;
    run_frames(1);
    attachment->set_warhead("Flashlight");
    // Hiding and showing again is the change that lights a flashlight on a gun in hand. Here it
    // must have no effect.
    attachment->hide();
    attachment->show();
    run_frames(1);
    // Confirms that the attachment is visible, so the light being off cannot be put down to a
    // hidden node.
    EXPECT_TRUE(attachment->is_visible_in_tree());
    EXPECT_FALSE(light_of(attachment)->is_enabled());
    EXPECT_FALSE(cone_on(attachment));
}

TEST_F(WarheadTest, AnUnknownTypeIsLoggedShowsNothingAndKeepsThePlainBullets) {
    Gun_basic* gun = arm("W0", 1);
    run_frames(1);
    gun->change_bullet_type("Laser_Warhead", 60);
    EXPECT_TRUE(log().contains("未知弹头类型 Laser_Warhead"));
    EXPECT_FALSE(attachment_of(gun)->is_visible());
    EXPECT_EQ(attachment_of(gun)->Current_Warhead, "Original");
    EXPECT_EQ(gun->Warhead_Type, "Original");
    // The refused type must leave the bullet path alone too, or the gun would fire something other
    // than its plain bullets.
    EXPECT_EQ(gun->Bullet_Path, gun->Original_Bullet_Path);
}

TEST_F(WarheadTest, ASilencerMovesTheMuzzleToItsEndAndTheBulletWarheadsShowTheirPicture) {
    Gun_basic* gun = arm("W0", 1);
    run_frames(1);
    gun->change_bullet_type("Silencer", 60);
    auto* muzzle = dynamic_cast<Node2D*>(attachment_of(gun)->get_node("Fire_Position"));
    EXPECT_DOUBLE_EQ(muzzle->get_position().x, Warhead::SILENCER_MUZZLE_X);
    // Changes the same attachment from one type straight to another, so the picture and bullet
    // path must be those of the new type.
    gun->change_bullet_type("Ice_Warhead", 60);
    auto* picture = dynamic_cast<Sprite*>(attachment_of(gun)->get_node("Warhead_Sprite"));
    EXPECT_EQ(picture->get_texture_path(), "Picture/Weapon/Warhead/冰冻弹头.png");
    EXPECT_DOUBLE_EQ(picture->get_scale().x, 0.5);
    EXPECT_EQ(gun->Bullet_Path, "Prop/Weapon/Warhead/Ice_Bullet");
}

}  // namespace
}  // namespace ff::game::test
