/*
 * Follows a squad from the record written at a rest area to the chicks made from it in the next
 * room. Most tests build a squad with join_chick, go through next_room and run some frames, since
 * chicks arrive one a frame. They then compare the chicks in the order they were made with the
 * squad in the order it follows, which is the reverse. The last two tests write Follower_List and
 * its flags directly and call load_chick to reach single conditions.
 */
#include <algorithm>

#include "game/Prop/Weapon/Gun_basic.h"
#include "game/Prop/Weapon/Sniper_Rifle.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "tests/game/Maps/Carry_Fixture.h"

namespace ff::game::test {

FF_IMPLEMENT_CLASS(Carry_Room)

namespace {

// Counts the node itself and everything below it, so a default gun left beside the recorded one
// would show as 2 instead of 1.
int guns_of(Node* node) {
    int n = dynamic_cast<Gun_basic*>(node) ? 1 : 0;
    for (Node* child : node->get_children()) n += guns_of(child);
    return n;
}

// Gives null when the chick's Gun is not a WeaponSystem; most callers dereference the result
// without a check.
WeaponSystem* weapons_of(Character_Chick* chick) { return object_cast<WeaponSystem>(chick->Gun); }

class SquadCarry : public CarryTest {};

TEST_F(SquadCarry, TheRestAreaRecordsTheSquadInListOrderWithThreeItemsAtMost) {
    start_normal();
    // The arguments are weapon, health and skin, as the records read back below show.
    Character_Chick* rifle = join_chick("W3", 2, 1);
    ASSERT_TRUE(weapons_of(rifle)->equip_warhead("Fire_Warhead", 5, 1));
    join_chick("0", 3, 0);  // unarmed, in the middle of the squad
    Character_Chick* pistol = join_chick("W0", 1, 2);
    // Four items for three backpack fields: E4 must not appear in the record.
    for (const char* item : {"E1", "E2", "E3", "E4"}) wear(pistol, item);
    global().save_follower_list(player());

    ASSERT_TRUE(global().Player_has_Follower);
    const Array list = records();
    ASSERT_EQ(list.size(), 3);
    // Newest member first, as the squad list holds them.
    const Dictionary first = list.get(0).as_dictionary(), second = list.get(1).as_dictionary(),
                     third = list.get(2).as_dictionary();
    // The whole dictionary is compared, so a missing or an extra key fails as well as a wrong
    // value.
    EXPECT_EQ(first, (Dictionary{{"HP", 1}, {"Skin", 2}, {"Weapon", "W0"}, {"BackPack_01", "E1"},
                                 {"BackPack_02", "E2"}, {"BackPack_03", "E3"}, {"Warhead_Equipped", false},
                                 {"Warhead_Type", ""}, {"Warhead_HP", 30}}));
    // An unarmed chick is recorded with weapon "0" and keeps its place between the other two.
    EXPECT_EQ(second.get("Weapon"), Variant("0"));
    EXPECT_EQ(second.get("HP"), Variant(3));
    EXPECT_EQ(third.get("Weapon"), Variant("W3"));
    EXPECT_EQ(third.get("Skin"), Variant(1));
    EXPECT_EQ(third.get("Warhead_Equipped"), Variant(true));
    EXPECT_EQ(third.get("Warhead_Type"), Variant("Fire_Warhead"));
    EXPECT_TRUE(log().contains("小鸡队伍已保存"));
}

TEST_F(SquadCarry, TheNextRoomBringsTheSquadOneAFrameReversedWithTheWarheadAFrameLate) {
    start_normal();
    join_chick("W3", 2, 1);
    // Index 0 is the rifle chick only while it is alone; later members join in front of it.
    ASSERT_TRUE(weapons_of(squad()[0])->equip_warhead("Fire_Warhead", 5, 1));
    join_chick("0", 3, 0);
    join_chick("W0", 1, 2);
    next_room();

    std::vector<size_t> counts;
    int warhead_checks = 0;
    for (int frame = 0; frame < 8; ++frame) {
        // Sampled before the frame runs, so the first count is the state right after next_room,
        // before a chick has come.
        counts.push_back(chicks_in_scene().size());
        run_frames(1);
        // The rifle chick is the last record: the frame after its equipment its gun has the warhead.
        if (counts.back() == 2 && chicks_in_scene().size() == 3) {
            Gun_basic* gun = weapons_of(chicks_in_scene()[2])->WeaponSlot_1;
            // The gun itself may not exist yet in this frame, so a null slot passes too.
            EXPECT_TRUE(gun == nullptr || !gun->Warhead_Equipped);
            run_frames(1);
            ASSERT_NE(weapons_of(chicks_in_scene()[2])->WeaponSlot_1, nullptr);
            EXPECT_TRUE(weapons_of(chicks_in_scene()[2])->WeaponSlot_1->Warhead_Equipped);
            ++warhead_checks;
            // The branch ran a frame of its own; its count is added by hand so that there is still
            // one sample per frame.
            counts.push_back(3);
        }
    }
    EXPECT_EQ(counts.front(), 0u);
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
    // The counts are unsigned, so a fall from 3 to 2 would wrap to a huge step and fail here too.
    for (size_t i = 1; i < counts.size(); ++i) EXPECT_LE(counts[i] - counts[i - 1], 1u);
    ASSERT_EQ(chicks_in_scene().size(), 3u);
    const std::vector<Character_Chick*> made = chicks_in_scene(), now = squad();
    ASSERT_EQ(now.size(), 3u);
    // Made in record order, each joining at the front: the squad comes out reversed.
    EXPECT_EQ(now[0], made[2]);
    EXPECT_EQ(now[2], made[0]);
    EXPECT_EQ(made[0]->Current_Skin, 2);
    EXPECT_EQ(made[2]->Current_Skin, 1);
    for (Character_Chick* c : made) EXPECT_TRUE(c->isFollow);
    // Shows that the branch in the loop was really entered; without this the late warhead could go
    // unchecked.
    EXPECT_EQ(warhead_checks, 1);
    ASSERT_NE(weapons_of(made[2])->WeaponSlot_1, nullptr);
    EXPECT_TRUE(weapons_of(made[2])->WeaponSlot_1->Warhead_Equipped);
    EXPECT_EQ(weapons_of(made[2])->WeaponSlot_1->Warhead_Type, "Fire_Warhead");
    EXPECT_TRUE(log().contains("已生成小鸡跟随队伍"));
    // The record stays for the rooms after.
    EXPECT_EQ(records().size(), 3);
}

TEST_F(SquadCarry, TheRecordedGunIsTheOnlyGunAndZeroLeavesTheChickUnarmed) {
    start_normal();
    join_chick("W3", 3, 0);
    join_chick("0", 3, 0);
    next_room();
    run_frames(6);
    const std::vector<Character_Chick*> made = chicks_in_scene();
    ASSERT_EQ(made.size(), 2u);
    // Records newest first: the unarmed chick comes first.
    EXPECT_EQ(guns_of(made[0]), 0);
    EXPECT_FALSE(weapons_of(made[0])->has_Weapon);
    EXPECT_EQ(guns_of(made[1]), 1);
    ASSERT_NE(weapons_of(made[1])->Gun, nullptr);
    EXPECT_EQ(weapons_of(made[1])->Gun->Weapon_Index, "W3");
    // The index alone could be set on a plain gun, so the class made for "W3" is checked as well.
    EXPECT_NE(dynamic_cast<Sniper_Rifle*>(weapons_of(made[1])->Gun), nullptr);
}

TEST_F(SquadCarry, AnEmptySquadAtALaterRestAreaKeepsTheEarlierRecord) {
    start_normal();
    join_chick("W0", 2, 0);
    next_room();
    run_frames(4);
    // The chicks stop following but the record from the earlier rest area still holds one entry.
    for (Character_Chick* chick : squad()) chick->quit_Follow_state();
    ASSERT_TRUE(player()->FollowerList.empty());
    next_room();
    run_frames(4);
    EXPECT_EQ(records().size(), 1);
    // The kept record yields one chick again, and the one that quit did not come along, which
    // would have made 2.
    EXPECT_EQ(chicks_in_scene().size(), 1u);
    EXPECT_EQ(squad().size(), 1u);
}

// A recorded health of 1 stays 1 without the hotel flag and becomes 3 with it.
struct Health_Case {
    bool hotel_saved;
    int recorded;
    int expected;
};

TEST_F(SquadCarry, AfterAHotelSnapshotEveryChickHasThreeHealthBeforeOneItsRecord) {
    for (const Health_Case& c : {Health_Case{false, 1, 1}, Health_Case{false, 2, 2}, Health_Case{true, 1, 3}}) {
        SCOPED_TRACE(cat("hotel ", c.hotel_saved, " recorded ", c.recorded));
        global().Follower_List =
            Dictionary{{1, Array{Dictionary{{"HP", c.recorded}, {"Skin", 0}, {"Weapon", "0"}}}}};
        global().Player_has_Follower = true;
        global().is_In_Mission_Map = true;
        global().has_Hotel_Saved = c.hotel_saved;
        // Chicks of earlier cases stay in the scene, so each case expects one more than before and
        // looks at the last one made.
        const size_t before = chicks_in_scene().size();
        global().load_chick();
        run_frames(2);
        ASSERT_EQ(chicks_in_scene().size(), before + 1);
        EXPECT_EQ(chicks_in_scene().back()->Current_Health, c.expected);
    }
}

TEST_F(SquadCarry, OutsideAMissionOrWithoutARecordNoSquadComes) {
    global().Follower_List = Dictionary{{1, Array{Dictionary{{"HP", 3}, {"Weapon", "0"}}}}};
    global().Player_has_Follower = true;
    // Each condition is closed on its own while the other is open, so neither can hide that the
    // other is ignored.
    global().is_In_Mission_Map = false;
    global().load_chick();
    global().is_In_Mission_Map = true;
    global().Player_has_Follower = false;
    global().load_chick();
    // Chicks come in later frames, so an empty scene right after load_chick would prove nothing.
    run_frames(3);
    EXPECT_TRUE(chicks_in_scene().empty());
}

}  // namespace
}  // namespace ff::game::test
