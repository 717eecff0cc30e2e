/*
 * Uses up props from the player's hand and touches blood bottles lying in the room, then checks
 * health, buffs and uses left. For held props the chain runs from a row of the game data through
 * backpack field 1 to the prop in the hand, where a long enough hold brings the effect and spends
 * a use. The life bottle's effect is also run on its own, to time each of its points.
 */
#include "game/Game_Data/Game_Data.h"
#include "game/Prop/Drug/Blood_Bottle.h"
#include "game/Prop/Drug/Cigar.h"
#include "tests/game/Character/Hand_Fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ff::game::test {
namespace {

class ConsumableTest : public HandTest {
protected:
    // Field 1 holds the row `index` with `hp` uses and the player holds its real scene.
    Prop_Use_System* holding(const char* index, const char* name, int hp) {
        // The saved scene table must be back before equip_prop, which instances the scene found
        // under the row's Path.
        SceneRegistry::get().restore(saved_);
        backpack()->field(1)->set_prop(index, name, hp);
        Prop_Use_System* h = hand(player_);
        h->equip_prop(1, game_data().get_prop_row(index).get("Path", "").as_string());
        EXPECT_FALSE(h->is_Hand_Empty);
        return h;
    }
    int uses() { return backpack()->field(1)->Prop_HP; }
    int buffs_named(const char* name) const {
        int n = 0;
        // Adds the result of the comparison, 1 or 0; entries that hold no object are skipped.
        for (int64_t i = 0; i < player_->Buff_List.size(); ++i)
            if (const Object* b = player_->Buff_List[i].as_object()) n += b->get("Buff_Name").as_string() == name;
        return n;
    }
    // Presses, holds for `frames` and lets go.
    void hold(Prop_Use_System* h, int frames) {
        // Waits out the cooldown of an earlier use, so a test may call this twice in a row.
        run_until([h] { return h->is_Available && !h->in_Cooldown; }, 120);
        h->use_prop();
        run_frames(frames);
        h->cancel_use();
        run_until([h] { return h->is_Available; }, 120);
    }
};

TEST_F(ConsumableTest, TheEnergyDrinkGivesItsBuffOnlyWhenHeldToTheEnd) {
    Prop_Use_System* h = holding("S1", "Energy_Drink", 3);
    // 59 frames are just under a second and end the hold too early: no buff, and all 3 uses
    // remain. The 75 frames of the second hold are enough.
    hold(h, 59);
    EXPECT_EQ(buffs_named("SuperHeal"), 0);
    EXPECT_EQ(uses(), 3);
    hold(h, 75);
    EXPECT_EQ(buffs_named("SuperHeal"), 1);
    EXPECT_EQ(uses(), 2);
}

TEST_F(ConsumableTest, EachTimedConsumableGivesItsBuffAndSpendsOneUse) {
    struct Case {
        const char *index, *name, *buff;
    } cases[] = {{"S1", "Energy_Drink", "SuperHeal"}, {"S5", "Tough_Candy", "Tough"}, {"DLC0", "Morv_Cake", "Morv"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework builds the fixture once for the whole test, so each case renews the
        // world by hand. Otherwise the buffs of the case before would be counted too.
        TearDown();
        SetUp();
        hold(holding(c.index, c.name, 2), 75);
        EXPECT_EQ(buffs_named(c.buff), 1);
        EXPECT_EQ(uses(), 1);
    }
}

TEST_F(ConsumableTest, TheLifeBottleFromTheHandBringsTheMaximumToThirty) {
    player_->Health = player_->Current_Health = 29;
    hold(holding("S6", "Life_Bottle", 1), 75);
    EXPECT_EQ(player_->Health, 30);
    EXPECT_EQ(player_->Current_Health, 30);
}

TEST_F(ConsumableTest, ChipsAtFullHealthGoToExcessHealth) {
    player_->Health = player_->Current_Health = 5;
    player_->Excess_Health = 0;
    hold(holding("S3", "Potato_Chips", 1), 75);
    EXPECT_EQ(player_->Current_Health, 5);
    EXPECT_EQ(player_->Excess_Health, 3);
}

TEST_F(ConsumableTest, EachPuffOfTheCigarSpendsAUseAndGivesAQuickResponse) {
    Prop_Use_System* h = holding("S0", "Cigar", 4);
    auto* cigar = object_cast<Cigar>(h->Current_Prop);
    ASSERT_NE(cigar, nullptr);
    h->use_prop();
    // Calls the puff itself instead of waiting for it to come during the hold. Two puffs leave 4 -
    // 2 = 2 uses and give two separate buffs.
    cigar->create_smoke();
    cigar->create_smoke();
    EXPECT_EQ(uses(), 2);
    EXPECT_EQ(buffs_named("Quick_Response"), 2);
}

TEST_F(ConsumableTest, TheLifeBottleRaisesTheMaximumToThirtyEachPointSooner) {
    // The points are 30 less the starting maximum: 30 - 5 = 25 and 30 - 29 = 1. At 30 there is
    // nothing to add, and 31 must not be lowered.
    struct Case {
        int health, points;
    } cases[] = {{5, 25}, {29, 1}, {30, 0}, {31, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        TearDown();
        SetUp();
        std::vector<int> at;
        int frame = 0;
        player_->Health = player_->Current_Health = c.health;
        // Notes the frame of every point. The lambda reads the loop counter by reference, so the
        // loop below has to count in this same variable.
        player_->signal_set_health.connect(player_, [&at, &frame](int) { at.push_back(frame); });
        player_->add_child(SceneRegistry::get().instance("Prop/Drug/Assist_Life_Bottle/Life_Bottle_Effect"));
        for (frame = 1; frame <= 600; ++frame) run_frames(1);
        ASSERT_EQ(int(at.size()), c.points);
        EXPECT_EQ(player_->Health, std::max(c.health, 30));
        EXPECT_EQ(player_->get_node_or_null("Life_Bottle_Effect"), nullptr);
        // The waits between points shrink by 0.6 down to a floor: 0.5, 0.3, 0.18, 0.108, then 0.1
        // from there on. The tolerance is one and a half frames, since points can only fall on
        // whole frames.
        double wait = 0.5;
        for (size_t i = 1; i < at.size(); ++i) {
            EXPECT_NEAR((at[i] - at[i - 1]) / 60.0, wait, 1.5 / 60) << "point " << i;
            wait = std::max(wait * 0.6, 0.1);
        }
    }
}

class BloodBottleTest : public ConsumableTest {
protected:
    Blood_Bottle* drop_bottle() {
        auto* b = SceneRegistry::get().instance_as<Blood_Bottle>("Prop/Drug/Blood_Bottle");
        b->set_position({400, FLOOR_Y - 20});
        room_->add_child(b);
        return b;
    }
    // Onto the player's body, where its body area meets it.
    void touch(Blood_Bottle* b) {
        b->set_global_position(player_->get_global_position() + Vector2(0, -20));
        run_frames(3);
    }
};

TEST_F(BloodBottleTest, ABottleTouchedBeforeItsTimerGivesNothingAndStays) {
    player_->Current_Health = 2;
    Blood_Bottle* b = drop_bottle();
    const ObjectId id = b->get_instance_id();
    // Touched right after the drop, within three frames, while the pick-up timer is still running.
    touch(b);
    EXPECT_EQ(player_->Current_Health, 2);
    EXPECT_TRUE(is_instance_valid(id));
}

TEST_F(BloodBottleTest, AtFullHealthItSaysSoAndStaysOtherwiseItHealsAndGoes) {
    Blood_Bottle* b = drop_bottle();
    const ObjectId id = b->get_instance_id();
    run_frames(40);
    ASSERT_TRUE(b->can_be_Picked);
    touch(b);
    EXPECT_TRUE(is_instance_valid(id));
    // Moved away and given frames to part from the player, so that the next touch is a new
    // contact.
    b->set_position({400, FLOOR_Y - 20});
    run_frames(3);
    player_->Current_Health = 2;
    touch(b);
    EXPECT_EQ(player_->Current_Health, 2 + b->HP_Value);
    // The healing shows at once, but the bottle needs a frame more before it is really freed.
    run_frames(1);
    EXPECT_FALSE(is_instance_valid(id));
}

}  // namespace
}  // namespace ff::game::test
