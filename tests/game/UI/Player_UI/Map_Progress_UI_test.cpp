/*
 * Checks the bar that maps a character's x position in the level to a marker on the display. The
 * tests set the map length, room count and current room in the shared globals, activate the bar,
 * then run a frame before reading marker positions and room marks. Four settings are covered: a
 * plain display, a row of rooms, the base with its own fixed length, and a hosted network game
 * with marks for other players. Positions are read relative to the bar's stored start, so its
 * place on the screen does not matter.
 */
#include "game/UI/Player_UI/Map_Progress_UI.h"

#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "tests/game/Game_Data/Save_Fixture.h"
#include "tests/game/Network/NetGameFixture.h"
#include "tests/game/UI/Display_Fixture.h"

namespace ff::game::test {
namespace {

double marker_x(const Map_Progress_UI& bar, const Control* mark) {
    return mark->get_global_position().x - bar.Map_Progress_Bar_begin_pos_x;
}

class MapProgressTest : public DisplayTest {
protected:
    Map_Progress_UI& bar() { return *ui->Map_Progress; }
    // The globals must be in place before the activation, since the room marks are built from
    // them; the frame after it lets the marker take its position.
    void start(int map_length, int rooms, int room) {
        global().Map_Length = map_length;
        global().Total_Map_Length = rooms;
        global().Current_Room_Num = room;
        ui->activate_map_progress_ui();
        run_frames(1);
    }
};

TEST_F(MapProgressTest, HalfWayAlongAMapOf5120PutsTheMarker284PixelsIn) {
    ASSERT_NE(ui->Map_Progress, nullptr);
    EXPECT_FALSE(bar().is_visible());
    // 2560 is half of 5120. Only x is changed, so the player keeps its height.
    player_->set_global_position({2560, player_->get_global_position().y});
    start(5120, 1, 1);
    EXPECT_TRUE(bar().is_visible());
    EXPECT_NEAR(marker_x(bar(), bar().Player_Pos), 300 - 16, 0.5);
    ui->shut_down_map_progress_ui();
    EXPECT_FALSE(bar().is_visible());
    EXPECT_FALSE(bar().is_processing());
}

TEST_F(MapProgressTest, TheRoomsReachedStandTallAndTheOthersFlat) {
    struct Row {
        int rooms, room;
        std::vector<bool> tall;
    };
    // Room 5 of 2 lies past the end: both marks stand tall and no extra one appears. The three
    // starts share one bar, so the size check also proves that old marks are replaced; adding to
    // them would give four on the second start.
    for (const Row& r : {Row{2, 2, {true, true}}, Row{2, 1, {true, false}}, Row{2, 5, {true, true}}}) {
        start(5120, r.rooms, r.room);
        ASSERT_EQ(bar().Map_Room_Mark_List.size(), r.tall.size()) << "room " << r.room;
        for (size_t i = 0; i < r.tall.size(); ++i)
            EXPECT_EQ(bar().Map_Room_Mark_List[i]->get_custom_minimum_size(),
                      r.tall[i] ? Map_Progress_UI::ROOM_MARK_TALL : Map_Progress_UI::ROOM_MARK_FLAT)
                << "room " << r.room << " mark " << i;
    }
}

class MapProgressBaseTest : public SaveTest {};

TEST_F(MapProgressBaseTest, TheBaseIs6400LongWithNoRoomMarks) {
    // A room count above zero is set before the base starts, and the mark list is still expected
    // to stay empty.
    global().Total_Map_Length = 3;
    start_at_base();
    Map_Progress_UI* bar = player()->UI->Map_Progress;
    ASSERT_NE(bar, nullptr);
    player()->UI->activate_map_progress_ui();
    EXPECT_DOUBLE_EQ(bar->Map_Length, 6400);
    EXPECT_TRUE(bar->Map_Room_Mark_List.empty());
}

class MapProgressOnlineTest : public NetGameFixture {};

TEST_F(MapProgressOnlineTest, TheOtherPlayersMarksMoveUntilAPlayerIsNoLongerListed) {
    global().Start_Game();
    ASSERT_TRUE(run_until([&] { return global().get_player() != nullptr; }, 10));
    start_as_host();
    run_frames(2);
    Character_Player_Control* own = global().get_player();
    Map_Progress_UI* bar = own->UI->Map_Progress;
    own->UI->activate_map_progress_ui();
    // The list is keyed by player number and holds object ids. An entry that leads to no live node
    // gives null here, which the next line stops on.
    auto* second = object_cast<Node2D>(network().Network_Player_List.get(2, Variant()).as_object_id());
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(bar->All_NetPlayer_Mark_List[0]->is_visible()) << "the own player has the white marker";
    EXPECT_TRUE(bar->All_NetPlayer_Mark_List[1]->is_visible());
    EXPECT_TRUE(bar->All_NetPlayer_Mark_List[2]->is_visible());
    // Half of the bar's own length, so the expected 284 pixels hold whatever length this map has.
    second->set_global_position({bar->Map_Length / 2, second->get_global_position().y});
    run_frames(1);
    Control* mark = bar->All_NetPlayer_Mark_List[1];
    EXPECT_NEAR(marker_x(*bar, mark), 300 - 16, 0.5);
    network().Network_Player_List.erase(2);
    // The entry is erased before the node moves. If the bar still followed the node, the mark
    // would run back to the start of the bar instead of staying at 284.
    second->set_global_position({0, second->get_global_position().y});
    run_frames(1);
    EXPECT_NEAR(marker_x(*bar, mark), 300 - 16, 0.5) << "an unlisted player is no longer read";
}

}  // namespace
}  // namespace ff::game::test
