// The room's treasure step: what the card asks for goes to the free treasure
// markers of the room's bricks, then the cage, threat-level box and
// explosives rolls while markers remain.
#include "engine/core/Rng.h"
#include "game/Building/Treasure_Generate_Pos.h"
#include "tests/game/Maps/Map_Brick_Fixture.h"

#include <map>

namespace ff::game::test {
namespace {

using Contents = std::map<String, int>;

// Calls create_treasure directly on bricks with a known number of markers, so the outcome depends
// on the card, the area and the seed.
class TreasureTest : public MapBrickTest {
protected:
    // A brick whose "Treasure_Position" holds `markers` treasure markers.
    Map_Brick* treasure_brick(int markers, int k = 0) {
        // A bare brick has no markers of its own, so `markers` is the exact number of free places.
        auto* brick = new Map_Brick();
        auto* holder = brick->add_new<Node2D>("Treasure_Position");
        for (int i = 0; i < markers; ++i)
            holder->add_child(Treasure_Generate_Pos::build_named(cat("Treasure_Position_", i)));
        return add_brick(brick, Map_Brick::WIDTH * k, k);
    }
    // What each marker of the room received, by name, counted.
    Contents contents() const {
        // "Mark" is the marker's own child and not treasure, so it is left out. The bricks are
        // found through the ids in the room's list, so a brick missing from that list is not
        // counted.
        Contents out;
        for (const Variant& b : map_->Map_Bricks_Current_Room)
            for (Node* marker : object_cast<Map_Brick>(b.as_object_id())->get_node("Treasure_Position")->get_children())
                for (Node* content : marker->get_children())
                    if (content->get_name() != "Mark") ++out[content->get_name()];
        return out;
    }
    // Runs the step for `card` over seeds 1..`seeds`, the room rebuilt each time.
    std::vector<Contents> run(const Dictionary& card, int markers, int seeds, Map_Start::Map_Types area) {
        std::vector<Contents> out;
        for (int seed = 1; seed <= seeds; ++seed) {
            // Drops the previous seed's brick from the list; otherwise its id would still be there
            // after the node was freed.
            map_->Map_Bricks_Current_Room.clear();
            Map_Brick* brick = treasure_brick(markers);
            map_->Map_Type = area;
            global().Current_Intelligence = card;
            Rng::global().seed(seed);
            map_->create_treasure();
            // The contents are read before the brick is queued for deletion, and the frame run
            // afterwards lets the deletion happen before the next seed.
            out.push_back(contents());
            brick->queue_free();
            run_frames(1);
        }
        return out;
    }
};

int total(const Contents& c) {
    int n = 0;
    for (const auto& [name, count] : c) n += count;
    return n;
}

// A name that was never placed has no entry in the map and counts as 0.
int count_of(const Contents& c, const char* name) {
    const auto it = c.find(name);
    return it == c.end() ? 0 : it->second;
}

TEST_F(TreasureTest, CardsChooseTheTreasureByTheTable) {
    const char* BOXES[] = {"Treasure_Box_01", "Treasure_Box_02", "Treasure_Box_03", "Treasure_Box_04"};
    // In `cages` and `crates`, -1 means that the number is left to the rolls and is not checked
    // per room; 0 or more is an exact count.
    struct Case {
        const char* what;
        Dictionary card;
        Map_Start::Map_Types area;
        int markers;
        // Always: these exact counts of the four ordinary boxes.
        std::vector<int> boxes;
        // Over the seeds: the three rolls each came up at least once.
        bool rolls;
        int cages, crates;
    };
    const Case cases[] = {
        {"Factory gathering: two alloy boxes, then the rolls",
         Dictionary{{"Mission_Type", "Resoures_Gather"}}, Map_Start::Factory, 8, {0, 2, 0, 0}, true, -1, -1},
        {"Jungle gathering: two herb boxes", Dictionary{{"Mission_Type", "Resoures_Gather"}}, Map_Start::Jungle, 8,
         {0, 0, 0, 2}, true, -1, -1},
        {"Mountain gathering: no boxes, only the rolls", Dictionary{{"Mission_Type", "Resoures_Gather"}},
         Map_Start::Mountain, 8, {0, 0, 0, 0}, true, -1, -1},
        {"rescue on two markers: two cages", Dictionary{{"Treasure_Mode", "C"}}, Map_Start::Jungle, 2, {0, 0, 0, 0},
         false, 2, 0},
        {"destroy: three crates", Dictionary{{"Treasure_Mode", "E"}}, Map_Start::City, 6, {0, 0, 0, 0}, false, 0, 3},
        {"empty mode: no boxes, still the rolls", Dictionary{{"Treasure_Mode", ""}}, Map_Start::Jungle, 8,
         {0, 0, 0, 0}, true, -1, -1},
        {"unknown mode is the empty one", Dictionary{{"Treasure_Mode", "Q"}}, Map_Start::Jungle, 8, {0, 0, 0, 0},
         true, -1, -1},
    };
    // Two checks with different reach: the box counts must hold in each room, whereas a rolled
    // item need only turn up once in the thirty rooms together. The rescue row has two markers,
    // both taken by cages, so no roll can follow. The destroy row leaves three of its six markers
    // free and still expects nothing more.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Contents seen;
        for (const Contents& room : run(c.card, c.markers, 30, c.area)) {
            for (int b = 0; b < 4; ++b) EXPECT_EQ(count_of(room, BOXES[b]), c.boxes[b]);
            if (c.cages >= 0) {
                EXPECT_EQ(count_of(room, "Cage_Hostage"), c.cages);
            }
            if (c.crates >= 0) {
                EXPECT_EQ(count_of(room, "Explosives_Storage"), c.crates);
            }
            if (!c.rolls) {
                EXPECT_EQ(count_of(room, "Treasure_Box_05"), 0);
            }
            // Adds up the rooms of all seeds for the check on the rolls below.
            for (const auto& [name, n] : room) seen[name] += n;
        }
        if (c.rolls) {
            for (const char* rolled : {"Cage_Hostage", "Treasure_Box_05", "Explosives_Storage"}) {
                EXPECT_GT(count_of(seen, rolled), 0) << rolled;
            }
        }
    }
}

// A card without Treasure_Mode is not the same as one with an empty mode: the missing key brings
// two boxes, the empty string none.
TEST_F(TreasureTest, DefaultCardPlacesTheCoinBoxAndOneResourceBox) {
    for (const Contents& room : run(Dictionary(), 8, 20, Map_Start::Jungle)) {
        EXPECT_EQ(count_of(room, "Treasure_Box_01"), 1);
        // Which resource box comes is drawn, so the three kinds are added together and must make
        // exactly one.
        EXPECT_EQ(count_of(room, "Treasure_Box_02") + count_of(room, "Treasure_Box_03") +
                      count_of(room, "Treasure_Box_04"),
                  1);
    }
}

TEST_F(TreasureTest, RunningOutOfMarkersLogsTheShortage) {
    // With a single marker the coin box takes it, and the resource box that should follow finds no
    // place and causes the log line.
    const std::vector<Contents> rooms = run(Dictionary(), 1, 1, Map_Start::Jungle);
    EXPECT_EQ(total(rooms[0]), 1);
    EXPECT_EQ(count_of(rooms[0], "Treasure_Box_01"), 1);
    EXPECT_TRUE(log().contains("宝物位置不足"));
}

TEST_F(TreasureTest, AMarkerTakesOneContentAndOnlyKnownBoxes) {
    auto* marker = static_cast<Treasure_Generate_Pos*>(Treasure_Generate_Pos::build_named("Treasure_Position_0"));
    map_->add_child(marker);
    // Both numbers lie outside the known boxes, one at each end. A refused box must leave the
    // marker free, or the cage below could not be placed.
    marker->set_treasure_box(6);
    marker->set_treasure_box(0);
    EXPECT_FALSE(marker->has_content());
    EXPECT_TRUE(log().contains("无效的宝箱类型"));
    marker->set_cage_hostage();
    // Box 1 is a valid kind, so it is refused here because the cage already holds the marker.
    marker->set_treasure_box(1);
    EXPECT_EQ(marker->get_child_count(), 2);  // the mark and the cage
    EXPECT_TRUE(log().contains("已有宝物"));
}

}  // namespace
}  // namespace ff::game::test

#include "game/Building/BricksBuildings/Bricks_House.h"
#include "game/Building/BricksBuildings/Random_House.h"
#include "game/Building/Trap/Random_Obstacle/Random_Obstacle.h"
#include "tests/game/Maps/Mission_Fixture.h"

namespace ff::game::test {
namespace {

class FirstRoomTest : public MissionTest {};

// Counts the node itself as well as everything below it. The dynamic_cast also matches classes
// derived from T.
template <class T>
int count_under(Node* n) {
    int found = dynamic_cast<T*>(n) != nullptr;
    for (Node* child : n->get_children()) found += count_under<T>(child);
    return found;
}

// Counts markers that hold something, at any depth, so free markers add nothing.
int placed_treasure(Node* n) {
    int found = 0;
    if (auto* marker = dynamic_cast<Treasure_Generate_Pos*>(n)) found += marker->has_content();
    for (Node* child : n->get_children()) found += placed_treasure(child);
    return found;
}

TEST_F(FirstRoomTest, AFirstRoomStandsWithHousesObstaclesAndTreasureAndNothingCounted) {
    int ready = 0;
    // Connected before the start, so a signal raised while the mission is starting is not missed.
    global().signal_Map_Ready.connect([&ready](String) { ++ready; });
    start(mission_card("Normal", "Jungle", "N1"));
    auto* map = dynamic_cast<Map_Start*>(global().get_current_scene());
    ASSERT_NE(map, nullptr);
    // The checks below need a finished room; this stops the test if it does not report ready
    // within the limit.
    ASSERT_TRUE(run_until([&] { return ready > 0; }, 20));
    EXPECT_EQ(map->All_Random_House_Num, 0);
    EXPECT_GE(count_under<Bricks_House>(map), 3);
    EXPECT_GE(count_under<Random_Obstacle>(map), 3);
    EXPECT_GE(placed_treasure(map), 2) << "box 1 and one resource box at the least";
    EXPECT_FALSE(log().contains("无法生成"));
}

}  // namespace
}  // namespace ff::game::test
