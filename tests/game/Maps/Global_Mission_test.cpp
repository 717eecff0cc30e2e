/*
 * Runs a mission from its card to the return to base: start and refusal, the rooms and checkpoints
 * on the way, the bookkeeping at the end, and the limits on dropped guns and magazines. The tests
 * act on the shared Global, game data and player of the mission fixture, then step frames to let
 * delayed work happen. A delay in seconds is multiplied by FRAMES_PER_SECOND, with a few frames of
 * margin. Where the outcome hangs on a random pick, the global Rng is seeded just before the draw,
 * so seeding and stepping must keep their order.
 */
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Rng.h"
#include "game/Maps/Mission_System/Mission_System.h"
#include "game/Prop/Pickable_Props/Magazine.h"
#include "game/Sound/Sound_UI.h"
#include "engine/ui/Label.h"
#include "game/UI/Notification_UI/Notification_S_Component.h"
#include "game/UI/Notification_UI/Notification_UI.h"
#include "tests/game/Maps/Mission_Fixture.h"

namespace ff::game::test {

namespace {

using A = Global::Map_Areas;

// A seed whose first draw modulo `mod` is `value`.
uint64_t seed_for(uint32_t value, uint32_t mod) {
    // Zero is not tried as a seed. The search has no upper bound, so value must be below mod, or
    // the loop would never end.
    for (uint64_t s = 1;; ++s) {
        // A fresh generator per candidate keeps the test on the first draw. For value 0 and mod 3
        // it returns the smallest seed whose first draw divides by 3.
        Rng probe(s);
        if (probe.randi() % mod == value) return s;
    }
}

// The four threat levels in a fixed order, which the brace lists in the tables below rely on: {6,
// 3, 4, 4} is jungle 6, factory 3, mountains 4, city 4. The defaulted comparison lets one
// EXPECT_EQ check them together.
struct Levels {
    int jungle, factory, mountains, city;
    bool operator==(const Levels&) const = default;
};

class MissionLife : public MissionTest {
protected:
    Levels levels() {
        return {data().Jungle_Threat_Level, data().Factory_Threat_Level, data().Mountains_Threat_Level,
                data().City_Threat_Level};
    }
    void set_levels(Levels l) {
        data().Jungle_Threat_Level = l.jungle;
        data().Factory_Threat_Level = l.factory;
        data().Mountains_Threat_Level = l.mountains;
        data().City_Threat_Level = l.city;
    }
    // Follows the player's UI pointers unchecked, so it needs a player whose interface already
    // stands.
    Notification_UI& notice() { return *player()->UI->Notification_UI; }
    // The mission ends and the base stands with the bookkeeping done.
    void finish() {
        // The call starts the delay, and the frames after it carry the game past the bookkeeping.
        // The assertion below stops this helper alone on failure, and the calling test goes on.
        global().mission_accomplished();
        run_frames(int(Global::ACCOMPLISHED_DELAY * FRAMES_PER_SECOND) + 3);
        ASSERT_EQ(scene_name(), "Map_Base");
    }
    // The same with the Rng seeded on the bookkeeping's frame, after the
    // room's own draws (its assembly, spawners and hostages) of the delay.
    void finish_seeded(uint64_t seed) {
        global().mission_accomplished();
        // Stops one frame short of the delay. With the 4 frames after the seeding the total is the
        // delay plus 3, the same as in finish().
        run_frames(int(Global::ACCOMPLISHED_DELAY * FRAMES_PER_SECOND) - 1);
        Rng::global().seed(seed);
        run_frames(4);
        ASSERT_EQ(scene_name(), "Map_Base");
    }
    // Held rows name their mission under "Mission_Index", while a card handed to set_intelligence
    // uses "Index". The bookkeeping has to match the one against the other.
    static Dictionary card_row(const char* index) { return Dictionary{{"Mission_Index", index}}; }
};

TEST_F(MissionLife, StartMissionTakesTheCardOnceAndResetsTheRun) {
    // Leftovers of an earlier run, all different from their starting values, so that a counter
    // start_mission forgets to reset shows up below.
    global().Enemy_Kill_Number = 7;
    global().Beast_Card_Num = 3;
    global().Current_Room_Num = 4;
    global().Threat_level_Increments = -3;
    player()->Coin_Obtained = player()->Coin_Spent = player()->Diamond_Obtained = player()->Diamond_Spent = 9;
    player()->Alloy_Stored_Num = player()->Herb_Stored_Num = player()->Chip_Stored_Num = 9;
    Dictionary card = mission_card("Normal", "Mountain", "N1");
    card.set("Threat_Level", 6);
    card.set("is_Night", true);
    card.set("NoFly_Zone", true);
    start(card);

    EXPECT_TRUE(global().is_In_Mission_Map);
    EXPECT_EQ(global().Map_Area, A::Mountains);
    EXPECT_EQ(global().Threat_level, 6);
    EXPECT_TRUE(global().is_Night);
    EXPECT_TRUE(global().is_NoFly_Zone);
    EXPECT_EQ(global().Total_Map_Length, 2);
    EXPECT_EQ(global().Enemy_Kill_Number + global().Beast_Card_Num, 0);
    EXPECT_EQ(global().Current_Room_Num, 1);
    // The increment goes back to 2 and not to zero: that is the rise the mission's own area gets
    // if nothing changes it during the run.
    EXPECT_EQ(global().Threat_level_Increments, 2);
    for (int counter : {player()->Coin_Obtained, player()->Coin_Spent, player()->Diamond_Obtained,
                        player()->Diamond_Spent, player()->Alloy_Stored_Num, player()->Herb_Stored_Num,
                        player()->Chip_Stored_Num})
        EXPECT_EQ(counter, 0);
    // The player node is carried over into the room's scene rather than left under the scene
    // before it.
    EXPECT_EQ(player()->get_parent(), global().get_current_scene());

    // Room 3 serves as a marker. A second start that got past the check would put the number back
    // to 1.
    global().Current_Room_Num = 3;
    global().start_mission();
    EXPECT_TRUE(log().contains("开始任务失败，因为已在任务中"));
    EXPECT_EQ(global().Current_Room_Num, 3);
}

// A bad card is not taken, and no mission starts on it (nor on the card before).
TEST_F(MissionLife, ABadCardIsRefusedAndNoMissionStarts) {
    // One way to spoil a card: the value is written over the key of a card that is otherwise good,
    // so the refusal can be laid to that key.
    struct Case {
        const char* what;
        const char* key;
        Variant value;
    };
    // Types are strict here: "2" is refused as a room count although it reads as a number, and 4.5
    // is refused as a threat level. The hotel map is registered, yet it does not belong to row N1.
    const Case cases[] = {
        {"unknown area", "Map_Area", "Moon"},
        {"no rooms", "Total_Map_Length", 0},
        {"rooms as text", "Total_Map_Length", "2"},
        {"threat as real", "Threat_Level", 4.5},
        {"night as text", "is_Night", "yes"},
        {"unregistered map", "Start_Map_Path", "Maps/Nowhere"},
        {"another registered map than its row's", "Start_Map_Path", HOTEL_MAP},
        {"unknown catalogue row", "Index", "Z9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        global().set_intelligence(mission_card("Normal", "Jungle", "N1"));
        Dictionary card = mission_card("Normal", "Jungle", "N1");
        card.set(c.key, c.value);
        // Cleared after the good card and before the bad one, so the message found below belongs
        // to this round.
        log().clear();
        global().set_intelligence(card);
        global().start_mission();
        EXPECT_TRUE(log().contains("开始任务失败，任务信息无效"));
        EXPECT_FALSE(global().is_In_Mission_Map);
    }
    // A gathering card carries no "Index": its area's template decides; the threat is clamped.
    Dictionary gather = mission_card("Intelligence_Gather", "Jungle", "");
    // Removing the key is not the same as an unknown "Index": "Z9" is refused above, while a
    // gathering card without the key starts.
    gather.erase("Index");
    gather.set("Threat_Level", 99);
    start(gather);
    EXPECT_EQ(global().Threat_level, data().Threat_Level_Limit);
}

TEST_F(MissionLife, RoomsAreJoinedByHotelsUnlessTheCardSaysSafeHouses) {
    // A nil hotel_cover stands for a card without the key, which must act like true. An explicit
    // false alone leads to the safe house.
    struct Case {
        Variant hotel_cover;
        const char* next;
    };
    for (const Case& c : {Case{Variant(), "Map_Start_Hotel"}, Case{false, "Map_Start_Safe_House"},
                          Case{true, "Map_Start_Hotel"}}) {
        SCOPED_TRACE(c.next);
        // The round before left its mission running, and start_mission refuses while this flag is
        // set, so it is lowered by hand.
        global().is_In_Mission_Map = false;
        Dictionary card = mission_card("Normal", "Jungle", "N1");
        if (!c.hotel_cover.is_nil()) card.set("Hotel_Cover", c.hotel_cover);
        start(card);
        global().go_next_room();
        // Two frames before the delay ends the old room must still stand. Four more frames pass
        // the end by two, and the next room must be there.
        run_frames(int(Global::NEXT_ROOM_DELAY * FRAMES_PER_SECOND) - 2);
        EXPECT_EQ(scene_name(), "Map_Start");
        run_frames(4);
        EXPECT_EQ(scene_name(), c.next);
        EXPECT_EQ(global().Current_Room_Num, 2);
    }
}

TEST_F(MissionLife, AnOfflineHotelCheckpointSnapshotsInMemoryAndMovesOn) {
    // Puts a real save on disk first, so there are bytes to compare with after the checkpoint.
    data().save_game();
    const std::string file = file_bytes("Mission_Test");
    ASSERT_FALSE(file.empty());
    start(mission_card("Normal", "Jungle", "N1"));
    // Emptied so that a filled Save_Data afterwards can come from save_hotel alone.
    data().Save_Data = Dictionary();
    global().save_hotel();
    EXPECT_TRUE(global().has_Hotel_Saved);
    EXPECT_FALSE(data().Save_Data.empty());
    // Byte for byte the same file: the offline checkpoint lives in memory and does not touch the
    // save on disk.
    EXPECT_EQ(file_bytes("Mission_Test"), file);
    bool noticed = false;
    // Other notices may be up at the same moment, so the whole list is searched instead of its
    // last entry.
    for (auto* n : player()->UI->Notification_S_UI->live_notices())
        noticed = noticed || n->Notice_Ladel_1->get_text() == "K_Checkpoint_Logged";
    EXPECT_TRUE(noticed);
    run_frames(int(Global::NEXT_ROOM_DELAY * FRAMES_PER_SECOND) + 2);
    EXPECT_EQ(scene_name(), "Map_Start_Hotel");
}

// Each area's three draws: the mission's area rises by 2, the drawn one falls by 1.
TEST_F(MissionLife, AnotherAreaLosesALevelByTheDraw) {
    // draws[i] holds the levels expected when the first draw modulo 3 gives i.
    struct Case {
        A area;
        Levels draws[3];
    };
    // The order of the other areas differs by row and is pinned here. A jungle mission with draw 0
    // turns 4, 4, 4, 4 into 6, 3, 4, 4, as the factory is first in line. For the city the order is
    // factory, mountains, jungle, and for the mountains factory, jungle, city.
    const Case cases[] = {
        {A::Jungle, {{6, 3, 4, 4}, {6, 4, 3, 4}, {6, 4, 4, 3}}},
        {A::Factory, {{3, 6, 4, 4}, {4, 6, 3, 4}, {4, 6, 4, 3}}},
        {A::Mountains, {{4, 3, 6, 4}, {3, 4, 6, 4}, {4, 4, 6, 3}}},
        {A::City, {{4, 3, 4, 6}, {4, 4, 3, 6}, {3, 4, 4, 6}}},
    };
    for (const Case& c : cases)
        for (uint32_t draw = 0; draw < 3; ++draw) {
            SCOPED_TRACE(cat(Global::area_name(c.area), " draw ", draw));
            // The changes add up on the stored levels, so each draw has to start again from four
            // fours.
            set_levels({4, 4, 4, 4});
            global().Map_Area = c.area;
            global().Threat_level_Increments = 2;
            // Seeded directly before the call, because any draw in between would use up the first
            // number, the one seed_for chose.
            Rng::global().seed(seed_for(draw, 3));
            global().change_threat_level_after_mission();
            EXPECT_EQ(levels(), c.draws[draw]);
        }
}

// The notice comes 2.5 seconds later with the area and the signed change.
TEST_F(MissionLife, TheThreatNoticeShowsTheSignedChangeAfterItsDelay) {
    // The jungle's level before, the change asked for, and the level after. The text carries the
    // change as asked, not as applied.
    struct Case {
        int from, increment, to;
        const char *key, *text;
    };
    // 1 - 3 would be -2 and the level stops at 0, yet the text still says -3. A change of 0 counts
    // as reduced and is written without a sign.
    const Case cases[] = {
        {1, -3, 0, "K_Threat_Level_Reduced", "丛林-3"},
        {2, 4, 6, "K_Threat_Level_Raised", "丛林+4"},
        {2, 0, 2, "K_Threat_Level_Reduced", "丛林0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        set_levels({c.from, 4, 4, 4});
        global().Map_Area = A::Jungle;
        global().Threat_level_Increments = c.increment;
        // Draw 0 in a jungle mission takes the level from the factory, which is why the second
        // number expected below is 3.
        Rng::global().seed(seed_for(0, 3));
        global().change_threat_level_after_mission();
        EXPECT_EQ(levels(), (Levels{c.to, 3, 4, 4}));
        // The notice keeps its last note, so the one from the round before must go, or the check
        // for silence would fail.
        notice().Current_Note_1.clear();
        // Looks 5 frames before the delay is over, and then 5 frames after it.
        run_frames(int(Global::THREAT_NOTICE_DELAY * FRAMES_PER_SECOND) - 5);
        EXPECT_TRUE(notice().Current_Note_1.empty());
        run_frames(10);
        EXPECT_EQ(notice().Current_Note_1, c.key);
        EXPECT_EQ(notice().Current_Note_2, c.text);
        EXPECT_EQ(notice().Current_Icon, "Picture/UI/Threat_level_UI_02.png");
        EXPECT_FALSE(notice().Current_Show_Effect);
    }
}

// The whole end of a mission, by type: levels, cards and main rows.
TEST_F(MissionLife, TheBookkeepingFollowsTheMissionType) {
    // One finished mission and what it leaves. card_num is the place in the unlocked list that the
    // card is said to have come from, and it may be wrong. teaching runs Mission_System's teaching
    // mission on top.
    struct Case {
        const char* what;
        const char* type;
        const char* index;
        int card_num;
        bool teaching;
        Levels after;
        std::vector<const char*> cards_left;
        std::vector<const char*> main_left;
    };
    // M0 is held twice on purpose: a final mission must take away one of the two rows and leave
    // the other.
    const std::vector<const char*> all_cards{"K1", "K2", "K3"}, all_main{"M1", "M0", "M0"};
    // The card is found by its index even when its place is wrong: K3 said to be at 0, where K1
    // stands, still removes K3, and place 7 in a list of three still removes K1. Gathering moves
    // the levels but keeps K1. A final mission lowers all four levels by one, from 4 to 3.
    // Sundries and teaching change nothing.
    const Case cases[] = {
        {"card at its place", "Key", "K2", 1, false, {6, 3, 4, 4}, {"K1", "K3"}, all_main},
        {"stale place", "Normal", "K3", 0, false, {6, 3, 4, 4}, {"K1", "K2"}, all_main},
        {"place past the end", "Resoures_Gather", "K1", 7, false, {6, 3, 4, 4}, {"K2", "K3"}, all_main},
        {"card not held", "Normal", "N1", 0, false, {6, 3, 4, 4}, all_cards, all_main},
        {"gathering", "Intelligence_Gather", "K1", 0, false, {6, 3, 4, 4}, all_cards, all_main},
        {"final", "Final", "M0", 0, false, {3, 3, 3, 3}, all_cards, {"M1", "M0"}},
        {"sundries", "Sundries", "S0", 0, false, {4, 4, 4, 4}, all_cards, all_main},
        {"teaching", "Normal", "K1", 0, true, {4, 4, 4, 4}, all_cards, all_main},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set_levels({4, 4, 4, 4});
        // The flag and both lists are rebuilt every round, since a finished mission changes them
        // and the next case would inherit that.
        data().First_Mission_Has_been_completed = false;
        data().Intelligence_Unlocked_List = Array();
        for (const char* i : all_cards) data().Intelligence_Unlocked_List.push_back(card_row(i));
        data().Current_Unlocked_Main_Mission_List = Array();
        for (const char* i : all_main) data().Current_Unlocked_Main_Mission_List.push_back(card_row(i));
        start(mission_card(c.type, "Jungle", c.index));
        global().Current_Intelligence_Num = c.card_num;
        // Started after the card, which is a plain "Normal" K1. Without the teaching mission it
        // would cost K1 and raise the jungle, so the untouched result comes from this line.
        if (c.teaching) global().Mission_System->start_mission("Teach_Mission");
        // Draw 0 makes the factory lose a level in a jungle mission, giving the 6, 3, 4, 4 of the
        // table.
        finish_seeded(seed_for(0, 3));
        if (c.teaching) global().Mission_System->finish_mission();
        EXPECT_EQ(levels(), c.after);
        std::vector<String> cards, main;
        // The indexes are compared in order, so a removal that shuffled the remaining rows would
        // fail too.
        for (const Variant& r : data().Intelligence_Unlocked_List) cards.push_back(r.as_dictionary().get("Mission_Index").as_string());
        for (const Variant& r : data().Current_Unlocked_Main_Mission_List) main.push_back(r.as_dictionary().get("Mission_Index").as_string());
        EXPECT_EQ(cards, std::vector<String>(c.cards_left.begin(), c.cards_left.end()));
        EXPECT_EQ(main, std::vector<String>(c.main_left.begin(), c.main_left.end()));
        EXPECT_EQ(data().First_Mission_Has_been_completed, String(c.type) == "Final");
    }
}

TEST_F(MissionLife, SuccessBringsANewDayTheBaseAFreshPlayerASaveAndTheBaseMusic) {
    start(mission_card("Normal", "Jungle", "N1"));
    // The raised health, the gun and its special warhead are gains of the run. After the finish
    // the health is 5, the buffs are gone and slot 1 holds a gun with the "Original" warhead.
    player()->increase_max_health(3);
    weapons()->add_initial_weapon_in_slot("W0", false, "Original", 0, 1);
    // Asserted because the check for the "Original" warhead later would prove nothing if this one
    // had not been fitted.
    ASSERT_TRUE(weapons()->equip_warhead("AP_Warhead", 1, 1));
    // The counts below must cover the end of the mission alone, without what the start logged.
    log().clear();
    finish();
    EXPECT_EQ(log().count("生成新闻事件"), 1);
    EXPECT_EQ(player()->get_parent(), global().get_current_scene());
    EXPECT_EQ(player()->Health, 5);
    EXPECT_TRUE(player()->Buff_List.empty());
    ASSERT_NE(weapons()->WeaponSlot_1, nullptr);
    EXPECT_EQ(weapons()->WeaponSlot_1->Warhead_Type, "Original");
    EXPECT_EQ(log().count("保存基础游戏信息"), 1);
    EXPECT_TRUE(std::filesystem::exists(save_file("Mission_Test")));
    EXPECT_EQ(player()->UI->New_Save_Asked, 0);
    EXPECT_EQ(sound_ui().BGM_Player->get_stream(), sound_ui().BGM_Map.at(1905728840u));
    EXPECT_FALSE(global().is_In_Mission_Map || global().is_Night || global().is_NoFly_Zone);
    // A doubled finish does nothing more.
    global().mission_accomplished();
    // Long enough for a second round of bookkeeping to show itself. The news count staying at 1
    // proves that none ran.
    run_frames(60);
    EXPECT_EQ(log().count("生成新闻事件"), 1);
}

TEST_F(MissionLife, TheTeachingMissionAsksForANewSaveInsteadOfSaving) {
    start(mission_card("Normal", "Jungle", "N1"));
    // The teaching state comes from Mission_System; the card itself is an ordinary one that would
    // otherwise end in a save.
    global().Mission_System->start_mission("Teach_Mission");
    log().clear();
    global().mission_accomplished();
    // Disabled once the base stands, in the frame the dialog is asked for.
    ASSERT_TRUE(run_until([&] { return player()->UI->New_Save_Asked == 1; }, 60));
    EXPECT_EQ(player()->state, Character_Player_Basic::DISABLE);
    EXPECT_EQ(log().count("保存基础游戏信息"), 0);
    // The name dialog stands over the base with the game paused under it.
    EXPECT_NE(player()->UI->get_parent()->get_node_or_null("New_Save_UI"), nullptr);
    EXPECT_TRUE(tree().is_paused());
    // The base's own start sets players going; the prompt's player stays held.
    run_frames(3);
    EXPECT_EQ(player()->state, Character_Player_Basic::DISABLE);
    EXPECT_EQ(global().get_current_scene()->get_name(), "Map_Base");
}

TEST_F(MissionLife, BackToBaseFromAMissionBringsBackTheLastFileSave) {
    data().Money = 1234;
    // The prop is part of the save as well, so the return is checked on the backpack and not just
    // on the money.
    ASSERT_TRUE(backpack()->restore_saved_prop("R3", 3));
    data().save_game();
    start(mission_card("Normal", "Jungle", "N1"));
    // Changed after the save. A return that merely switched scenes would keep 99, while reloading
    // brings back 1234.
    data().Money = 99;
    global().back_to_base();
    run_frames(6);
    EXPECT_EQ(scene_name(), "Map_Base");
    EXPECT_EQ(data().Money, 1234);
    EXPECT_EQ(field(0)->Prop_Data_Index, "R3");
    EXPECT_EQ(field(0)->Prop_HP, 3);
    EXPECT_FALSE(global().is_In_Mission_Map);
}

// At the base the last loaded guns come back; rows without "Index" are not counted.
TEST_F(MissionLife, BackToBaseAtTheBaseReArmsTheLastLoadedGuns) {
    // Three slots are needed, since the rows below reach as far as slot 3.
    weapons()->Max_Weapon_Slot = 3;
    // The first row has no "Index" and takes up no slot. W1 goes to slot 1, the unknown Z9 uses up
    // slot 2 and leaves it empty, and W0 lands in slot 3.
    Array guns{Dictionary{{"Name", "no index"}}, Dictionary{{"Index", "W1"}}, Dictionary{{"Index", "Z9"}},
               Dictionary{{"Index", "W0"}}};
    data().Current_Load_Save_Data = Dictionary{{"Player", Dictionary{{"Weapons", guns}}}};
    // Moved far off, so that standing at the scene's BeginningPosition afterwards is the work of
    // back_to_base.
    player()->set_global_position({900, -300});
    global().back_to_base();
    run_frames(2);
    EXPECT_EQ(player()->get_global_position().x,
              static_cast<Node2D*>(global().get_current_scene()->get_node("BeginningPosition"))->get_global_position().x);
    ASSERT_NE(weapons()->WeaponSlot_1, nullptr);
    EXPECT_EQ(weapons()->WeaponSlot_1->Weapon_Index, "W1");
    EXPECT_EQ(weapons()->WeaponSlot_2, nullptr);
    ASSERT_NE(weapons()->WeaponSlot_3, nullptr);
    EXPECT_EQ(weapons()->WeaponSlot_3->Weapon_Index, "W0");
}

// Drops things into the current scene. What was dropped is tracked by ObjectId and not by pointer,
// because the oldest are freed during the tests and an id can still be looked up: object_cast then
// gives null.
class MissionLitter : public MissionLife {
protected:
    // The scene owns the node once it is added, so the returned pointer is good only until the
    // node is freed.
    Node* drop(const String& path) {
        Node* n = SceneRegistry::get().instance(path);
        global().get_current_scene()->add_child(n);
        return n;
    }
    Node* drop_gun() { return drop(data().get_prop_row("W0").get("Pick_Path").as_string()); }
    std::vector<ObjectId> drop_guns(int n) {
        std::vector<ObjectId> ids;
        for (int i = 0; i < n; ++i) ids.push_back(drop_gun()->get_instance_id());
        return ids;
    }
};

TEST_F(MissionLitter, ASeventhGunFreesTheOldestAtTheEndOfTheFrame) {
    const auto guns = drop_guns(6);
    // Lets the first six settle in a frame of their own, so the next drop is judged apart from
    // them.
    run_frames(1);
    // The oldest gun outlives the call that pushes it out and is gone after the next frame, hence
    // a check on both sides of that frame.
    drop_gun();
    EXPECT_NE(object_cast<Node>(guns[0]), nullptr);
    run_frames(1);
    EXPECT_EQ(object_cast<Node>(guns[0]), nullptr);
    EXPECT_NE(object_cast<Node>(guns[1]), nullptr);
    EXPECT_EQ(global().Pickable_Gun_List.size(), 6u);
}

TEST_F(MissionLitter, TwoGunsInOneFrameWhileSixLieLeaveSeven) {
    const auto guns = drop_guns(6);
    run_frames(1);
    // Two come and one goes: 6 + 2 - 1 = 7, with guns[0] gone and guns[1] still there.
    drop_guns(2);
    run_frames(1);
    EXPECT_EQ(object_cast<Node>(guns[0]), nullptr);
    EXPECT_NE(object_cast<Node>(guns[1]), nullptr);
    EXPECT_EQ(global().Pickable_Gun_List.size(), 7u);
    // From seven the count holds: 7 + 1 - 1 = 7, and this time guns[1] is the oldest and goes.
    drop_gun();
    run_frames(1);
    EXPECT_EQ(object_cast<Node>(guns[1]), nullptr);
    EXPECT_EQ(global().Pickable_Gun_List.size(), 7u);
}

TEST_F(MissionLitter, AnEleventhMagazineEndsTheOldest) {
    std::vector<ObjectId> mags;
    // All eleven fall within one frame. The limit is ten, so one is over and mags[0] goes.
    for (int i = 0; i < 11; ++i) mags.push_back(drop("Prop/Magazine")->get_instance_id());
    run_frames(1);
    EXPECT_EQ(object_cast<Node>(mags[0]), nullptr);
    EXPECT_NE(object_cast<Node>(mags[1]), nullptr);
    EXPECT_EQ(global().Magazine_Lsit.size(), 10u);
}

TEST_F(MissionLife, EnemyDeadAtZeroStaysZeroAndStillSignals) {
    int heard = 0;
    global().signal_enemy_dead.connect([&] { ++heard; });
    // With no enemies left on the count, one more death must not take it to -1, but listeners
    // still have to hear of it.
    global().CurrentMap_Enemy_Amount = 0;
    global().enemy_dead();
    EXPECT_EQ(global().CurrentMap_Enemy_Amount, 0);
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace ff::game::test
