/*
 * Drives a character's prop hand through press, release, cooldown, equipping and removal, and
 * checks what each does to the owner, the backpack field, the panel and the prop. Where a test
 * sets speed_change or on_pressed, it does so before player_holding, which puts a prop with the
 * given uses into field 1 and into the hand. A use opens with use_prop, is released with
 * cancel_use and ends when is_Available is true again, so the end state is read after stepping
 * frames until then. last_prop_ counts the plays and cancels that reached the prop.
 */
#include "game/Game_Data/Game_Data.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/UI/DeviceUI/Equipped_Prop_UI.h"
#include "tests/game/Character/Hand_Fixture.h"

#include <gtest/gtest.h>

namespace ff::game::test {
namespace {

TEST_F(HandTest, APressInTheCooldownDoesNothingAndARemovalLeavesATenthOfASecond) {
    Prop_Use_System* h = player_holding("W13", 5);
    full_use(h);
    ASSERT_EQ(last_prop_->plays, 1);
    ASSERT_TRUE(h->in_Cooldown);
    // A refused press leaves is_Available true and the play count at 1, so no use is open that
    // would have to be released.
    h->use_prop();
    EXPECT_EQ(last_prop_->plays, 1);
    EXPECT_TRUE(h->is_Available);

    h->remove_prop();
    EXPECT_DOUBLE_EQ(h->Cooldown, 0.1);
    run_until([h] { return !h->in_Cooldown; }, 60);
    full_use(h);  // the empty hand's swing
    ASSERT_TRUE(h->in_Cooldown);
    h->use_prop();
    EXPECT_TRUE(h->is_Available);  // refused
    // The empty hand now has the 0.1 s cooldown, six frames at 60 a second: after four frames
    // (0.067 s) it still holds, and two more end it.
    run_frames(4);
    EXPECT_TRUE(h->in_Cooldown);
    run_frames(2);
    EXPECT_FALSE(h->in_Cooldown);
}

TEST_F(HandTest, HalfSpeedLastsFromThePressToTheFinishAndGivesBackTheSavedSpeed) {
    speed_change = 0.5;
    Prop_Use_System* h = player_holding("W13", 5);
    const double top = player_->MaxSpeed;
    // The cast gives null when Gun holds no weapon system, so the Ceasefire checks are guarded.
    auto* weapons = object_cast<WeaponSystem>(player_->Gun);
    h->use_prop();
    EXPECT_DOUBLE_EQ(player_->MaxSpeed, top * 0.5);
    EXPECT_TRUE(player_->Direction_Lock);
    if (weapons) {
        EXPECT_TRUE(weapons->Ceasefire);
    }
    // The finish writes back the speed saved at the press and discards this 7. Undoing the factor
    // instead would give 7 / 0.5 = 14, not the starting speed.
    player_->MaxSpeed = 7;  // a chill meanwhile
    h->cancel_use();
    run_until([h] { return h->is_Available; }, 120);
    EXPECT_DOUBLE_EQ(player_->MaxSpeed, top);
    EXPECT_FALSE(player_->Direction_Lock);
    if (weapons) {
        EXPECT_FALSE(weapons->Ceasefire);
    }
}

TEST_F(HandTest, NoUsesLeftChangesNeitherTheSpeedNorTheProp) {
    speed_change = 0.5;
    Prop_Use_System* h = player_holding("W7", 0);
    const double top = player_->MaxSpeed;
    h->use_prop();
    EXPECT_DOUBLE_EQ(player_->MaxSpeed, top);
    EXPECT_TRUE(log().contains("道具已用尽"));
    // The release and the finish run here too, because either could still touch the prop: plays
    // and cancels must both stay at 0, and the spent prop stays in the hand.
    h->cancel_use();
    run_until([h] { return h->is_Available; }, 120);
    EXPECT_EQ(last_prop_->plays, 0);
    EXPECT_EQ(last_prop_->cancels, 0);
    EXPECT_EQ(backpack()->field(1)->Prop_HP, 0);
    EXPECT_FALSE(h->is_Hand_Empty);
}

TEST_F(HandTest, APressActingPropIsCancelledOnceAfterTheSwingAndTheRelease) {
    Prop_Use_System* h = player_holding("W13", 5);
    h->use_prop();
    h->cancel_use();
    EXPECT_EQ(last_prop_->cancels, 0);  // the swing still runs
    ASSERT_TRUE(h->Hand_Waving);
    run_until([h] { return h->is_Available; }, 120);
    EXPECT_EQ(last_prop_->cancels, 1);
    // A release with no use open must not reach the prop a second time.
    h->cancel_use();
    EXPECT_EQ(last_prop_->cancels, 1);
}

TEST_F(HandTest, AReleaseActingPropIsCancelledOnceAtTheRelease) {
    // With on_pressed false there is no swing at the press, so nothing delays the cancel: it
    // reaches the prop inside cancel_use, and the later finish must not repeat it.
    on_pressed = false;
    Prop_Use_System* h = player_holding("W7", 3);
    h->use_prop();
    EXPECT_EQ(last_prop_->plays, 1);
    EXPECT_FALSE(h->Hand_Waving);
    h->cancel_use();
    EXPECT_EQ(last_prop_->cancels, 1);
    run_until([h] { return h->is_Available; }, 120);
    EXPECT_EQ(last_prop_->cancels, 1);
}

TEST_F(HandTest, AnAIPropWithNoDefaultUsesHasOneAndGoesWhenSpent) {
    Character_Chick* chick = settled_chick("Chick", 300);
    Prop_Use_System* h = hand(chick);
    ASSERT_NE(h, nullptr);
    h->equip_prop_NPC("W14");
    ASSERT_FALSE(h->is_Hand_Empty);
    EXPECT_TRUE(h->Owner_is_NPC);
    EXPECT_EQ(h->Prop_HP, 1);
    h->use_prop();
    // The count drops from 1 to 0 in the middle of the use. The hand keeps the prop through the
    // release and drops it when is_Available returns.
    h->reduce_prop_HP(1);
    h->cancel_use();
    EXPECT_FALSE(h->is_Hand_Empty);  // goes at the finish
    run_until([h] { return h->is_Available; }, 120);
    EXPECT_TRUE(h->is_Hand_Empty);
}

TEST_F(HandTest, RemoveModeOneEmptiesTheHandAtZeroAndModeZeroKeepsItHeld) {
    // stays says whether the spent prop remains in the hand, and the field's Status must agree
    // with it; the field's uses end at 0 in both cases.
    struct Case { const char* index; bool stays; };
    for (const Case c : {Case{"W14", false}, Case{"W7", true}}) {
        SCOPED_TRACE(c.index);
        Prop_Use_System* h = player_holding(c.index, 1);
        run_until([h] { return !h->in_Cooldown; }, 60);
        h->use_prop();
        h->reduce_prop_HP(1);
        h->cancel_use();
        run_until([h] { return h->is_Available; }, 120);
        EXPECT_EQ(h->is_Hand_Empty, !c.stays);
        EXPECT_EQ(backpack()->field(1)->Status, c.stays);
        EXPECT_EQ(backpack()->field(1)->Prop_HP, 0);
        // Empties the hand for the next pass. For W7 this matters most, since that prop is still
        // held after its last use.
        h->remove_prop();
        run_until([h] { return !h->in_Cooldown; }, 60);
    }
}

TEST_F(HandTest, EquippingShowsTheFieldOnThePanelAndRemovalGivesBackTheUses) {
    Prop_Use_System* h = player_holding("W13", 5);
    auto* panel = dynamic_cast<Equipped_Prop_UI*>(player_->get_node_or_null("DeviceUI/Equipped_Prop_UI"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Backpack_Num, 1);
    // The maximum is 36 although the field holds 5, so it does not come from the uses held; the
    // current count does, going from 5 to 4 after one use.
    EXPECT_EQ(panel->Max_Prop_HP, 36);
    EXPECT_TRUE(backpack()->field(1)->is_Using);
    EXPECT_TRUE(log().contains("装备主动道具"));
    h->use_prop();
    h->reduce_prop_HP(1);
    h->cancel_use();
    run_until([h] { return h->is_Available; }, 120);
    EXPECT_EQ(panel->Current_Prop_HP, 4);
    EXPECT_EQ(backpack()->field(1)->Prop_HP, 4);
    h->remove_prop();
    EXPECT_FALSE(panel->is_Equipped);
    EXPECT_EQ(backpack()->field(1)->Prop_HP, 4);
    EXPECT_FALSE(backpack()->field(1)->is_Using);
    EXPECT_EQ(h->Backpack_Field_number, 0);
}

TEST_F(HandTest, AFieldOfAnUnknownIndexIsRefusedAndANegativeCountIsZero) {
    // The field is filled, so the refusal comes from the index being unknown and not from the
    // field being empty.
    backpack()->field(2)->set_prop("ZZ9", "ZZ9", 3);
    Prop_Use_System* h = hand(player_);
    h->equip_prop(2, PROP_SCENE);
    EXPECT_TRUE(h->is_Hand_Empty);
    EXPECT_TRUE(log().contains("没有可装备的已知道具"));

    h->equip_prop(1, "Prop/Initiative_Props/No_Such_Weapon");
    EXPECT_TRUE(h->is_Hand_Empty);

    Prop_Use_System* held = player_holding("W7", -4);
    EXPECT_EQ(held->Prop_HP, 0);
    EXPECT_EQ(backpack()->field(1)->Prop_HP, 0);
}

TEST_F(HandTest, TheOwnersReleaseSignalReleasesTheUse) {
    on_pressed = false;
    Prop_Use_System* h = player_holding("W7", 3);
    h->use_prop();
    // The release goes through the owner instead of h->cancel_use(), so this checks the connection
    // between the two.
    player_->cancel_prop_use();
    EXPECT_EQ(last_prop_->cancels, 1);
    EXPECT_TRUE(h->Use_is_cancel);
}

TEST_F(HandTest, AnEmptyHandedShovePushesACharacterAheadWithoutHarmAndAFullHandCannotShove) {
    Character_Chick* ahead = add_chick("Ahead", 24);
    std::vector<std::pair<int, double>> hits;
    Vector2 along;
    ahead->signal_under_attack.connect([&](int power, Vector2 dir, int type, double force) {
        // Power and type are packed in one number, so power 2 with type 3 would be 23. For a type
        // from 0 to 9, the expected 0 means that both are 0.
        hits.push_back({power * 10 + type, force});
        along = dir;
    });
    run_frames(20);
    player_->is_face_to_right = true;
    const int life = ahead->Current_Health;
    Prop_Use_System* h = hand(player_);
    h->push();
    EXPECT_TRUE(h->in_Push);
    run_until([h] { return !h->in_Push; }, 60);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].first, 0);
    EXPECT_DOUBLE_EQ(hits[0].second, 1.8);
    EXPECT_DOUBLE_EQ(along.x, 1);
    EXPECT_EQ(ahead->Current_Health, life);

    // The same hand with a prop in it: push is refused on the spot, so in_Push is read without
    // stepping a frame.
    player_holding("W7", 3);
    h->push();
    EXPECT_FALSE(h->in_Push);
}

}  // namespace
}  // namespace ff::game::test
