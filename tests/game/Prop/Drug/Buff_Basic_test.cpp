/*
 * Gives buffs to the real player and to a chick, and follows them from the notice and icon shown
 * at the start to the freeing of both at the end. Time moves only through the frames run by the
 * tests, so a buff's length is measured in frames. Object ids stand in for pointers once a buff
 * may be gone.
 */
#include "game/Character/Character_Chick.h"
#include "game/Prop/Drug/Buff_Basic.h"
#include "game/Prop/Shit/Buff_Covered_in_Shit.h"
#include "game/UI/Notification_UI/Notification_S_UI.h"
#include "tests/game/Prop/Drug/Buff_Fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace ff::game::test {
namespace {

constexpr const char* HEAL = "Prop/Drug/Buff_SuperHeal";

TEST_F(BuffTest, ABuffOfSixtySecondsEndsOnItsSixtiethTickShowingEachSecondLeft) {
    ASSERT_NE(player_->UI, nullptr);
    const int notices = player_->UI->Notification_S_UI->get_child_count();
    Buff_Basic* buff = give(HEAL, nullptr, 60);
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ(player_->UI->Notification_S_UI->get_child_count(), notices + 1);
    Buff_Icon_UI* icon = buff->icon();
    ASSERT_NE(icon, nullptr);
    const ObjectId id = buff->get_instance_id(), icon_id = icon->get_instance_id();
    EXPECT_EQ(buffs_on(player_), 1);
    EXPECT_EQ(icon->Buff_Name, "SuperHeal");
    EXPECT_EQ(icon->Buff_Node, id);
    std::vector<int> shown;
    // Stops one tick short of the end, because the icon may not be read once the sixtieth tick has
    // freed it. The values run from 60 - 1 = 59 down to 60 - 59 = 1.
    for (int tick = 1; tick <= 59; ++tick) {
        seconds(1);
        ASSERT_TRUE(is_instance_valid(id)) << "ended on tick " << tick;
        shown.push_back(int(icon->shown_value()));
    }
    EXPECT_EQ(shown.front(), 59);
    EXPECT_EQ(shown.back(), 1);
    seconds(1);
    run_frames(2);
    EXPECT_FALSE(is_instance_valid(id));
    EXPECT_FALSE(is_instance_valid(icon_id));
    EXPECT_EQ(buffs_on(player_), 0);
    EXPECT_TRUE(log().contains("SuperHeal buff效果移除"));
}

TEST_F(BuffTest, ClearBuffEndsEveryBuffAndTakesItsIconAway) {
    give(HEAL);
    give("Prop/Drug/Buff_Tough");
    run_frames(1);
    EXPECT_EQ(icons(), 2);
    player_->clear_buff();
    run_frames(1);
    EXPECT_EQ(buffs_on(player_), 0);
    EXPECT_EQ(icons(), 0);
}

TEST_F(BuffTest, ABuffOnAChickShowsNoIconAndStillWorks) {
    auto* chick = SceneRegistry::get().instance_as<Character_Chick>("Character/Character_Chick");
    ASSERT_NE(chick, nullptr);
    chick->set_position({80, FLOOR_Y});
    room_->add_child(chick);
    run_frames(2);
    auto* dung = give<Buff_Covered_in_Shit>("Prop/Shit/Buff_Covered_in_Shit", chick);
    ASSERT_NE(dung, nullptr);
    EXPECT_FALSE(dung->icon());
    // icons() counts the player's row, so zero means that the chick's buff did not land on the
    // player's display either.
    EXPECT_EQ(icons(), 0);
    EXPECT_TRUE(chick->Covered_in_Shit);
    EXPECT_EQ(buffs_on(chick), 1);
}

// Bullet time slows the countdown with everything else.
TEST_F(BuffTest, AtTimeScaleOneFifthAFiveSecondBuffLastsTwentyFiveRealSeconds) {
    Buff_Basic* buff = give(HEAL, nullptr, 5);
    const ObjectId id = buff->get_instance_id();
    global().Timer_Scale = 0.2;
    tree().set_time_scale(0.2);
    // Five seconds at scale 0.2 take 25 real seconds, or 1500 frames. After 1440 the buff must
    // still run, and 65 more bring the count to 1505, just past the end.
    run_frames(24 * 60);
    EXPECT_TRUE(is_instance_valid(id));
    run_frames(60 + 5);
    EXPECT_FALSE(is_instance_valid(id));
    global().Timer_Scale = 1;
    tree().set_time_scale(1);
}

}  // namespace
}  // namespace ff::game::test
