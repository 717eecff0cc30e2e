/*
 * Stabs with a dagger held by the player and checks who is hurt and what stops the blade. A stab
 * is use_prop, a short hold and cancel_use, followed by enough frames for the swing to end.
 * Characters of another camp are hit once each, and the holder's own camp is spared. An opposing
 * blade in its block window, or a raised opposing shield, sets is_Block and keeps the foe behind
 * it unhurt.
 */
#include "game/Prop/Initiative_Props/Knife_Light01.h"

#include "game/Prop/Initiative_Props/Shield_Launcher.h"
#include "tests/game/Character/Hand_Fixture.h"

#include <gtest/gtest.h>

namespace ff::game::test {
namespace {

// High enough that one stab should not kill, so the exact loss can be read from Current_Health.
constexpr int LIFE = 30;

class DaggerTest : public HandTest {
protected:
    void SetUp() override {
        HandTest::SetUp();
        SceneRegistry::get().restore(saved_);
        backpack()->field(1)->set_prop("W14", "Dagger", 1);
        h_ = hand(player_);
        h_->equip_prop(1, "Prop/Initiative_Props/Dagger01/Dagger");
        blade_ = object_cast<Knife_Light01>(h_->Current_Prop_Effect);
    }
    Character_Chick* target(const String& name, double x, int camp) {
        return add_chick(name, x, [camp](Character_Chick* c) {
            c->Camp = camp;
            // Both values are set, so the target starts at full health and LIFE is the figure to
            // subtract from.
            c->Health = c->Current_Health = LIFE;
        });
    }
    void stab() {
        // The hand refuses a new use while busy or cooling down, so this waits for it first, for
        // up to 60 frames.
        run_until([this] { return h_->is_Available && !h_->in_Cooldown; }, 60);
        h_->use_prop();
        run_frames(2);
        h_->cancel_use();
        run_frames(30);
    }
    Prop_Use_System* h_ = nullptr;
    Knife_Light01* blade_ = nullptr;
};

TEST_F(DaggerTest, OneStabHurtsEachCharacterOfAnotherCampOnceWithThePowerAndItsFix) {
    ASSERT_NE(blade_, nullptr);
    player_->Power_Fix = 2;
    Character_Chick* foe = target("Foe", 24, 1);
    // The mate stands at 20, nearer than the foe at 24, so it is its camp and not its distance
    // that spares it.
    Character_Chick* mate = target("Mate", 20, player_->Camp);
    std::vector<std::pair<int, int>> foe_hits;
    int mate_hits = 0;
    // Connected before the stab; each hit adds an entry, so a blade that hit twice in one swing
    // would show up as size 2.
    foe->signal_under_attack.connect([&](int power, Vector2, int type, double) { foe_hits.push_back({power, type}); });
    mate->signal_under_attack.connect([&](int, Vector2, int, double) { ++mate_hits; });
    run_frames(20);
    stab();
    ASSERT_EQ(foe_hits.size(), 1u);
    // The power is the blade's own, plus the holder's fix of 2, plus the fix of the one who is
    // hurt.
    EXPECT_EQ(foe_hits[0].first, blade_->Attack_Power + 2 + foe->Hurt_Fix);
    EXPECT_EQ(foe_hits[0].second, 3);
    EXPECT_EQ(foe->Current_Health, LIFE - foe_hits[0].first) << foe->Health;
    EXPECT_EQ(mate_hits, 0);
    EXPECT_FALSE(blade_->is_Block);
    // Stabbing spends nothing: the dagger keeps its single use.
    EXPECT_EQ(backpack()->field(1)->Prop_HP, 1);
}

TEST_F(DaggerTest, ABladeOfAnotherCampInTheBlockWindowParriesAndTheHolderTakesNoHarm) {
    ASSERT_NE(blade_, nullptr);
    Character_Chick* foe = target("Foe", 24, 1);
    auto* other = SceneRegistry::get().instance_as<Knife_Light01>("Prop/Initiative_Props/Dagger01/Knife_Light01");
    ASSERT_NE(other, nullptr);
    // The camp has to differ from the holder's, or the two blades would not oppose each other.
    other->Camp = 1;
    room_->add_child(other);
    other->set_global_position(blade_->get_global_position());
    // Opens the other blade's block window by hand, as nobody is swinging it.
    other->detect_block_begin();
    run_frames(20);
    const int life = player_->Current_Health;
    stab();
    EXPECT_TRUE(blade_->is_Block);
    // The foe stands where the first test's foe was hit, so its full health shows that the parry
    // stopped the stab.
    EXPECT_EQ(foe->Current_Health, LIFE);
    EXPECT_EQ(player_->Current_Health, life);
}

TEST_F(DaggerTest, ARaisedShieldOfAnotherCampLosesOneHitAndBlocks) {
    ASSERT_NE(blade_, nullptr);
    Character_Chick* foe = target("Foe", 24, 1);
    auto* shield = SceneRegistry::get().instance_as<Shield_Launcher>("Prop/Initiative_Props/Shield/Shield_Launcher");
    ASSERT_NE(shield, nullptr);
    room_->add_child(shield);
    shield->Camp = 1;
    shield->set_global_position(blade_->get_global_position());
    // The shield blocks only once its collision is on; merely placing it in the way is not enough.
    shield->activate_collision();
    run_frames(20);
    const int hp = shield->HP;
    stab();
    EXPECT_TRUE(blade_->is_Block);
    // The shield loses exactly one point whatever the blade's power is.
    EXPECT_EQ(shield->HP, hp - 1);
    EXPECT_EQ(foe->Current_Health, LIFE);
}

}  // namespace
}  // namespace ff::game::test
