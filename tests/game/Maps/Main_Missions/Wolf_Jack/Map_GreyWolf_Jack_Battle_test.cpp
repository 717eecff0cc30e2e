// The boss map offline, on the real scene from the base: the first run's room
// and allies, the clerk, the cut-scene walk and talk, the battle that starts
// once, the boss's death, the summary 3 s after the flag, and the later runs'
// menu and feature from the card.
#include "engine/audio/AudioEvents.h"
#include "engine/core/Rng.h"
#include "game/Building/Helicopter.h"
#include "game/Building/Hotel_Bar.h"
#include "game/Building/Hotel_Reception.h"
#include "game/Building/Trap/Reinforce_Location.h"
#include "game/Character/Character_Enemy.h"
#include "game/Character/NPC/NPC_basic.h"
#include "game/Character/Player_Camera.h"
#include "game/Effects/Snowstorm.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Skill/Paratrooper_Support_Func.h"
#include "game/UI/GameUI.h"
#include "game/UI/Game_UI/Level_Summary_UI.h"
#include "game/UI/Notification_UI/Notification_S_Component.h"
#include "game/UI/Notification_UI/Notification_S_UI.h"
#include "game/UI/PlayerUI.h"
#include "game/UI/Boss_HP/Boss_HP.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "tests/game/Maps/Main_Missions/Wolf_Jack/Boss_Map_Fixture.h"

namespace ff::game::test {
namespace {

using M = Map_GreyWolf_Jack_Battle;

// Keeps the order of the menu, so comparing the result checks the order of the kinds as well as
// which ones are there.
std::vector<String> names(const Array& menu) {
    std::vector<String> out;
    for (const Variant& row : menu) out.push_back(row.as_dictionary().get("Enemy_Name").as_string());
    return out;
}

class BossMap : public BossMapTest {
protected:
    // Also false when the player has no such camera or the camera has no snowstorm, so a false
    // result doesn't prove that a stopped snowstorm is still there.
    bool snowing() {
        auto* camera = dynamic_cast<Player_Camera*>(player()->Player_Camera);
        auto* snow = camera ? dynamic_cast<Snowstorm*>(camera->get_node_or_null("Snowstorm")) : nullptr;
        return snow && snow->is_playing();
    }
    // The data is a list of tiers, each a list of rows. Tiers of 3 and 4 rows would give 7, the
    // size a flat list of all of them must have.
    int64_t all_prop_rows() {
        int64_t n = 0;
        for (const Variant& tier : data().All_Enemy_Available_Props_List) n += tier.as_array().size();
        return n;
    }
    Boss_HP* boss_bar() { return player()->UI->get_node_as<Boss_HP>("Boss_HP"); }
    // The notices on screen that read `key` `extra` in yellow.
    int notices(const String& key, const String& extra) {
        // The yellow to compare with is read from a sample notice put up here, so no colour value
        // is written into the test. Each call leaves another sample on the stack, but its key
        // differs from the one asked for and isn't counted.
        Notification_S_UI* stack = player()->UI->Notification_S_UI;
        stack->display_notification("K_Yellow_Sample", "", "Yellow");
        const Color yellow = stack->live_notices().back()->get_panel_color();
        int n = 0;
        for (Notification_S_Component* c : stack->live_notices())
            n += c->Notice_Ladel_1->get_text() == key && c->Notice_Ladel_2->get_text() == extra &&
                 c->get_panel_color() == yellow;
        return n;
    }
    // The local Dictionary shares its contents with the row in the list, so setting values on it
    // changes the game data. Where the fixture wants a row of its own, it calls `duplicate()`
    // first.
    void set_first_assist(Array& assists, bool unlocked, int amount) {
        Dictionary first = assists[0].as_dictionary();
        first.set("Has_Unlocked", unlocked);
        first.set("Amount", amount);
    }
    // Through the cut-scene to the talk with the boss.
    void walk_to_the_talk() {
        land();
        walk_into_battle();
        ASSERT_TRUE(run_until([&] { return player()->state == Character_Player_Basic::CONVERSATION; }, 900));
    }
    // The extra frames let the map act on the end of the talk before a test looks at the battle.
    void end_talk() {
        player()->quit_conversation();
        run_frames(6);
    }
    // Gives -1 when the drop node isn't in the map, so 0 means that the node exists and has sent
    // nobody.
    int paratroopers() {
        auto* drop = node<Paratrooper_Support_Func>("Paratrooper_Support_Func");
        return drop ? int(drop->Enemy_List.size()) : -1;
    }
};

TEST_F(BossMap, TheFirstRunLaysTheRoomOnceWithTheTwoRecordMenuEveryPropTierAndFreeDrinks) {
    int ready = 0;
    // Connected before the map is entered, otherwise a signal sent while the room is being laid
    // would be missed.
    global().signal_Map_Ready.connect(&global(), [&](const String&) { ++ready; });
    data().Threat_Level_Limit = 8;
    enter(true);
    run_frames(10);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(snowing());
    EXPECT_EQ(global().Map_Length, M::MAP_LENGTH);
    const Array& menu = map()->Map_Enemy_Generate_List;
    EXPECT_EQ(names(menu), (std::vector<String>{"Enemy_Hyena", "Enemy_Wolf"}));
    ASSERT_EQ(menu.size(), 2);
    EXPECT_EQ(menu[0].as_dictionary().get("Equipment_Point"), Variant(4));
    EXPECT_EQ(menu[1].as_dictionary().get("Equipment_Point"), Variant(5));
    EXPECT_EQ(menu[1].as_dictionary().get("Enemy_Path"), Variant("Character/Enemy/Enemy_Wolf"));
    // The card made by `enter` has threat level 0, yet the map offers the props of every tier.
    EXPECT_EQ(map()->Enemy_Available_Props_List.size(), all_prop_rows());
    EXPECT_EQ(data().All_Enemy_Available_Props_List.size(), 8);
    // The value is a factor on the price, so 0 means free and not "no reduction".
    EXPECT_DOUBLE_EQ(node<Hotel_Bar>("Environment/Hotel/Floor2_Bar/Hotel_Bar")->Discount, 0);
    EXPECT_TRUE(boss()->is_Disabled);
    EXPECT_FALSE(shape_disabled(M::RECEPTION_AREA));
    for (const char* ally : {"Environment/NPC_PigSally", "Environment/NPC_Victor", "Environment/NPC_Ed"}) {
        auto* npc = node<NPC_basic>(ally);
        ASSERT_NE(npc, nullptr) << ally;
        EXPECT_TRUE(npc->in_Mission_Mode);
    }
    land();
    // Checked again after landing, because the player's arrival must not lay the room a second
    // time.
    EXPECT_EQ(ready, 1);
}

TEST_F(BossMap, TheClerkGreetsTheLocalPlayerOnceWithTheBattleTheme) {
    enter(true);
    land();
    auto* clerk = node<Hotel_Reception>("Environment/Hotel/Building/Hotel_Reception");
    // Standing at the clerk is enough to start the greeting; no key is pressed.
    stand_at(clerk->get_global_position().x);
    EXPECT_TRUE(map()->Fox_Has_Meet);
    EXPECT_FALSE(clerk->Greeting_Availabled);
    EXPECT_EQ(clerk->Current_Dialogue_Theme, "Before_WolfJack_Battle");
    EXPECT_EQ(player()->state, Character_Player_Basic::CONVERSATION);
    EXPECT_EQ(player()->Conversation_Body, clerk->get_instance_id());
    player()->quit_conversation();
    run_frames(3);
    // Walking 600 away and back makes the player enter the clerk's area afresh. That he stays
    // NORMAL shows that the greeting is spent, not merely that he never left the area.
    stand_at(clerk->get_global_position().x - 600);
    stand_at(clerk->get_global_position().x);
    EXPECT_EQ(player()->state, Character_Player_Basic::NORMAL);
}

TEST_F(BossMap, PigSallyGivesOneBombingChargeOnlyWhenUnlockedAndIsDoneAfterEitherTalk) {
    // Both rows start with 2 charges. Unlocked, the talk adds one for 3 and shows a notice;
    // locked, the amount stays 2 and nothing is shown.
    const struct {
        bool unlocked;
        const char* theme;
        int amount_after;
        bool noticed;
    } cases[] = {{true, "Before_WolfJack_Battle_1", 3, true}, {false, "Before_WolfJack_Battle_2", 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.theme);
        // Must come before `enter`, since the map has already chosen the ally's talk from this
        // flag by the time it stands.
        set_first_assist(data().PigSally_Available_Assist, c.unlocked, 2);
        enter(true);
        auto* sally = node<NPC_basic>("Environment/NPC_PigSally");
        ASSERT_NE(sally, nullptr);
        EXPECT_EQ(sally->Current_Dialogue_Theme, c.theme);
        EXPECT_EQ(map()->PigSally_Assist_Unlocked, c.unlocked);
        // Only the difference is judged, so notices already on the stack don't count.
        const int before = notices("K_Assist_Bombing", "+1");
        // Runs the end of the talk directly, without playing the dialogue.
        sally->after_conversation();
        run_frames(2);
        EXPECT_EQ(data().PigSally_Available_Assist[0].as_dictionary().get("Amount"), Variant(c.amount_after));
        EXPECT_EQ(notices("K_Assist_Bombing", "+1") - before, c.noticed ? 1 : 0);
        EXPECT_FALSE(sally->is_Available);
        // The other allies keep their own talks.
        EXPECT_TRUE(node<NPC_basic>("Environment/NPC_Victor")->is_Available);
        // The next row needs a newly built map, because this ally is used up and her theme was
        // picked on entry.
        leave();
    }
}

// Follows one map through its states: untouched, cut-scene, talk, battle, and then a second end of
// talk that must change nothing. The checks depend on this order, as each stage uses what the one
// before it left.
TEST_F(BossMap, TheCutSceneWalksThePlayerToTheBossAndTheTalksEndStartsTheBattleOnce) {
    enter(true);
    land();
    // Another body in the battle area starts nothing.
    map()->on_Battle_Area_body_entered(boss());
    EXPECT_FALSE(map()->Battle_Area_Entered);
    walk_into_battle();
    EXPECT_TRUE(map()->Battle_Area_Entered);
    EXPECT_EQ(player()->state, Character_Player_Basic::DISABLE);
    EXPECT_TRUE(player()->Lock_Camera);
    EXPECT_EQ(node<AnimationPlayer>("Environment/Gate/AnimationPlayer")->get_current_animation(), "close");
    EXPECT_EQ(player()->UI->get_node_as<Label>("Boss_HP/Boss_Name")->get_text(), "K_GreyWolf_Jack");
    EXPECT_EQ(boss_bar()->Health, boss()->Health);
    // The bar has one rectangle for each point of health.
    EXPECT_EQ(int(boss_bar()->HP_Rect_List.size()), boss()->Health);
    // The bar is filled during the cut-scene but stays hidden until the battle starts.
    EXPECT_FALSE(boss_bar()->is_visible());
    EXPECT_EQ(boss()->Direction, -1);
    // Offline the line-up holds only the local player, who therefore gets the place at the point
    // itself.
    EXPECT_EQ(map()->Player_List.size(), 1);
    ASSERT_TRUE(run_until([&] { return player()->state == Character_Player_Basic::CONVERSATION; }, 900));
    EXPECT_LE(std::abs(player()->get_global_position().x - conversation_x()), Helicopter::ARRIVE_BAND + 1);
    EXPECT_EQ(player()->Conversation_Body, boss()->get_instance_id());
    // Said about once a second of the walk, not every physics frame.
    EXPECT_GE(log().count("等待玩家到达"), 1);
    EXPECT_LE(log().count("等待玩家到达"), 6);
    // Into the area again: the cut-scene ran once.
    walk_into_battle();
    // The area was entered twice, but the log line of the start appears once.
    EXPECT_EQ(log().count("玩家进入首领战区域，开始过场"), 1);
    // Taken before the talk ends, so the count after it shows that the battle's start brought the
    // soldiers.
    EXPECT_EQ(paratroopers(), 0);
    end_talk();
    EXPECT_EQ(paratroopers(), M::PARATROOPERS);
    EXPECT_TRUE(boss_bar()->is_visible());
    EXPECT_FALSE(boss()->is_Disabled);
    EXPECT_TRUE(boss()->is_Activated);
    EXPECT_TRUE(shape_disabled(M::BLOCK_BODY));
    EXPECT_EQ(AudioEvents::get()->get_state(M::MUSIC_GROUP), M::BATTLE_MUSIC);
    EXPECT_EQ(player()->state, Character_Player_Basic::NORMAL);
    // The end of the defeat talk brings nothing new.
    AudioEvents::get()->set_state(M::MUSIC_GROUP, M::NO_MUSIC);
    boss()->after_conversation();
    run_frames(6);
    EXPECT_EQ(paratroopers(), M::PARATROOPERS);
    // The music was switched off by hand before this second end of talk. Had the battle started
    // again, the battle theme would be back.
    EXPECT_EQ(AudioEvents::get()->get_state(M::MUSIC_GROUP), M::NO_MUSIC);
    EXPECT_EQ(log().count("首领战开始"), 1);
}

TEST_F(BossMap, AStepOfFiveCountsAsArrivedAndSixKeepsWalking) {
    enter(true);
    land();
    const double x = 1500;
    // The band includes its edge on both sides: for a target of 1500, 1505 and 1495 have arrived
    // while 1506 and 1494 haven't. The exact hit comes last, after a row that left the player
    // walking, so Stay there must come from this very call.
    const struct {
        double from;
        bool arrived;
    } cases[] = {{x + 5, true}, {x - 5, true}, {x + 6, false}, {x - 6, false}, {x, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        // No frame runs between placing the player and asking, so the distance is exactly the one
        // in the table.
        player()->set_global_position({c.from, floor_y() - 2});
        EXPECT_EQ(map()->move_to_position(player(), x), c.arrived);
        EXPECT_EQ(player()->Move_Dir_H == Character_basics::Dir_H_Map::Stay, c.arrived);
    }
}

TEST_F(BossMap, TheBossDeathStopsMusicAndSnowAndTheFlagBringsTheSummaryThreeSecondsLater) {
    enter(true);
    land();
    AudioEvents::get()->set_state(M::MUSIC_GROUP, M::BATTLE_MUSIC);
    // Sends the death signal without a fight. The battle was never started here, which is why the
    // music was set by hand first.
    boss()->signal_character_dead.emit();
    EXPECT_EQ(AudioEvents::get()->get_state(M::MUSIC_GROUP), M::NO_MUSIC);
    EXPECT_FALSE(snowing());
    auto summary = [&] { return global().UI->get_node_or_null("Level_Summary_UI"); };
    map()->mission_accomplished();
    // The second call must not bring a second summary; the count further down checks that.
    map()->mission_accomplished();
    // Stops five frames short of the delay. With 3 s at 60 frames a second that is 175 frames, and
    // the wait of up to 10 after it covers frame 180. A summary that comes too early or too late
    // fails.
    run_frames(int(M::SUMMARY_DELAY * FRAMES_PER_SECOND) - 5);
    EXPECT_EQ(summary(), nullptr);
    ASSERT_TRUE(run_until([&] { return summary() != nullptr; }, 10));
    // Leaves time for a second summary to turn up before they are counted.
    run_frames(2 * FRAMES_PER_SECOND);
    int summaries = 0;
    // Counts by type and not by name, since a second node could carry another name.
    for (Node* c : global().UI->get_children()) summaries += dynamic_cast<Level_Summary_UI*>(c) ? 1 : 0;
    EXPECT_EQ(summaries, 1);
    EXPECT_FALSE(player()->WeaponAvailable);
    dynamic_cast<Level_Summary_UI*>(summary())->quit();
    run_frames(2);
    EXPECT_EQ(log().count("任务完成"), 1);
}

TEST_F(BossMap, ALaterRunHasNoAlliesNoClerkAndTakesItsMenuAndFeatureFromTheCard) {
    // The first row mixes known and unknown kinds: Enemy_Nobody is logged and skipped, and Boar
    // and Rat keep the card's order. In the second row no kind is known, so the menu falls back to
    // Hyena and Wolf, and the unknown feature is logged too.
    const struct {
        const char* what;
        Array kinds;
        const char* feature;
        std::vector<String> menu;
        const char* line;
        bool hotel;  // the card's "Hotel_Cover"
    } cases[] = {
        {"card kinds", Array{"Enemy_Boar", "Enemy_Nobody", "Enemy_Rat"}, "CF_Defender", {"Enemy_Boar", "Enemy_Rat"},
         "未知敌人种类：Enemy_Nobody", true},
        {"none known", Array{"Enemy_Nobody"}, "CF_Nothing", {"Enemy_Hyena", "Enemy_Wolf"}, "未知战斗特性：CF_Nothing",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a line logged in the row before could satisfy the check for this one.
        log().clear();
        // Each row starts from the same random sequence, so the result doesn't depend on the row
        // before.
        Rng::global().seed(5);
        enter(false, Dictionary{{"Enemy_List", c.kinds}, {"Enemy_CF_Index", c.feature}, {"Hotel_Cover", c.hotel}});
        run_frames(3);
        EXPECT_EQ(names(map()->Map_Enemy_Generate_List), c.menu);
        EXPECT_TRUE(log().contains(c.line));
        for (const char* ally : {"Environment/NPC_PigSally", "Environment/NPC_Victor", "Environment/NPC_Ed"})
            EXPECT_EQ(node(ally), nullptr) << ally;
        EXPECT_TRUE(shape_disabled(M::RECEPTION_AREA));
        EXPECT_EQ(node(M::HOTEL) != nullptr, c.hotel);
        // The boss gets props of every tier on later runs too, whatever kinds the card names.
        EXPECT_EQ(boss()->Enemy_Available_Props_List.size(), all_prop_rows());
        leave();
    }
    // The card's row of the catalogue as the menu's entry.
    enter(false, Dictionary{{"Enemy_List", Array{"Enemy_Boar"}}, {"Enemy_CF_Index", "CF_Defender"}});
    // The expected values are read from the catalogue, so changing its numbers doesn't break the
    // test. Three fields change their name on the way: Path becomes Enemy_Path,
    // Equipment_Level_Limit becomes Equipment_Point and Level becomes Enemy_Point.
    const Dictionary boar = data().All_Enemy_Data.get("Enemy_Boar").as_dictionary();
    const Dictionary entry = map()->Map_Enemy_Generate_List[0].as_dictionary();
    EXPECT_EQ(entry.get("Enemy_Path"), boar.get("Path"));
    EXPECT_EQ(entry.get("Equipment_Point"), boar.get("Equipment_Level_Limit"));
    EXPECT_EQ(entry.get("Enemy_Point"), boar.get("Level"));
    EXPECT_EQ(map()->Current_Combat_Features.get("Name"), Variant("CF_Defender"));
}

TEST_F(BossMap, AReinforcementDoorAlarmsWhenAPlayerWalksInAndSendsSoldiersOfTheMapsMenu) {
    enter(true);
    land();
    for (const char* path : {"Environment/Reinforce_Location", "Environment/Reinforce_Location2"}) {
        SCOPED_TRACE(path);
        auto* door = node<Reinforce_Location>(path);
        ASSERT_NE(door, nullptr);
        EXPECT_TRUE(door->Trap_Mode);
        EXPECT_FALSE(door->Has_Alert);
    }
    auto* door = node<Reinforce_Location>("Environment/Reinforce_Location");
    const double x = door->get_global_position().x;
    stand_at(x);
    EXPECT_TRUE(door->Has_Alert);
    // Each door keeps its own alarm; walking into one must not set off the other.
    EXPECT_FALSE(node<Reinforce_Location>("Environment/Reinforce_Location2")->Has_Alert);
    auto soldiers = [&] {
        int n = 0;
        // Looks only at direct children of the map within 16 units of the door, so enemies
        // elsewhere on the map don't count.
        for (Node* c : map()->get_children())
            if (auto* e = dynamic_cast<Character_Enemy*>(c); e && std::abs(e->get_global_position().x - x) <= 16) ++n;
        return n;
    };
    EXPECT_TRUE(run_until([&] { return soldiers() == 1; }, 60 * 4));
    // Awake beside the player, the first ones leave the doorway: count the door's own word.
    EXPECT_TRUE(run_until([&] { return door->Reinforce_Num == 0; }, 60 * 4));
    // One line is logged for each soldier sent, so the total holds even after the first ones have
    // walked off.
    EXPECT_EQ(log().count("Reinforce_Location 敌人支援"), 3);
}

}  // namespace
}  // namespace ff::game::test
