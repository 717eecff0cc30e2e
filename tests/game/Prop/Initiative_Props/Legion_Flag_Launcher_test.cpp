/*
 * Holds the legion flag's button for a chosen number of frames and checks what the chant brings
 * about. A release before Chant_Time is over changes nothing. A full chant launches once, spends
 * one use and gives the listed characters of the holder's camp an Inspired buff. The launch
 * empties Character_List, so hold copies the list before every frame and the signal handler keeps
 * the copy from just before the first launch.
 */
#include "game/Prop/Initiative_Props/Legion_Flag_Launcher.h"
#include "tests/game/Character/Hand_Fixture.h"

#include <gtest/gtest.h>

namespace ff::game::test {
namespace {

class FlagTest : public HandTest {
protected:
    void SetUp() override {
        HandTest::SetUp();
        SceneRegistry::get().restore(saved_);
        backpack()->field(1)->set_prop("B0", "Legion_Flag", 3);
        h_ = hand(player_);
        h_->equip_prop(1, "Prop/Initiative_Props/Legion_Flag/Legion_Flag_Weapon");
        flag_ = object_cast<Legion_Flag_Launcher>(h_->Current_Prop_Effect);
        // The launch clears the list: keep what it held the frame before.
        flag_->signal_inspire_launch.connect([this] {
            // Only the first launch is recorded; later ones still raise the count, but leave the
            // saved list alone.
            if (launches_++ == 0) listed_at_launch_ = listed_;
        });
    }
    // Chant_Time is in seconds and physics runs at 60 frames a second. The fraction is cut off, so
    // the tests stay a few frames clear of the exact end.
    int chant_frames() const { return int(60 * flag_->Chant_Time); }
    // Holds the button for `frames` physics frames, then releases.
    void hold(int frames) {
        run_until([this] { return h_->is_Available && !h_->in_Cooldown; }, 60);
        h_->use_prop();
        for (int i = 0; i < frames; ++i) {
            // A real copy is needed: a second handle to the same array would be emptied along with
            // it. It is taken before the frame runs, because the launch happens during that frame.
            listed_ = flag_->Character_List.duplicate(false);
            run_frames(1);
        }
        h_->cancel_use();
        // The release may take time to play out; the tests read their results only once the hand
        // is free again or 120 frames have passed.
        run_until([this] { return h_->is_Available; }, 120);
    }
    // Compares instance ids, so it asks for this very character and not one of the same name.
    bool listed(const Node* n) const {
        for (int64_t i = 0; i < listed_at_launch_.size(); ++i)
            if (listed_at_launch_[i].as_object_id() == n->get_instance_id()) return true;
        return false;
    }
    Prop_Use_System* h_ = nullptr;
    Legion_Flag_Launcher* flag_ = nullptr;
    Array listed_, listed_at_launch_;
    int launches_ = 0;
};

TEST_F(FlagTest, AReleaseBeforeTheChantEndsGivesAndSpendsNothing) {
    ASSERT_NE(flag_, nullptr);
    // Five frames short of the full chant, so rounding in the frame count cannot complete it by
    // accident.
    hold(chant_frames() - 5);
    EXPECT_EQ(launches_, 0);
    EXPECT_FALSE(flag_->is_Running);
    EXPECT_FALSE(flag_->is_Chanting);
    EXPECT_EQ(backpack()->field(1)->Prop_HP, 3);
}

TEST_F(FlagTest, AFullChantInspiresTheHoldersCampOnlyAndAPressWhileItStandsDoesNothing) {
    ASSERT_NE(flag_, nullptr);
    Character_Chick* friend_ = settled_chick("Friend", 60);
    // As far from the holder as the friend, but on the other side, so only the camp can keep it
    // off the list.
    Character_Chick* other = add_chick("Other", -60, [](Character_Chick* c) { c->Camp = 1; });
    run_frames(20);
    // Two frames beyond the chant, to make sure that it completes.
    hold(chant_frames() + 2);
    ASSERT_EQ(launches_, 1);
    EXPECT_TRUE(flag_->is_Running);
    EXPECT_EQ(backpack()->field(1)->Prop_HP, 2);
    EXPECT_TRUE(listed(player_));
    EXPECT_TRUE(listed(friend_));
    EXPECT_FALSE(listed(other));

    // The flag from the first launch is still running, so this equally long press must neither
    // chant, launch nor spend a use.
    hold(chant_frames() + 2);
    EXPECT_EQ(launches_, 1);
    EXPECT_FALSE(flag_->is_Chanting);
    EXPECT_EQ(backpack()->field(1)->Prop_HP, 2);
}

TEST_F(FlagTest, TheLaunchGivesEachListedCharacterAnInspiredBuff) {
    ASSERT_NE(flag_, nullptr);
    Character_Chick* friend_ = settled_chick("Friend", 60);
    run_frames(20);
    hold(chant_frames() + 2);
    ASSERT_EQ(launches_, 1);
    for (const Node* who : {static_cast<const Node*>(player_), static_cast<const Node*>(friend_)}) {
        const Array buffs = who->get("Buff_List").as_array();
        // Exactly one buff: a character listed or inspired twice would be caught here.
        ASSERT_EQ(buffs.size(), 1) << who->get_name();
        EXPECT_EQ(buffs[0].as_object()->get("Buff_Name").as_string(), "Inspired");
    }
}

}  // namespace
}  // namespace ff::game::test
