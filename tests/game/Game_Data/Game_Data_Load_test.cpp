/*
 * Plays a small game, saves it, and checks what a load makes of the record, whether it is intact,
 * incomplete or damaged. Most tests take their record from saved_game, change it or the live game,
 * and pass a record to load, then look at the player, the backpack, the weapons and the log. One
 * test drives load_game frame by frame instead, to pin down when each step runs. Records are
 * shared handles, so a test that edits one must copy it first if it needs the original again.
 */
#include "engine/scene/SceneTree.h"
#include "game/Maps/Mission_System/Mission_System.h"
#include "tests/game/Game_Data/Save_Fixture.h"

#include <functional>

namespace ff::game::test {
namespace {

// The log line by which these tests tell a damaged record from one that is merely incomplete.
constexpr const char* DAMAGED = "存档损坏，已恢复为默认值";

// Date can differ between two saves of the same state, so it is left out of the comparison. The
// parameter is a handle on the caller's record: the key is gone from that record afterwards too.
Dictionary without_date(Dictionary record) {
    record.erase("Date");
    return record;
}

class LoadTest : public SaveTest {
protected:
    // A played game saved as "Anna": gems, two alloy rows, the alloy pack
    // bought, a gun only in slot 2 with a warhead, a real and an int price.
    Dictionary saved_game() {
        // The base comes first, because the backpack, weapons and player filled below belong to
        // it.
        start_at_base();
        register_sundries();
        data().Sundries_List.push_back("S2");
        data().Money = 3210;
        data().Alloy_Price_Fix = 1.5;
        data().PigSally_Available_Assist[2].get<Dictionary>().set("Amount", 1);  // "P2": the alloy pack
        // Setting Amount alone changes only the shop row; this call carries the bought pack over
        // to Upgrade_State and the player.
        data().update_upgrade_state();
        data().Current_Unlocked_Main_Mission_List.push_back(Dictionary{{"Mission_Index", "M0"}, {"Current_Step", 2}});
        data().add_delivery_prop("W7", 2);
        EXPECT_TRUE(backpack()->restore_saved_prop("R3", 3));
        // Two R0 rows with different Prop_HP go to separate fields, so a load that merged or
        // swapped them would show.
        EXPECT_TRUE(backpack()->restore_saved_prop("R0", 2));
        EXPECT_TRUE(backpack()->restore_saved_prop("R0", 3));
        weapons()->add_initial_weapon_in_slot("W2", true, "Ice_Warhead", 60, 2);
        weapons()->Pickup_Ammo(4);
        // A negative amount, to see that the sign survives the file.
        player()->Coin_Spent = -40;
        EXPECT_TRUE(data().new_save("Anna"));
        // The record returned is the one read back from the file, so the tests work with what a
        // player would really load.
        return data().read_save_file("Anna");
    }
};

TEST_F(LoadTest, ASavedGameReloadsWithoutDamageAndRebuildsAnEqualRecord) {
    const Dictionary first = saved_game();
    ASSERT_FALSE(first.empty());
    // saved_game has written to the log already; clearing it leaves only the lines of the load.
    log().clear();
    load(first);
    EXPECT_FALSE(log().contains(DAMAGED));
    EXPECT_TRUE(log().contains("载入存档完成"));
    EXPECT_EQ(data().Current_Save_Name, "Anna");

    // The three restored props fill fields 0 to 2 in the order they were put in: R3 with 3, R0
    // with 2, R0 with 3.
    for (int n : {0, 1, 2}) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(field(n)->Status);
    }
    EXPECT_EQ(field(0)->Prop_Data_Index, "R3");
    EXPECT_EQ(field(0)->Prop_HP, 3);
    EXPECT_EQ(field(1)->Prop_HP, 2);
    EXPECT_EQ(field(2)->Prop_Data_Index, "R0");
    EXPECT_EQ(field(2)->Prop_HP, 3);
    EXPECT_TRUE(player()->Alloy_Resource_Pack_Aviliable);
    // The only gun was saved from slot 2 but comes back in slot 1, warhead included, and slot 2 is
    // left empty.
    ASSERT_NE(weapons()->slot_gun(1), nullptr);
    EXPECT_EQ(weapons()->slot_gun(1)->Weapon_Index, "W2");
    EXPECT_EQ(weapons()->slot_gun(1)->Warhead_Type, "Ice_Warhead");
    EXPECT_EQ(weapons()->slot_gun(2), nullptr);
    EXPECT_DOUBLE_EQ(data().Alloy_Price_Fix, 1.5);
    EXPECT_EQ(data().Sundries_List, (Array{"S2"}));
    // A sundry in the saved list is taken out of All_Sundries, so S2 is found in one of the two
    // and not in both.
    EXPECT_FALSE(data().All_Sundries.has("S2"));

    // Saving straight after the load must give the same record again; a field that the load
    // dropped or altered would differ here.
    data().save_game();
    const Dictionary second = data().read_save_file("Anna");
    EXPECT_EQ(without_date(second), without_date(first));
    EXPECT_EQ(second.keys(), first.keys());
    // Number types are checked on their own: Money has to come back from the file as an int and
    // the price fix as a real.
    EXPECT_EQ(second.get("Money").type(), Variant::INT);
    EXPECT_EQ(second.get("NEWS").as_dictionary().get("Today_Price_Fix_Dic").as_dictionary().get("Chip_Price_Fix").type(),
              Variant::FLOAT);
}

// A table of single edits to one good record. Each case runs a full load, which must finish
// whatever the edit was; only the damage line and the resulting state differ.
TEST_F(LoadTest, DamagedRecordsLoadAsFarAsTheyCanAndSayWhenTheyAreDamaged) {
    const Dictionary good = saved_game();
    using Edit = std::function<void(Dictionary&)>;
    using Check = std::function<void(LoadTest&)>;
    // Returns a handle on the nested part, so an erase or set on the result edits the record
    // itself.
    auto sub = [](Dictionary& r, const char* part) { return r.get(part).as_dictionary(); };
    auto weapon = [](const char* index) {
        return Variant(Dictionary{{"Index", index}, {"Has_Warhead", false}, {"Warhead_Type", "Original"}, {"Warhead_HP", 1}});
    };
    struct Case {
        const char* what;
        Edit edit;
        // Whether the load must report damage. An absent field is not damage and just takes a
        // default, while a wrong type or a value out of range is reported: Money as text becomes
        // 200 and a threat of 100 becomes 8.
        bool damaged;
        Check check;
    };
    const Case cases[] = {
        {"no WhiteStork_Has_Meet", [&](Dictionary& r) { sub(r, "NPC_State").erase("WhiteStork_Has_Meet"); }, false,
         [](LoadTest& t) { EXPECT_FALSE(t.data().WhiteStork_Has_Meet); }},
        {"no Upgrade_State", [](Dictionary& r) { r.erase("Upgrade_State"); }, false,
         [](LoadTest& t) { EXPECT_EQ(t.data().Upgrade_State.get("Assist_Alloy_Resource_Pack"), Variant(1)); }},
        {"no Delivery_Prop_List", [](Dictionary& r) { r.erase("Delivery_Prop_List"); }, false,
         [](LoadTest& t) { EXPECT_TRUE(t.data().Delivery_Prop_List.empty()); }},
        {"no intelligence lists",
         [&](Dictionary& r) {
             // All three lists go at once, and a missing mission list loads as empty, without the
             // default mission being added.
             for (const char* k : {"Intelligence_Unlocked_List", "Sundries_List", "Current_Unlocked_Main_Mission_List"})
                 sub(r, "Intelligence").erase(k);
         },
         false, [](LoadTest& t) { EXPECT_TRUE(t.data().Current_Unlocked_Main_Mission_List.empty()); }},
        {"Money as text", [](Dictionary& r) { r.set("Money", "5000"); }, true,
         [](LoadTest& t) { EXPECT_EQ(t.data().Money, 200); }},
        {"threat 100", [](Dictionary& r) { r.set("Jungle_Threat_Level", 100); }, true,
         [](LoadTest& t) { EXPECT_EQ(t.data().Jungle_Threat_Level, 8); }},
        {"health 7", [&](Dictionary& r) { sub(r, "Player").set("Health", 7); }, false,
         [](LoadTest& t) {
             EXPECT_EQ(t.player()->Health, 7);
             // The saved figure sets both values, so the player comes back with full health at 7.
             EXPECT_EQ(t.player()->Current_Health, 7);
         }},
        {"weapons W1, X9, W2",
         [&](Dictionary& r) { sub(r, "Player").set("Weapons", Array{weapon("W1"), weapon("X9"), weapon("W2")}); }, false,
         [](LoadTest& t) {
             // An ASSERT inside this lambda leaves only the lambda; the loop over the cases goes
             // on with the next one.
             ASSERT_NE(t.weapons()->slot_gun(1), nullptr);
             EXPECT_EQ(t.weapons()->slot_gun(1)->Weapon_Index, "W1");
             // A row's position decides its slot. The unknown X9 is skipped but still uses up slot
             // 2, so W2 lands in slot 3 instead of moving up.
             EXPECT_EQ(t.weapons()->slot_gun(2), nullptr);
             ASSERT_NE(t.weapons()->slot_gun(3), nullptr);
             EXPECT_EQ(t.weapons()->slot_gun(3)->Weapon_Index, "W2");
         }},
        {"five weapon rows",
         [&](Dictionary& r) {
             sub(r, "Player").set("Weapons", Array{weapon("W0"), weapon("W1"), weapon("W2"), weapon("W3"), weapon("W18")});
         },
         false,
         [](LoadTest& t) {
             // Rows one to three fill slots 1 to 3, so slot 3 holds W2 and the rows for W3 and W18
             // are left over.
             for (int slot : {1, 2, 3}) EXPECT_NE(t.weapons()->slot_gun(slot), nullptr) << slot;
             EXPECT_EQ(t.weapons()->slot_gun(3)->Weapon_Index, "W2");
         }},
        {"main missions without Mission_Index",
         [&](Dictionary& r) {
             sub(r, "Intelligence").set("Current_Unlocked_Main_Mission_List", Array{Dictionary{{"Current_Step", 1}}});
         },
         false,
         [](LoadTest& t) {
             // The row without an index is dropped and the default mission M0 takes its place. A
             // list that was saved empty, as in the next case, is respected and stays empty.
             ASSERT_EQ(t.data().Current_Unlocked_Main_Mission_List.size(), 1);
             EXPECT_EQ(t.data().Current_Unlocked_Main_Mission_List[0].as_dictionary().get("Mission_Index"), Variant("M0"));
             EXPECT_TRUE(t.log().contains("添加默认灰狼杰克任务"));
         }},
        {"empty main missions",
         [&](Dictionary& r) { sub(r, "Intelligence").set("Current_Unlocked_Main_Mission_List", Array()); }, false,
         [](LoadTest& t) { EXPECT_TRUE(t.data().Current_Unlocked_Main_Mission_List.empty()); }},
        {"loadouts []", [](Dictionary& r) { r.set("Chick_Skill_List", Array()); }, false,
         [](LoadTest& t) { EXPECT_TRUE(t.data().Chick_Skill_List[0].as_dictionary().same_ref(t.data().Chick_Skill_00)); }},
        {"loadouts {}", [](Dictionary& r) { r.set("Chick_Skill_List", Dictionary()); }, false,
         [](LoadTest& t) { EXPECT_TRUE(t.data().Chick_Skill_List[0].as_dictionary().same_ref(t.data().Chick_Skill_00)); }},
        {"a loadout with an unknown gun",
         [](Dictionary& r) { r.set("Chick_Skill_List", Array{Dictionary{{"Weapon", "W99"}}}); }, false,
         [](LoadTest& t) { EXPECT_EQ(t.data().Chick_Skill_List.size(), 1); }},
        {"unknown and overfull props",
         [&](Dictionary& r) {
             // None of the three rows may reach the backpack: an unknown index, a count of 4 for
             // R3 where 3 is accepted, and a path that matches no prop. The first field staying
             // free shows that all were refused.
             sub(r, "Player").set("Props", Array{Dictionary{{"Index", "X9"}, {"Prop_HP", 1}},
                                                 Dictionary{{"Index", "R3"}, {"Prop_HP", 4}},
                                                 Dictionary{{"Path", "Prop/Pickable_Props/Nothing"}, {"Prop_HP", 1}}});
         },
         false, [](LoadTest& t) { EXPECT_FALSE(t.field(0)->Status); }},
        {"an old Path row",
         [&](Dictionary& r) {
             // The path is read from the live catalogue, so the case still holds if R3's scene
             // moves. A row without an Index is matched through this path.
             const Variant path = data().get_prop_row("R3").get("Pick_Path");
             sub(r, "Player").set("Props", Array{Dictionary{{"Path", path}, {"Prop_HP", 2}}});
         },
         false,
         [](LoadTest& t) {
             EXPECT_EQ(t.field(0)->Prop_Data_Index, "R3");
             EXPECT_EQ(t.field(0)->Prop_HP, 2);
         }},
        {"an empty record", [](Dictionary& r) { r = Dictionary(); }, true,
         [](LoadTest& t) {
             // With nothing to read, each part falls back to its default. The same substitute name
             // is used when the saved name contains a path separator, as the last case shows.
             EXPECT_EQ(t.data().Current_Save_Name, "Restored_Save");
             EXPECT_EQ(t.data().Money, 200);
             EXPECT_EQ(t.data().Weapon_Shop_Unlock_Weapon_Array, (Array{"W0"}));
             EXPECT_EQ(t.weapons()->slot_gun(1), nullptr);
             EXPECT_TRUE(t.log().contains("未找到新闻事件信息，已恢复为默认值"));
         }},
        {"a name with a separator", [](Dictionary& r) { r.set("Name", "../x"); }, true,
         [](LoadTest& t) { EXPECT_EQ(t.data().Current_Save_Name, "Restored_Save"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The copy has to be deep, because most edits reach into nested parts. A shallow copy
        // would share those with good, and one case's erase would carry over into the next.
        Dictionary record = good.duplicate(true);
        c.edit(record);
        log().clear();
        load(record);
        // Compared as equal, so a damage line that appears without cause fails just like one that
        // is missing.
        EXPECT_EQ(log().contains(DAMAGED), c.damaged);
        EXPECT_TRUE(log().contains("载入存档完成"));
        c.check(*this);
    }
}

TEST_F(LoadTest, OneStepAnUnpausedFrameAndASecondLoadStartsAgain) {
    const Dictionary record = saved_game();
    int completed = 0;
    data().signal_load_game_complete.connect([&] { ++completed; });
    // Leaves the base first, so the load has to build the scene and a new player itself.
    to_main_menu();
    data().load_game(record);
    // load_game only prepares the load; no step has run until a frame passes.
    EXPECT_EQ(data().Load_Step, 0);
    run_frames(1);
    // The base and its new player came before step 0, which filled them.
    ASSERT_NE(player(), nullptr);
    EXPECT_EQ(global().get_current_scene()->get_name(), "Map_Base");
    EXPECT_EQ(player()->Coin_Spent, -40);
    EXPECT_EQ(data().Load_Step, 1);
    EXPECT_TRUE(data().is_processing());

    tree().set_pause(true);
    // Three paused frames must not advance the load. The single frame after the pause then moves
    // it from 1 to 2.
    run_frames(3);
    EXPECT_EQ(data().Load_Step, 1);
    tree().set_pause(false);
    run_frames(1);
    EXPECT_EQ(data().Load_Step, 2);

    // A second load in the middle of the first starts over at step 0, and from there six frames
    // bring it to 6.
    data().load_save_data(record);
    EXPECT_EQ(data().Load_Step, 0);
    run_frames(6);
    EXPECT_EQ(data().Load_Step, 6);
    EXPECT_FALSE(data().is_processing());
    // The abandoned first load sends no signal, so two starts give one completion.
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(log().contains("基地商店重新读取解锁状态"));
    // Further frames leave the step at 6, since processing was switched off at the end.
    run_frames(2);
    EXPECT_EQ(data().Load_Step, 6);
}

TEST_F(LoadTest, ANewGameAfterAnEditOrALoadStartsFromTheDefaultLoadout) {
    const Dictionary record = saved_game();
    data().Chick_Skill_00.set("Weapon", "W1");
    data().Chick_Skill_00.set("Price", 0);
    data().save_game();
    // Keeps a handle on the row object, so the loop can check that a new game resets this row in
    // place and doesn't put another one there.
    const Dictionary first_loadout = data().Chick_Skill_00;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Round 0 starts the new game right after the edit, round 1 after loading the save that
        // carries it. Both must end with W0 and 270, not the edited W1 and 0.
        if (round == 1) load(data().read_save_file("Anna"));
        global().start_teach_level();
        const Dictionary row = data().Chick_Skill_List[0].as_dictionary();
        EXPECT_TRUE(row.same_ref(data().Chick_Skill_00));
        EXPECT_TRUE(row.same_ref(first_loadout));
        EXPECT_EQ(row.get("Name"), Variant("小鸡特攻队"));
        EXPECT_EQ(row.get("Delivery_Equipment"), Variant("D0"));
        EXPECT_EQ(row.get("Weapon"), Variant("W0"));
        EXPECT_EQ(row.get("Price"), Variant(270));
        run_frames(2);
    }
}

// The saved first row comes back as saved; a new loadout still copies the defaults.
TEST_F(LoadTest, ALoadKeepsTheSavedFirstLoadoutAndNewCopiesTheDefault) {
    saved_game();
    // The edit goes through the default row itself and is saved with it, so the file now holds a
    // first loadout that differs from the defaults.
    data().Chick_Skill_00.set("Name", "老队");
    data().Chick_Skill_00.set("Weapon", "W1");
    data().save_game();
    load(data().read_save_file("Anna"));
    EXPECT_EQ(data().Chick_Skill_List[0].as_dictionary().get("Name"), Variant("老队"));
    // After the load the list's first row and Chick_Skill_00 no longer agree: the row keeps the
    // saved name, while the default is back to its original values.
    EXPECT_EQ(data().Chick_Skill_00.get("Name"), Variant("小鸡特攻队"));
    // New loadouts are filled from the defaults and not from the first row, so the saved W1
    // doesn't spread to them.
    const Dictionary fresh = data().new_chick_skill();
    EXPECT_EQ(fresh.get("Weapon"), Variant("W0"));
    EXPECT_EQ(fresh.get("Price"), Variant(270));
}

TEST_F(LoadTest, ASavedMissionContinuesOnlyWhenTheRunnerKnowsItsName) {
    Dictionary record = saved_game();
    // In_Mission is true, but the name is a path and not a known mission, so nothing may be
    // started from it.
    record.set("Mission_State", Dictionary{{"In_Mission", true}, {"Mission_Name", "../../Maps/Map_Base"}, {"Mission_Step", 3}});
    load(record);
    EXPECT_FALSE(global().Mission_System->Mission_Activated);
    // Only the mission part is replaced and the same record is loaded again; a known name is taken
    // up by the runner.
    record.set("Mission_State", Dictionary{{"In_Mission", true}, {"Mission_Name", "Teach_Mission"}, {"Mission_Step", 3}});
    load(record);
    EXPECT_EQ(global().Mission_System->Current_Mission_Name, "Teach_Mission");
}

TEST_F(LoadTest, ASavedFieldComesBackClampedByTheStackRule) {
    start_at_base();
    struct Case {
        const char* index;
        int hp;
        bool taken;
        int kept;
    };
    // Counts above the limit are cut down and the prop is still taken: R0 with 9 and S1 with 5
    // both keep 3. An unknown index is refused.
    const Case cases[] = {{"R3", 3, true, 3}, {"R0", 9, true, 3}, {"S1", 5, true, 3}, {"X9", 1, false, 0}};
    // Counts only the props that were taken, because a refused one uses no field. The three
    // accepted rows are therefore looked up in fields 0, 1 and 2.
    int next = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(backpack()->restore_saved_prop(c.index, c.hp), c.taken);
        if (!c.taken) {
            EXPECT_TRUE(log().contains("存档背包道具未知，已跳过：X9"));
            continue;
        }
        EXPECT_EQ(field(next)->Prop_Data_Index, c.index);
        EXPECT_EQ(field(next)->Prop_HP, c.kept);
        ++next;
    }
}

}  // namespace
}  // namespace ff::game::test
