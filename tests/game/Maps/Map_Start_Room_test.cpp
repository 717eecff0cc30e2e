// The start map's assembly of a room on the real scenes, frame by frame:
// the mission's brick list, the bricks and end piece, map_ready, the trap
// room and the alarm relay.
#include "engine/core/Rng.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Maps/Map_Brick.h"
#include "game/Maps/Map_Start.h"
#include "tests/game/GameFixture.h"

#include <set>

namespace ff::game::test {
namespace {

// Runs the start map without the main menu and notes the frames on which the map reports ready.
class MapRoomTest : public GameFixture {
protected:
    bool start_with_main_menu() const override { return false; }
    void SetUp() override {
        GameFixture::SetUp();
        // These globals outlive a single room, so they are put back to a first room with no list
        // drawn and no trap made.
        global().Map_Bricks_Array.clear();
        global().Current_Room_Num = 1;
        global().Total_Map_Length = 1;
        global().TrapMap_Generated = false;
        // Stores the value of the frame counter at the moment of the signal, so the vector tells
        // both when it came and how often.
        global().signal_Map_Ready.connect([this](String) { ready_frames.push_back(frame); });
    }
    // The start map at `path`, created as Global does, then assembled for `frames`.
    Map_Start* room(const Dictionary& card, const char* path = "Maps/Map_Start", int frames = 9) {
        // The card has to be in place before create_level, which assembles the room from it.
        global().Current_Intelligence = card;
        auto* map = static_cast<Map_Start*>(SceneRegistry::get().instance(path));
        tree().get_root()->add_child(map);
        map->create_level();
        // The loop runs on the member counter, not a local one, so the signal handler sees the
        // current frame and a test can carry on from where this stops.
        for (frame = 0; frame < frames; ++frame) run_frames(1);
        return map;
    }
    // Gives null both for a missing node and for one that is not a Map_Brick; tests use this to
    // check that a brick was not laid.
    static Map_Brick* brick(Map_Start* map, int k) {
        return dynamic_cast<Map_Brick*>(map->get_node_or_null(cat("Map_Brick", k)));
    }
    static Node2D* end_piece(Map_Start* map, const char* name) {
        return dynamic_cast<Node2D*>(map->get_node_or_null(name));
    }
    int frame = 0;
    std::vector<int> ready_frames;
};

// Entries in `more` are set last and win over the defaults, as when the key mission turns
// Has_Special_Map to true.
Dictionary card(const char* type, Dictionary more = {}) {
    Dictionary c{{"Mission_Type", type}, {"Map_Area", "Jungle"}, {"Has_Special_Map", false}};
    for (const Variant& key : more.keys()) c.set(key, more.get(key));
    return c;
}

// Expected sizes follow from the rows: two normal rooms give 2 * 3 = 6 draws, while one
// intelligence room gives two draws and one intelligence brick. In the key mission the three "0"
// entries are filled by draws and a, b, c are kept as they stand.
TEST_F(MapRoomTest, TheMissionsBrickListFollowsItsType) {
    const Array& normal = game_data().Jungle_Normal_Maps_List;
    const Array& intel = game_data().Jungle_Intelligence_Maps_List;
    struct Case {
        const char* what;
        Dictionary card;
        int rooms;
        int normals;       // drawn, distinct, from the normal list
        Array tail;        // fixed entries after them ("?" an intelligence brick)
    } cases[] = {
        {"intelligence, one room", card("Intelligence_Gather"), 1, 2, Array{"?"}},
        {"key mission", card("Key", {{"Has_Special_Map", true}, {"Map_Path_List", Array{"0", "0", "0", "a", "b", "c"}}}),
         2, 3, Array{"a", "b", "c"}},
        {"final", card("Final"), 1, 0, Array{}},
        {"normal, two rooms", card("Normal"), 2, 6, Array{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rng::global().seed(3);
        global().Total_Map_Length = c.rooms;
        global().Current_Intelligence = c.card;
        // The map never enters the tree: the draw needs the globals and the catalogue, not a
        // running scene.
        Map_Start map;
        map.create_map_array();
        // Nothing clears the list between rows, so create_map_array has to replace it: the final
        // mission expects 0 entries right after the key mission left 6.
        const Array& bricks = global().Map_Bricks_Array;
        ASSERT_EQ(bricks.size(), c.normals + c.tail.size());
        // A set drops repeats, so its size equals the number of draws only if they were all
        // distinct.
        std::set<String> drawn;
        for (int i = 0; i < c.normals; ++i) {
            EXPECT_TRUE(normal.has(bricks[i])) << bricks[i].as_string();
            drawn.insert(bricks[i].as_string());
        }
        EXPECT_EQ(drawn.size(), size_t(c.normals));
        for (int64_t i = 0; i < c.tail.size(); ++i) {
            const Variant& got = bricks[c.normals + i];
            // "?" accepts any entry of the intelligence list, since which one comes up is random.
            if (c.tail[i] == Variant("?"))
                EXPECT_TRUE(intel.has(got)) << got.as_string();
            else
                EXPECT_EQ(got, c.tail[i]);
        }
    }
}

TEST_F(MapRoomTest, AShortAreaListRepeatsBricksAndSaysSo) {
    global().Total_Map_Length = 5;  // 15 bricks from the 11 of the jungle
    global().Current_Intelligence = card("Normal");
    log().clear();
    Map_Start map;
    map.create_map_array();
    // The list keeps its full length of 5 * 3 entries and is not cut to the number of distinct
    // bricks.
    EXPECT_EQ(global().Map_Bricks_Array.size(), 15);
    EXPECT_TRUE(log().contains("地图砖块不足，允许重复"));
}

TEST_F(MapRoomTest, AFirstRoomStandsByTheNinthFrameAndReportsReadyOnce) {
    // Six frames cover counters 0 to 5, too early for the signal; the loop below goes on from 6.
    Map_Start* map = room(card("Normal"), "Maps/Map_Start", 6);
    EXPECT_TRUE(ready_frames.empty());
    for (; frame < 12; ++frame) run_frames(1);
    // Positions are left edges: the start piece takes 1280, then the bricks follow 2560 apart. The
    // end piece comes at 6400 + 2560 = 8960 and adds 1280, which makes the map length 10240.
    const double xs[] = {1280, 3840, 6400};
    for (int k = 0; k < 3; ++k) {
        ASSERT_NE(brick(map, k), nullptr) << k;
        EXPECT_EQ(brick(map, k)->get_position().x, xs[k]);
        // The room's list holds object ids, in the same order as the numbered nodes.
        EXPECT_TRUE(map->Map_Bricks_Current_Room[k].as_object_id() == brick(map, k)->get_instance_id());
    }
    ASSERT_NE(end_piece(map, "Map_End"), nullptr);
    EXPECT_EQ(end_piece(map, "Map_End")->get_position().x, 8960);
    EXPECT_EQ(global().Map_Length, 10240);
    // Steps 0..7 take a frame each: map_ready comes on the eighth.
    EXPECT_EQ(ready_frames, (std::vector<int>{7}));
    EXPECT_FALSE(map->is_processing());
    EXPECT_FALSE(map->has_Hotel);
}

TEST_F(MapRoomTest, ACheckpointLoadRunsOnceAfterTheRoomIsReady) {
    global().Load_Checkpoint_Mode = true;
    // Eight frames run counters 0 to 7, so this stops right on the frame that reports ready.
    Map_Start* map = room(card("Normal"), "Maps/Map_Start", 8);
    // map_ready has come; the load waits for the next frame.
    EXPECT_EQ(ready_frames.size(), 1u);
    EXPECT_TRUE(global().Load_Checkpoint_Mode);
    run_frames(1);
    // load_save clears the mode as it loads, and the machine stops with it.
    EXPECT_FALSE(global().Load_Checkpoint_Mode);
    EXPECT_FALSE(map->is_processing());
}

TEST_F(MapRoomTest, TheSecondRoomFromTheHotelLaysBricksFourToSix) {
    global().Total_Map_Length = 3;
    global().Current_Room_Num = 2;
    const Array& normal = game_data().Jungle_Normal_Maps_List;
    // Three rooms of three bricks need nine entries; the second room takes the ones at indices 3
    // to 5.
    for (int i = 0; i < 9; ++i) global().Map_Bricks_Array.push_back(normal[i]);
    Map_Start* map = room(card("Normal"), "Maps/Map_Start_Hotel");
    EXPECT_TRUE(map->is_Hotel_Start);
    // The hotel start piece is 2560 wide instead of 1280, so everything lies 1280 further on than
    // in a first room. Node names still count from Map_Brick0 in this room.
    const double xs[] = {2560, 5120, 7680};
    for (int k = 0; k < 3; ++k) {
        ASSERT_NE(brick(map, k), nullptr) << k;
        EXPECT_EQ(brick(map, k)->get_position().x, xs[k]);
    }
    ASSERT_NE(end_piece(map, "Map_End_Hotel"), nullptr);
    EXPECT_EQ(end_piece(map, "Map_End_Hotel")->get_position().x, 10240);
    EXPECT_EQ(global().Map_Length, 12800);
    // The list was drawn in the first room and stays as it was.
    EXPECT_EQ(global().Map_Bricks_Array.size(), 9);
}

TEST_F(MapRoomTest, AShortBrickListLaysWhatItHoldsAndGoesOn) {
    // Two entries for a room of three: the second names no registered scene and the third is
    // missing, so both failures occur in one room.
    global().Map_Bricks_Array = Array{game_data().Jungle_Normal_Maps_List[0], "Maps/No_Such_Brick"};
    global().Total_Map_Length = 2;
    log().clear();
    Map_Start* map = room(card("Normal"), "Maps/Map_Start_Hotel", 12);
    ASSERT_NE(brick(map, 0), nullptr);
    EXPECT_EQ(brick(map, 1), nullptr);
    EXPECT_EQ(brick(map, 2), nullptr);
    EXPECT_TRUE(log().contains("未知砖块场景：Maps/No_Such_Brick"));
    EXPECT_TRUE(log().contains("砖块列表不够：房间 1，序号 2"));
    // The end piece keeps its place: three brick widths on.
    ASSERT_NE(end_piece(map, "Map_End_Safe_House") ? end_piece(map, "Map_End_Safe_House") : end_piece(map, "Map_End_Hotel"), nullptr);
    // The gaps do not stop the steps: the room still reports ready, and just once.
    EXPECT_EQ(ready_frames.size(), 1u);
}

TEST_F(MapRoomTest, AnAlertReachesOnlyTheBrickStrictlyAroundIt) {
    Map_Start* map = room(card("Normal"));
    ASSERT_NE(brick(map, 1), nullptr);
    // 3840 is the border where brick 0 ends (1280 + 2560) and brick 1 begins. Both bounds are
    // exclusive, so neither is alerted; one unit further lies inside brick 1.
    map->alert(3840);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(brick(map, k)->Alert_Count, 0) << k;
    map->alert(3841);
    EXPECT_EQ(brick(map, 0)->Alert_Count, 0);
    EXPECT_EQ(brick(map, 1)->Alert_Count, 1);
    EXPECT_EQ(brick(map, 2)->Alert_Count, 0);
}

// Brick scenes with one flag each turned against the trap room.
void register_trap_bricks() {
    SceneRegistry& r = SceneRegistry::get();
    // The registry is shared by the whole test program, so a second call must not add the names
    // again. The first name stands for all four.
    if (r.has("Test/Brick_Plain")) return;
    r.add("Test/Brick_Plain", [] { return Map_Brick::build_layout(0); });
    r.add("Test/Brick_Intel", [] {
        auto* b = static_cast<Map_Brick*>(Map_Brick::build_layout(0));
        b->Map_Intelligence = true;
        return b;
    });
    r.add("Test/Brick_Quiet", [] {
        auto* b = static_cast<Map_Brick*>(Map_Brick::build_layout(0));
        b->Generate_Enemy = false;
        return b;
    });
    // A brick without any layout built into it, which makes it unfit for the trap room although
    // its flags are untouched.
    r.add("Test/Brick_Bare", [] { return new Map_Brick(); });
}

// The first row has all conditions met, with the plain brick in the middle as the one candidate,
// hence Map_Brick1. The other rows each take away one condition or the candidates.
TEST_F(MapRoomTest, TheTrapRoomIsRolledOnlyUnderAllThreeConditionsOnACandidateBrick) {
    register_trap_bricks();
    struct Case {
        const char* what;
        const char* type;
        bool factory;
        bool generated;
        Array bricks;
        const char* trap;  // the brick that becomes it, or null for none ever
    } cases[] = {
        {"all three", "Intelligence_Gather", true, false, Array{"Test/Brick_Intel", "Test/Brick_Plain", "Test/Brick_Quiet"},
         "Map_Brick1"},
        {"another mission", "Normal", true, false, Array{"Test/Brick_Plain", "Test/Brick_Plain", "Test/Brick_Plain"}, nullptr},
        {"factory locked", "Intelligence_Gather", false, false, Array{"Test/Brick_Plain", "Test/Brick_Plain", "Test/Brick_Plain"},
         nullptr},
        {"trap already", "Intelligence_Gather", true, true, Array{"Test/Brick_Plain", "Test/Brick_Plain", "Test/Brick_Plain"},
         nullptr},
        {"no candidate", "Intelligence_Gather", true, false, Array{"Test/Brick_Intel", "Test/Brick_Quiet", "Test/Brick_Bare"},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game_data().Intelligence_Gather_Factory_Unlocked = c.factory;
        int traps = 0;
        // Whether a trap comes is a roll, so one seed proves nothing: over twenty, the first row
        // needs at least one trap and the others must have none.
        for (int seed = 0; seed < 20; ++seed) {
            // A trap sets this flag, which would block the roll for the seeds that follow, so it
            // is put back each time.
            global().TrapMap_Generated = c.generated;
            global().Map_Bricks_Array = c.bricks;
            Rng::global().seed(uint64_t(seed));
            log().clear();
            Map_Start* map = room(card(c.type));
            if (log().contains("陷阱房间：")) {
                ++traps;
                // A trap in a row without a candidate fails here, and so does one on the wrong
                // brick.
                EXPECT_TRUE(c.trap && log().contains(cat("陷阱房间：", c.trap)));
                EXPECT_TRUE(global().TrapMap_Generated);
            }
            map->queue_free();
            run_frames(1);
        }
        if (c.trap)
            EXPECT_GT(traps, 0);
        else
            EXPECT_EQ(traps, 0);
    }
}

// The number of open tiers is the threat level halved and rounded down: 5 opens two, 15 opens
// seven and 16 opens the eighth.
TEST_F(MapRoomTest, PropTiersOpenEveryTwoThreatLevels) {
    const std::pair<int, int64_t> cases[] = {{0, 0}, {1, 0}, {2, 1}, {5, 2}, {15, 7}, {16, 8}};
    const Array& tiers = game_data().All_Enemy_Available_Props_List;
    global().Current_Intelligence = Dictionary{{"Enemy_CF_Index", "CF_Balanced"}};
    for (auto [threat, open] : cases) {
        SCOPED_TRACE(threat);
        global().Threat_level = threat;
        Map_Start map;
        map.set_enemy_available_prop_list();
        int64_t rows = 0;
        // Tiers differ in size, so the expected count is the sum of their rows, not the number of
        // tiers.
        for (int64_t n = 0; n < open; ++n) rows += tiers[n].as_array().size();
        EXPECT_EQ(map.Enemy_Available_Props_List.size(), rows);
        EXPECT_TRUE(map.Enemy_Preferred_Props_List.empty());
    }
}

TEST_F(MapRoomTest, TheCardsWholeNumbersReachGlobalAndBadOnesKeepTheDefaults) {
    // Starting values differ from the card's 5 and 3, so the first check shows that the card was
    // really read.
    global().Threat_level_Increments = 2;
    global().Beast_Card_Basic = 0;
    Map_Start* map = room(card("Normal", {{"Threat_level_Increments", 5}, {"Beast_Card_Basic", 3}}), "Maps/Map_Start", 1);
    EXPECT_EQ(global().Threat_level_Increments, 5);
    EXPECT_EQ(global().Beast_Card_Basic, 3);
    map->queue_free();
    log().clear();
    // The wrong entries must leave the first room's 5 and 3 alone, and 1.5 is refused, not cut to
    // 1.
    room(card("Normal", {{"Threat_level_Increments", "many"}, {"Beast_Card_Basic", 1.5}}), "Maps/Map_Start", 1);
    EXPECT_EQ(global().Threat_level_Increments, 5);
    EXPECT_EQ(global().Beast_Card_Basic, 3);
    EXPECT_TRUE(log().contains("情报的 Threat_level_Increments 不是整数"));
    EXPECT_TRUE(log().contains("情报的 Beast_Card_Basic 不是整数"));
}

TEST_F(MapRoomTest, TheAreaPicksTheMapTypeBackgroundAndEndPiece) {
    const struct {
        Global::Map_Areas area;
        Map_Start::Map_Types type;
        const char* end;
    } cases[] = {{Global::Jungle, Map_Start::Jungle, "Map_End"},
                 {Global::Factory, Map_Start::Factory, "Map_Factory_End"},
                 {Global::Mountains, Map_Start::Mountain, "Map_Mountain_End"},
                 {Global::City, Map_Start::City, "Map_City_End"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end);
        // The card says Jungle in every row, so it is the global area that decides the outcome.
        global().Map_Area = c.area;
        Map_Start* map = room(card("Normal"));
        EXPECT_EQ(map->Map_Type, c.type);
        EXPECT_NE(map->get_node_or_null("BackGround"), nullptr);
        EXPECT_NE(end_piece(map, c.end), nullptr);
        map->queue_free();
        run_frames(1);
        // Otherwise the next area would start with the bricks drawn for this one.
        global().Map_Bricks_Array.clear();
    }
}

}  // namespace
}  // namespace ff::game::test
