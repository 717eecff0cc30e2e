/*
 * Raises the iron shield through the player's hand and checks what a hit costs, how the shield
 * breaks, where it may point and when it blocks. raised_shield fills backpack field 1, equips from
 * it and presses use, so each test starts with the press held and h_ set; cancel_use is the
 * release. A hit lowers two separate tallies, the bar by its power and the uses by one, and the
 * uses are mirrored in the backpack field. Raising and lowering take time, so frames must run
 * before the shield's area is looked at.
 */
#include "engine/physics/Area.h"
#include "engine/ui/ProgressBar.h"
#include "game/Prop/Initiative_Props/Shield_Launcher.h"
#include "tests/game/Character/Hand_Fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ff::game::test {
namespace {

class ShieldTest : public HandTest {
protected:
    void SetUp() override {
        HandTest::SetUp();
        SceneRegistry::get().restore(saved_);
    }
    // The player holds the iron shield with `uses` in its field.
    Shield_Launcher* raised_shield(int uses) {
        backpack()->field(1)->set_prop("W13", "Iron_Shield", uses);
        h_ = hand(player_);
        h_->equip_prop(1, "Prop/Initiative_Props/Shield/Iron_Shield_Weapon");
        auto* shield = object_cast<Shield_Launcher>(h_->Current_Prop_Effect);
        // Callers assert on this null, which means the hand did not end up holding a shield.
        if (!shield) return nullptr;
        run_frames(1);
        h_->use_prop();
        return shield;
    }
    Area* area(Shield_Launcher* s) const { return dynamic_cast<Area*>(s->get_node_or_null("Shield/Shield_Area")); }
    Prop_Use_System* h_ = nullptr;
};

TEST_F(ShieldTest, APowerThreeBulletTakesThreeOffTheBarAndOneUse) {
    Shield_Launcher* s = raised_shield(10);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->HP, 10);
    auto* bar = dynamic_cast<ProgressBar*>(s->get_node_or_null("HP_Bar"));
    s->damage(3);
    // The bar loses the power, 10 - 3 = 7, while the uses lose one per hit, 10 - 1 = 9.
    EXPECT_DOUBLE_EQ(bar->get_value(), 7);
    EXPECT_EQ(s->HP, 9);
    EXPECT_EQ(backpack()->field(1)->Prop_HP, 9);
}

TEST_F(ShieldTest, AtOneUseLeftTheNextHitBreaksAndLowersIt) {
    Shield_Launcher* s = raised_shield(1);
    ASSERT_NE(s, nullptr);
    s->damage(1);
    // The press is still held here, so the shield has to come down by itself.
    run_frames(20);
    EXPECT_FALSE(s->is_raised());
    h_->cancel_use();
    run_until([this] { return h_->is_Available; }, 120);
    EXPECT_TRUE(h_->is_Hand_Empty);
    EXPECT_FALSE(backpack()->field(1)->Status);
}

TEST_F(ShieldTest, HeldToTheLeftTheAngleNeverFallsBetweenTheTwoRanges) {
    player_->is_face_to_right = false;
    Shield_Launcher* s = raised_shield(10);
    ASSERT_NE(s, nullptr);
    // Set again because raised_shield has run a frame and pressed use since the first time.
    player_->is_face_to_right = false;
    // Two aims near level on the left, then one to the right and one almost straight down, which
    // lie outside the left-hand range.
    for (const Vector2 d : {Vector2(-300, -10), Vector2(-300, 10), Vector2(300, -40), Vector2(10, 300)}) {
        SCOPED_TRACE(testing::Message() << d.x << "," << d.y);
        player_->Mouse_Aim = false;
        player_->Controller_Aim = d.normalized();
        run_frames(1);
        const double deg = dynamic_cast<Node2D*>(s->get_node_or_null("Shield"))->get_rotation() * 180 / M_PI;
        // Both ranges cover the same directions, 60 degrees either side of straight left, written
        // with opposite signs: (-300, 10) lies at about 178 degrees and (-300, -10) at about -178.
        EXPECT_TRUE((deg >= 120 - 1e-9 && deg <= 240 + 1e-9) || (deg >= -240 - 1e-9 && deg <= -120 + 1e-9)) << deg;
    }
}

TEST_F(ShieldTest, MetalCountsOnlyWhileRaisedAndBlockingStartsAtActivateCollision) {
    // Read before the shield is raised, so the test holds whatever metal the player already
    // carries.
    const int metal = player_->Metal_Level;
    Shield_Launcher* s = raised_shield(10);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(player_->Metal_Level, metal + 1);
    run_frames(1);
    EXPECT_FALSE(area(s)->monitorable);  // the animation has not reached the key
    run_frames(10);
    EXPECT_TRUE(area(s)->monitorable);
    h_->cancel_use();
    run_until([this] { return h_->is_Available; }, 120);
    // The hand is free before the lowering is sure to have ended, hence the extra frames.
    run_frames(20);
    EXPECT_FALSE(area(s)->monitorable);
    EXPECT_EQ(player_->Metal_Level, metal);
    EXPECT_FALSE(player_->Direction_Lock);
}

}  // namespace
}  // namespace ff::game::test
