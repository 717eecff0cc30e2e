// The command post at the base: the deposit turns carried intelligence into
// unopened items and map pieces into main-mission steps, the building lets
// one user at a time into its menu, and the menu's options open their screens.
#include "game/Prop/Mission_Props/Map_Fragment.h"
#include "game/UI/Intelligence_UI/Intelligence_UI.h"
#include "game/UI/Notification_UI/Notification_UI.h"
#include "game/UI/Shop_UI/Dialogue_Options_Button.h"
#include "tests/game/Building/Command_Post_Fixture.h"

#include <vector>

namespace ff::game::test {
namespace {

// Keeps order and duplicates, so a comparison with the result checks the sequence of deposits and
// not only their set.
std::vector<String> strings(const Array& list) {
    std::vector<String> out;
    for (const Variant& v : list) out.push_back(v.as_string());
    return out;
}

// One row of the deposit test: what goes into the backpack, then what must come out as list
// entries, remaining props and notices.
struct Deposit_Case {
    const char* name;
    // Each pair is a prop index and its number of units. Every unit becomes one entry, so {"R4",
    // 3} gives "Intelligence" three times.
    std::vector<std::pair<const char*, int>> carried;
    std::vector<String> deposited;
    // What the backpack still holds afterwards, in field order.
    std::vector<String> kept;
    // Counts of notices by colour. A deposit gives one yellow notice however many units it takes,
    // so five units still count 1, while red stands for a refused map piece.
    int yellow;
    int red;
};

// In the second row the refused M0 does not end the walk through the backpack: R6 behind it is
// still deposited, which gives one red and one yellow notice from a single visit.
TEST_F(CommandPostTest, TheDepositTakesIntelligenceInBackpackOrderAndLeavesTheRest) {
    const std::vector<Deposit_Case> cases = {
        {"three then two", {{"R4", 3}, {"R5", 2}, {"R0", 2}},
         {"Intelligence", "Intelligence", "Intelligence", "Intelligence_Key", "Intelligence_Key"}, {"R0"}, 1, 0},
        {"a piece with no open main mission stays", {{"M0", 1}, {"R6", 1}}, {"Intelligence_Main"}, {"M0"}, 1, 1},
        {"nothing to deposit", {{"R0", 1}}, {}, {"R0"}, 0, 0},
    };
    for (const Deposit_Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one player and one set of game data, so whatever the previous row left
        // behind must go before the next one is filled in.
        empty_backpack();
        notices.clear();
        data().Intelligence_New_List.clear();
        // With this list empty, a map piece has no main mission to advance and has to be refused.
        data().Current_Unlocked_Main_Mission_List.clear();
        for (const auto& [index, hp] : c.carried) ASSERT_TRUE(backpack()->restore_saved_prop(index, hp));
        // The log keeps growing over the rows, so the count before the visit is subtracted
        // afterwards.
        const int unusable = log().count("任务物品不可用");
        // Calling the handler directly leaves physics out of this test; the walk into the area has
        // a test of its own below.
        post()->_on_Command_Post_Area_body_entered(player());
        EXPECT_EQ(strings(data().Intelligence_New_List), c.deposited);
        std::vector<String> kept;
        for (Backpack_Field* f : backpack()->fields())
            if (f->Status) kept.push_back(f->Prop_Data_Index);
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(count("K_Intelligence_Deposited", "Yellow"), c.yellow);
        EXPECT_EQ(count("k此任务物品不可用", "Red"), c.red);
        EXPECT_EQ(log().count("任务物品不可用") - unusable, c.red);
        // The total rules out notices of another key or colour that the two counts above would
        // miss.
        EXPECT_EQ(notices.size(), size_t(c.yellow + c.red));
    }
}

// The empty slot is skipped and logged but stays occupied, and the slot behind it is still
// deposited.
TEST_F(CommandPostTest, ASlotOfNoUnitsDepositsNothingAndSaysSo) {
    ASSERT_TRUE(backpack()->restore_saved_prop("R4", 2));
    ASSERT_TRUE(backpack()->restore_saved_prop("R5", 1));
    // The units are taken away after a normal restore, which leaves an occupied slot holding 0.
    // Fields are numbered from 1, so this is the R4 slot.
    backpack()->field(1)->Prop_HP = 0;
    post()->store_Intelligence(player());
    EXPECT_EQ(strings(data().Intelligence_New_List), std::vector<String>{"Intelligence_Key"});
    EXPECT_TRUE(backpack()->field(1)->Status);
    EXPECT_FALSE(backpack()->field(2)->Status);
    EXPECT_EQ(log().count("的情报数量 0 无效，未存入"), 1);
}

TEST_F(CommandPostTest, OnlyTheLocalPlayerWalkingInDeposits) {
    ASSERT_TRUE(backpack()->restore_saved_prop("R4", 2));
    auto* copy = static_cast<Character_Player_Basic*>(SceneRegistry::get().instance("Character/Network_Character_Player"));
    ASSERT_NE(copy, nullptr);
    copy->Player_Num = 2;
    copy->set_position(AWAY + Vector2{100, 0});
    global().get_current_scene()->add_child(copy);
    run_frames(2);
    // Puts the copy just above the building's origin. The ten frames give the area time to report
    // it, so an empty list means the copy was ignored and not merely unnoticed yet.
    copy->set_global_position(post()->get_global_position() + Vector2{0, -40});
    run_frames(10);
    EXPECT_TRUE(data().Intelligence_New_List.empty()) << "a co-op copy deposits nothing here";
    EXPECT_TRUE(backpack()->field(1)->Status);

    // The same spot now works for the local player, which shows that the position used for the
    // copy does lie within the area. R4 held two units, hence two entries.
    player()->set_global_position(post()->get_global_position() + Vector2{0, -40});
    ASSERT_TRUE(run_until([&] { return data().Intelligence_New_List.size() == 2; }, 2));
    EXPECT_FALSE(backpack()->field(1)->Status);
}

// One row of the map piece test: the open missions with their steps, the number of M0 pieces
// handed in one by one, and the state expected after the last.
struct Piece_Case {
    const char* name;
    Array entries;
    int pieces;
    // Steps of the entries afterwards.
    std::vector<int64_t> steps;
    // Null means that no notification may arrive, while an empty string means that one arrives
    // with an empty second line.
    const char* last_line;
    // Null skips the log check; otherwise the line must appear exactly once more than before the
    // row.
    const char* log_line;
};

// A piece goes to the first entry that can take it, and an entry at step 3 is complete. With M0 at
// 3 and another M0 at 0, one piece leaves the first at 3 and moves the second to 1. In the last
// row the M0 piece passes over N0 and moves M1 from 1 to 2.
TEST_F(CommandPostTest, MapPiecesMoveTheMainMissionOn) {
    const std::vector<Piece_Case> cases = {
        {"three pieces of the first", Array{main_entry("M0", 0)}, 3, {3}, "k山区情报搜集任务已解锁", nullptr},
        {"a fourth is used up", Array{main_entry("M0", 3)}, 1, {3}, nullptr, "灰狼杰克任务进度已达成"},
        {"a second entry takes it once the first is complete", Array{main_entry("M0", 3), main_entry("M0", 0)}, 1,
         {3, 1}, "k工厂情报搜集任务已解锁", nullptr},
        {"the second main mission", Array{main_entry("N0", 0), main_entry("M1", 1)}, 1, {0, 2}, "", nullptr},
    };
    for (const Piece_Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The deposit writes Current_Step into these entries, so a deep copy keeps the steps of
        // the case table as they were written.
        data().Current_Unlocked_Main_Mission_List = c.entries.duplicate(true);
        data().Intelligence_Gather_Factory_Unlocked = false;
        data().Intelligence_Gather_City_Unlocked = false;
        data().Intelligence_Gather_Mountain_Unlocked = false;
        Notification_UI* notice = player()->UI->Notification_UI;
        // A marker text: if it is still there after the deposits, no notification has overwritten
        // it, which even an empty second line would have done.
        notice->Current_Note_2 = "unchanged";
        const int logged = c.log_line ? log().count(c.log_line) : 0;
        std::vector<bool> flags;
        for (int i = 0; i < c.pieces; ++i) {
            ASSERT_TRUE(backpack()->restore_saved_prop("M0", 1));
            post()->store_Intelligence(player());
            // The piece leaves the backpack in every row, also where the mission is already
            // complete and no step is gained.
            EXPECT_FALSE(backpack()->field(1)->Status) << "piece " << i;
            // Three flags are noted after each piece, always in the order factory, city,
            // mountains, so three pieces give nine values.
            flags.push_back(data().Intelligence_Gather_Factory_Unlocked);
            flags.push_back(data().Intelligence_Gather_City_Unlocked);
            flags.push_back(data().Intelligence_Gather_Mountain_Unlocked);
        }
        for (size_t i = 0; i < c.steps.size(); ++i)
            EXPECT_EQ(data().Current_Unlocked_Main_Mission_List[int64_t(i)].as_dictionary().get("Current_Step"),
                      Variant(c.steps[i]))
                << i;
        if (c.last_line) {
            EXPECT_EQ(notice->Current_Note_1, "k主要任务进度更新");
            EXPECT_EQ(notice->Current_Note_2, c.last_line);
            EXPECT_EQ(notice->Current_Icon, data().get_prop_row("M0").get("Icon").as_string());
        } else {
            EXPECT_EQ(notice->Current_Note_2, "unchanged");
        }
        if (c.log_line) {
            EXPECT_EQ(log().count(c.log_line), logged + 1);
        }
        // Read the nine flags in threes. After the second piece they are true, true, false: each
        // step opens one more area and keeps the earlier ones open.
        if (c.pieces == 3) {
            // The factory, then the city, then the mountains.
            const std::vector<bool> in_order{true, false, false, true, true, false, true, true, true};
            EXPECT_EQ(flags, in_order);
        }
    }
}

TEST_F(CommandPostTest, OneUserAtATimeAndQuitGivesThePlayerBack) {
    Command_Post_Option* opened = open_menu();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Command_Post, post()->get_instance_id());
    EXPECT_EQ(opened->get_scene_file_path(), Command_Post::MENU_SCENE);
    EXPECT_FALSE(post()->is_Available);
    EXPECT_EQ(player()->state, Character_Player_Basic::DISABLE);
    EXPECT_TRUE(player()->Lock_Camera);

    // The building is taken, so even its present user gets only the red notice from a second
    // interaction.
    post()->interact(player());
    EXPECT_EQ(count("K_IP_Unavailable", "Red"), 1);

    int objectives = 0;
    // The comparison adds 1 for this objective and 0 for any other, so unrelated reports do not
    // disturb the count.
    post()->signal_mission_objective_completed.connect([&](const String& m) { objectives += m == "Quit_Command_Post"; });
    opened->quit();
    run_frames(1);
    EXPECT_EQ(menu(), nullptr);
    EXPECT_TRUE(post()->is_Available);
    EXPECT_EQ(player()->state, Character_Player_Basic::NORMAL);
    EXPECT_FALSE(player()->Lock_Camera);
    EXPECT_FALSE(global().in_UI);
    // Outside mission mode, leaving the menu reports nothing. The listener was connected before
    // quit, so a report would have been counted.
    EXPECT_EQ(objectives, 0);

    // The listener is still connected, so this second visit, now in mission mode, must raise the
    // count to exactly 1.
    post()->in_Mission_Mode = true;
    ASSERT_NE(open_menu(), nullptr) << "the next user gets in";
    menu()->quit();
    run_frames(1);
    EXPECT_EQ(objectives, 1);
}

TEST_F(CommandPostTest, ThePadWalksTheOptionsAndTheIntelligenceScreenComesBack) {
    // Set before the menu opens, because with a pad connected the first option has to be hovered
    // from the start.
    global().Joy_Connected = true;
    Command_Post_Option* opened = open_menu();
    ASSERT_NE(opened, nullptr);
    run_frames(1);
    const std::vector<Dialogue_Options_Button*> options = opened->options();
    ASSERT_EQ(options.size(), 2u);
    EXPECT_TRUE(options[0]->is_hovering());
    // The choice stops at both ends and does not wrap: up at 0 stays at 0, and a second down stays
    // at 1. The last step returns to 0, the option that is pressed below.
    const struct {
        Signal<>* signal;
        int expected;
    } steps[] = {{&global().signal_action_up, 0},
                 {&global().signal_action_down, 1},
                 {&global().signal_action_down, 1},
                 {&global().signal_action_up, 0}};
    for (const auto& step : steps) {
        step.signal->emit();
        EXPECT_EQ(opened->Current_Button_Num, step.expected);
        EXPECT_EQ(options[size_t(step.expected)]->is_hovering(), true);
        // With two options, 1 - expected is the index of the other one, which must have lost its
        // hover.
        EXPECT_EQ(options[size_t(1 - step.expected)]->is_hovering(), false);
    }
    global().signal_action_interact.emit();
    // The option acts only when its press has played out, so the test waits slightly longer than
    // PRESS_SECONDS.
    run_seconds(Dialogue_Options_Button::PRESS_SECONDS + 0.1);
    auto* screen = dynamic_cast<Intelligence_UI*>(player()->UI->get_node_or_null("Intelligence_UI"));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Command_Post_UI, opened->get_instance_id());
    EXPECT_EQ(global().Current_UI, screen->get_instance_id());
    // Checked after the menu's own showing time too, so that Body is known to stay hidden behind
    // the new screen.
    run_seconds(Command_Post_Option::SHOW_SECONDS + 0.1);
    EXPECT_FALSE(opened->get_node_as<Control>("Body")->is_visible());

    screen->quit();
    run_frames(1);
    // Closing the inner screen hands Current_UI back to the menu beneath. in_UI stays true, since
    // the player is still in a menu.
    EXPECT_EQ(global().Current_UI, opened->get_instance_id());
    EXPECT_TRUE(opened->get_node_as<Control>("Body")->is_visible());
    EXPECT_TRUE(global().in_UI);
}

}  // namespace
}  // namespace ff::game::test
