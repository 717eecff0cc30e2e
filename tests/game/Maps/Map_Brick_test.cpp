// The map brick: its enemy budget spent into menu entries, the spawn points
// that turn them into enemies near the player, the paratroopers, the trap
// room, the intelligence spot and the two special bricks.
#include "engine/core/Rng.h"
#include "engine/scene/Timer.h"
#include "engine/ui/Label.h"
#include "game/Building/Furniture/Storage_Box.h"
#include "game/Building/Helicopter.h"
#include "game/Building/Trap/Trap_Map_Door.h"
#include "game/Dialogue/Dialog_Box.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/GameData/Mission_Data.h"
#include "game/Maps/Enemies_Birth_Position.h"
#include "game/Maps/Main_Missions/Wolf_Jack/Map_Fragment_City03.h"
#include "game/Maps/Side_Missions/Jungle/Stone_Giant/Map_Stone_Giant_01.h"
#include "game/Prop/Treasure_Box/Treasure_Box_Basic.h"
#include "game/Prop/Treasure_Box/Treasure_Box_StoneGiant.h"
#include "game/Skill/Paratrooper_Support_Func.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/Backpack/Backpack_Field.h"
#include "game/UI/Player_UI/NPC_Communication_UI.h"
#include "game/UI/PlayerUI.h"
#include "tests/game/Maps/Map_Brick_Fixture.h"

#include <algorithm>
#include <map>

namespace ff::game::test {

// A reinforcement door or a falling stone as bricks reach them: by name.
class Called_By_Name : public Node2D {
    FF_CLASS(Called_By_Name, Node2D)
public:
    // Both methods are bound for calls by name, so the bricks can alert or damage this node
    // without knowing its class, and the counters show how often they did.
    static void bind(ClassInfo& c) {
        c.method("alert", &Called_By_Name::alert, CALL_SCRIPT);
        c.method("damage", &Called_By_Name::damage, CALL_SCRIPT);
    }
    int alerts = 0;
    int damage_taken = 0;
    void alert() { ++alerts; }
    void damage(int power) { damage_taken += power; }
};
FF_IMPLEMENT_CLASS(Called_By_Name)

namespace {

// Pool counts by kind name, largest first.
std::vector<int64_t> kind_counts(const Array& pool) {
    std::map<String, int64_t> by_name;
    for (const Variant& row : pool) ++by_name[row.as_dictionary().get("Name").as_string()];
    std::vector<int64_t> counts;
    for (const auto& [name, n] : by_name) counts.push_back(n);
    std::sort(counts.rbegin(), counts.rend());
    return counts;
}

TEST_F(MapBrickTest, SetEnemySpendsTheBudgetByTheTable) {
    const Dictionary rat = game_data().Enemy_Rat, wolf = game_data().Enemy_Wolf, hyena = game_data().Enemy_Hyena;
    struct Case {
        const char* what;
        Array kinds;
        Map_Start::Enemy_Generation_Strategys strategy;
        int threat;
        std::vector<int64_t> pool;  // kind counts, largest first
    } cases[] = {
        {"rats at threat 0", Array{rat}, Map_Start::Single, 0, {9}},
        {"one kind, Strong", Array{rat}, Map_Start::Strong, 0, {6}},
        {"three kinds, Single", Array{rat, wolf, hyena}, Map_Start::Single, 4, {8, 1, 1}},
        {"three kinds, Strong", Array{rat, wolf, hyena}, Map_Start::Strong, 4, {3, 3, 1}},
        {"rats at threat 20", Array{rat}, Map_Start::Single, 20, {9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The shape of the pool and the limits on the sum must hold whatever is drawn, so each row
        // runs with five seeds. Seeding comes before the brick is built, which makes a failing
        // seed repeatable.
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            Rng::global().seed(seed);
            global().Threat_level = c.threat;
            map_->Available_Enemy_List = c.kinds;
            map_->Enemy_Generation_Strategy = c.strategy;
            // The map's menu is shared by its bricks and outlives them. It is emptied here so that
            // it can be compared with the list of this one brick.
            map_->Map_Enemy_Generate_List.clear();
            Map_Brick* brick = plain_brick(0);
            const int budget = brick->Enemy_Strength_Point;
            // Threat 0 gives 10 points, threat 4 gives 30 and threat 20 gives 110. The budget is
            // read before set_enemy, which spends it down.
            EXPECT_EQ(budget, 10 + 5 * c.threat);
            brick->set_enemy();
            EXPECT_EQ(kind_counts(brick->Enemy_Pool), c.pool);
            int64_t spent = 0, top = 0;
            for (const Variant& e : brick->Enemy_Generate_List) {
                spent += e.as_dictionary().get("Enemy_Point").as_int();
                top = std::max(top, e.as_dictionary().get("Enemy_Point").as_int());
            }
            // Exactly, or over by less than the last repeat.
            EXPECT_GE(spent, budget);
            // With a budget of 110 and a dearest entry of 5, sums from 110 to 114 pass. Buying
            // stops as soon as the budget is covered, so the excess stays below the price of one
            // entry.
            EXPECT_LT(spent, budget + top);
            EXPECT_EQ(brick->Enemy_Number, brick->Enemy_Generate_List.size());
            EXPECT_EQ(map_->Map_Enemy_Generate_List, brick->Enemy_Generate_List);
            // Ten points buy exactly ten rats at one point each. Nothing remains for equipment, so
            // these entries have 0 Equipment_Point and the brick ends with no points left.
            if (c.threat == 0) {
                ASSERT_EQ(brick->Enemy_Generate_List.size(), 10);
                for (const Variant& e : brick->Enemy_Generate_List)
                    EXPECT_EQ(e.as_dictionary().get("Equipment_Point"), Variant(int64_t(0)));
                EXPECT_EQ(brick->Enemy_Strength_Point, 0);
            }
            // Freed at once and not queued, because the next brick takes the same name under the
            // same map.
            brick->free();
        }
    }
}

TEST_F(MapBrickTest, TheEliteBudgetLeftBuysRepeatsOfDrawnEntries) {
    Rng::global().seed(7);
    global().Threat_level = 20;
    Map_Brick* brick = plain_brick(0);
    brick->set_enemy();
    // 14..23 rats fully equipped cost at most 115 only when all 23 are drawn.
    const Array& list = brick->Enemy_Generate_List;
    int64_t distinct = 0;
    for (int64_t i = 0; i < list.size(); ++i) {
        bool seen = false;
        // A repeat is the same dictionary and not a copy, so it is recognised by reference; two
        // separately drawn rats with equal values still count as distinct. It also means that
        // changing one such entry changes its repeats.
        for (int64_t j = 0; j < i; ++j) seen = seen || list[j].as_dictionary().same_ref(list[i].as_dictionary());
        distinct += !seen;
    }
    EXPECT_LT(distinct, list.size());
    // At threat 20 the entries are bought with 4 points of equipment, and what is left then goes
    // into repeats, not into more equipment.
    EXPECT_EQ(list[0].as_dictionary().get("Equipment_Point"), Variant(int64_t(4)));
}

// With no kinds to draw from, set_enemy has to finish without looping on an unspent budget. It
// leaves the list empty, turns off the per-frame work and logs the reason.
TEST_F(MapBrickTest, EmptyKindsGiveNoEntriesAndNoSpawning) {
    map_->Available_Enemy_List.clear();
    Map_Brick* brick = plain_brick(0);
    log().clear();
    brick->set_enemy();
    EXPECT_TRUE(brick->Enemy_Generate_List.empty());
    EXPECT_FALSE(brick->is_processing());
    EXPECT_TRUE(log().contains("没有可用的敌人种类"));
}

TEST_F(MapBrickTest, SpawnPointsComeOneAFrameAndReuseOnlyTheBricksOwnMarkers) {
    Rng::global().seed(3);
    // Far from the player: nothing spawns yet.
    Map_Brick* brick = plain_brick(20000, 1);
    // Choosing B adds its marker to the two of the brick itself, which makes three. The choice has
    // to come before set_enemy so that the branch's marker can be used as well.
    // Original_Enemy_BirthPoint_List keeps only the brick's own two.
    brick->set_map_branch_index(0, 1);
    ASSERT_EQ(brick->Enemy_BirthPoint_List.size(), 3);
    const Array own = brick->Original_Enemy_BirthPoint_List;
    ASSERT_EQ(own.size(), 2);
    Node* branch_marker = brick->get_node_or_null("Map_Branch/Branch_Point0/B/Enemies_Birth_Position/Enemies_Birth_Position_0");
    ASSERT_NE(branch_marker, nullptr);
    brick->set_enemy();
    std::vector<size_t> per_frame;
    // Threat 0 gives ten entries and one point is made per frame, so ten stand after the tenth
    // frame. The two further frames show that no eleventh follows and that processing has ended.
    for (int f = 0; f < 12; ++f) {
        run_frames(1);
        size_t points = 0;
        for (Node* n : brick->get_children()) points += dynamic_cast<Enemies_Birth_Position*>(n) != nullptr;
        per_frame.push_back(points);
    }
    EXPECT_EQ(per_frame[0], 1u);
    EXPECT_EQ(per_frame[1], 2u);
    EXPECT_EQ(per_frame[9], 10u);
    EXPECT_FALSE(brick->is_processing());
    int at_branch = 0;
    for (Node* n : brick->get_children())
        if (auto* p = dynamic_cast<Enemies_Birth_Position*>(n)) {
            const Vector2 at = p->get_global_position();
            // Positions are compared exactly, as a point is put right on its marker. With ten
            // points and three markers, one stands on the branch's marker and nine share the
            // brick's own two.
            at_branch += at == static_cast<Node2D*>(branch_marker)->get_global_position();
            bool on_own = false;
            for (const Variant& m : own) on_own = on_own || object_cast<Node2D>(m.as_object_id())->get_global_position() == at;
            EXPECT_TRUE(on_own || at == static_cast<Node2D*>(branch_marker)->get_global_position());
        }
    // The branch's marker is used once; every later point stands on the brick's own.
    EXPECT_EQ(at_branch, 1);
}

TEST_F(MapBrickTest, ABrickWithoutMarkersOrAlternativesLogsAndHoldsNothing) {
    auto* bare = new Map_Brick();
    // The branch node and its empty point are put together before the brick joins the map, because
    // the alternatives are counted and the log line is written at that moment.
    bare->add_new<Node2D>("Map_Branch")->add_new<Node2D>("Empty_Point");
    log().clear();
    const int before = map_->All_Map_Branch_Num;
    add_brick(bare, 0);
    // The empty point is not waited for.
    EXPECT_EQ(map_->All_Map_Branch_Num, before);
    EXPECT_TRUE(log().contains("没有可选项"));
    // Both calls must get through without alternatives or markers. The entries are still bought,
    // and the absence of markers is noticed only in the frames that follow, when points should be
    // made.
    bare->set_map_branch();
    bare->set_enemy();
    EXPECT_FALSE(bare->Enemy_Generate_List.empty());
    run_frames(2);
    EXPECT_TRUE(log().contains("砖块缺少敌人出生点"));
    EXPECT_EQ(bare->Generation_Num, 0);
    EXPECT_FALSE(bare->is_processing());
    // The entries stay in the menu for the paratroopers and reinforcements.
    EXPECT_EQ(map_->Map_Enemy_Generate_List.size(), bare->Enemy_Generate_List.size());
    EXPECT_TRUE(bare->Treasure_pos_List.empty());
}

TEST_F(MapBrickTest, ASpawnPointSpawnsStrictlyWithinAThousandPixels) {
    for (double distance : {999.0, 1000.0}) {
        SCOPED_TRACE(distance);
        // Path and equipment are set before the point enters the tree, and the global position
        // after it, when the parent's place counts too.
        auto* point = SceneRegistry::get().instance_as<Enemies_Birth_Position>("Maps/Enemies_Birth_Position");
        point->Enemy_Path = RAT;
        point->Equipment_Point = 2;
        map_->Enemy_Available_Props_List = prop_rows({"W1"});
        Map_Brick* brick = plain_brick(0);
        brick->add_child(point);
        point->set_global_position(player_->get_global_position() + Vector2{distance, 0});
        // The point frees itself once it has spawned, so the check goes through its id and not
        // through the pointer.
        const ObjectId id = point->get_instance_id();
        run_frames(31);
        if (distance < 1000) {
            EXPECT_EQ(object_cast<Node>(id), nullptr);
            ASSERT_EQ(brick->Enemy_List.size(), 1);
            auto* enemy = object_cast<Character_Enemy>(brick->Enemy_List[0].as_object_id());
            ASSERT_NE(enemy, nullptr);
            EXPECT_EQ(enemy->Equipment_Point, 2);
            // The enemy belongs to the map and not to the brick, so it outlives the brick's free
            // below. The second round looks only at its own brick's Enemy_List and isn't misled by
            // the first enemy.
            EXPECT_EQ(enemy->get_parent(), map_);
        } else {
            EXPECT_NE(object_cast<Node>(id), nullptr);
            EXPECT_TRUE(brick->Enemy_List.empty());
        }
        brick->free();
    }
}

TEST_F(MapBrickTest, ADropOfFourLandsInAStaircaseOnFourSteps) {
    auto* support = map_->add_new<Paratrooper_Support_Func>("Paratrooper_Support_Func");
    map_->Map_Enemy_Generate_List = Array{Dictionary{{"Enemy_Path", RAT}, {"Equipment_Point", int64_t(0)}}};
    support->call_paratrooper_support({1000, -500}, 4);
    // Each further enemy comes 128 to the right and 64 higher: the fourth is at 1000 + 3 * 128 =
    // 1384 and -500 - 3 * 64 = -692.
    const Vector2 expected[] = {{1000, -500}, {1128, -564}, {1256, -628}, {1384, -692}};
    for (int step = 0; step < 4; ++step) {
        run_frames(1);
        ASSERT_EQ(support->Enemy_List.size(), step + 1);
        auto* enemy = object_cast<Character_Enemy>(support->Enemy_List[step].as_object_id());
        ASSERT_NE(enemy, nullptr);
        EXPECT_NEAR(enemy->get_global_position().x, expected[step].x, 0.5);
        // The bound on y is wider than the one on x, because an enemy in the air may already have
        // started to fall within the frame.
        EXPECT_NEAR(enemy->get_global_position().y, expected[step].y, 16);
        EXPECT_TRUE(enemy->in_Airdrop);
    }
    // Two more frames bring no fifth enemy. Generate_Amount counts what is still to come and rests
    // at 0.
    run_frames(2);
    EXPECT_EQ(support->Enemy_List.size(), 4);
    EXPECT_EQ(support->Generate_Amount, 0);
}

TEST_F(MapBrickTest, ParatroopersKeepTheFirstMenuMarchWhenToldAndNeverComeAtTheBase) {
    auto* support = map_->add_new<Paratrooper_Support_Func>("Paratrooper_Support_Func");
    const Array menu{Dictionary{{"Enemy_Path", RAT}, {"Equipment_Point", int64_t(0)}}};
    map_->Map_Enemy_Generate_List = menu;
    // Away from a mission map the call is refused outright and logged, even though the menu has an
    // entry.
    global().is_In_Mission_Map = false;
    log().clear();
    support->call_paratrooper_support({0, 0}, 3);
    run_frames(3);
    EXPECT_TRUE(support->Enemy_List.empty());
    EXPECT_TRUE(log().contains("伞兵支援呼叫失败"));
    global().is_In_Mission_Map = true;
    // The marching order is set on the support before the call, and each enemy it drops takes over
    // the order and the target.
    support->Marching_Command = true;
    support->Marching_Pos = {3000, FLOOR_Y};
    support->call_paratrooper_support({0, -300}, 2);
    // No frame runs between the two calls, so the second one arrives while the first drop is still
    // pending. It must keep the first menu, as the new one names a scene that doesn't exist. The
    // amounts don't add up either: three frames later there are two enemies, not three.
    map_->Map_Enemy_Generate_List = Array{Dictionary{{"Enemy_Path", "Maps/Nowhere"}}};
    support->call_paratrooper_support({200, -300}, 2);
    EXPECT_TRUE(support->Map_Enemy_Generate_List.same_ref(menu));
    run_frames(3);
    ASSERT_EQ(support->Enemy_List.size(), 2);
    for (const Variant& v : support->Enemy_List) {
        auto* enemy = object_cast<Character_Enemy>(v.as_object_id());
        ASSERT_NE(enemy, nullptr);
        EXPECT_TRUE(enemy->Always_Activated);
        EXPECT_TRUE(enemy->is_Activated);
        EXPECT_TRUE(enemy->Marching_Command);
        EXPECT_EQ(enemy->Marching_Pos, Vector2(3000, FLOOR_Y));
    }
}

TEST_F(MapBrickTest, AnEmptyMenuDropsNobody) {
    auto* support = map_->add_new<Paratrooper_Support_Func>("Paratrooper_Support_Func");
    log().clear();
    // With an empty menu the amount stays 0, so no later frame tries to pick an enemy from
    // nothing.
    support->call_paratrooper_support({0, 0}, 4);
    EXPECT_EQ(support->Generate_Amount, 0);
    EXPECT_TRUE(log().contains("空投敌人列表为空"));
}

TEST_F(MapBrickTest, TheTrapRoomSpringsOnceAndDropsThreeGroups) {
    Rng::global().seed(5);
    global().CurrentMap_Enemy_Amount = 0;
    Map_Brick* brick = plain_brick(0);
    // The trap comes before set_enemy on purpose. The brick still buys its entries and puts them
    // in the map's menu for the paratroopers, but it stays off the per-frame spawning.
    brick->set_as_trap();
    brick->set_enemy();
    EXPECT_FALSE(brick->is_processing());
    EXPECT_EQ(map_->Map_Enemy_Generate_List.size(), brick->Enemy_Generate_List.size());
    EXPECT_TRUE(brick->Treasure_pos_List.empty());
    auto* box = dynamic_cast<Treasure_Box_Basic*>(brick->get_node_or_null("Trap_Treasure_Box"));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(brick->TrapMap_Door, nullptr);
    // Stands in the reinforcement list in place of a real door, so the test can count the alerts
    // that the trap sends by name.
    Called_By_Name* door = brick->add_new<Called_By_Name>("Reinforce");
    brick->Reinforce_Location_List.push_back(Variant(door));
    box->interact(player_);
    // The door launches with the opening itself, while the alert and the radio call wait: at frame
    // 80 nothing has come, by frame 92 both have.
    EXPECT_TRUE(brick->TrapMap_Door->has_Launched);
    run_frames(80);
    EXPECT_EQ(door->alerts, 0);
    run_frames(12);
    EXPECT_EQ(door->alerts, 1);
    auto* radio = player_->UI ? player_->UI->NPC_Communication_UI : nullptr;
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->Current_Name, "K_GreyWolf_Jack");
    EXPECT_TRUE(brick->WolfJack_Text_List.has(radio->Current_Text));
    // A second opening after the trap has sprung. If it counted, a further alert or further groups
    // would show in the totals below.
    box->signal_open_box.emit();
    run_frames(10);
    // Groups of four follow one another: 4 enemies at frame 102 after the opening, 8 at frame 342
    // and 12 at frame 582. The list only grows, so index 4 is the first enemy of the second group.
    ASSERT_EQ(brick->Paratrooper_Support->Enemy_List.size(), 4);
    auto* first = object_cast<Node2D>(brick->Paratrooper_Support->Enemy_List[0].as_object_id());
    EXPECT_NEAR(first->get_global_position().x, 2000, 0.5);
    run_frames(240);
    EXPECT_EQ(brick->Paratrooper_Support->Enemy_List.size(), 8);
    auto* second = object_cast<Node2D>(brick->Paratrooper_Support->Enemy_List[4].as_object_id());
    // The player stands left of the brick's near edge: clamped to it.
    EXPECT_NEAR(second->get_global_position().x, 128, 0.5);
    run_frames(240);
    EXPECT_EQ(brick->Paratrooper_Support->Enemy_List.size(), 12);
    // Nothing of the brick's own spawned, and the second opening did nothing.
    EXPECT_EQ(brick->Generation_Num, 0);
    EXPECT_EQ(door->alerts, 1);
    // The map's amount was set to 0 at the start, so 12 means that each paratrooper was counted
    // once. After they are killed it has to return to 0, otherwise the map would go on counting
    // enemies that are gone.
    EXPECT_EQ(global().CurrentMap_Enemy_Amount, 12);
    for (const Variant& v : brick->Paratrooper_Support->Enemy_List)
        if (auto* e = object_cast<Character_Enemy>(v.as_object_id())) e->hurt(1000, {1, 0}, 0, 0);
    run_frames(2);
    EXPECT_EQ(global().CurrentMap_Enemy_Amount, 0);
}

TEST_F(MapBrickTest, AnAlertSkipsAndDropsAFreedDoor) {
    Map_Brick* brick = plain_brick(0);
    auto* kept = brick->add_new<Called_By_Name>("Door_Kept");
    auto* gone = brick->add_new<Called_By_Name>("Door_Gone");
    // The freed door stands first, so an alert that stopped at it would never reach the kept one.
    // The list must shrink to the living door as well, which spares later alerts the dead entry.
    brick->Reinforce_Location_List = Array{Variant(gone), Variant(kept)};
    gone->free();
    brick->alert();
    EXPECT_EQ(kept->alerts, 1);
    EXPECT_EQ(brick->Reinforce_Location_List, Array{Variant(kept)});
}

TEST_F(MapBrickTest, TheIntelligenceSpotFollowsTheMainMissions) {
    Dictionary& rows = game_data().Mission_Data->All_Intelligence_Data;
    rows.set("T_Intel", Dictionary{{"Index", "T_Intel"}, {"Intelligence_List", Array{"a", "b"}}});
    // The index leads to the row set above with two pieces of intelligence. found is compared with
    // that 2 and with the step: found 2 means nothing is left to find, found 1 with step 1 is
    // within the step, found 1 with step 0 is beyond it.
    auto mission = [](int64_t found, int64_t step) {
        return Dictionary{{"Mission_Index", "T_Intel"}, {"Intelligence_Found_Amount", found}, {"Current_Step", step}};
    };
    struct Case {
        const char* what;
        Array missions;
        int threat;
        // Number of the 40 seeds whose box holds the key. Within the step it is certain even at
        // threat 0; beyond the step it depends on the threat, by chance at 10 and certain at 20.
        int keys_of_40;  // -1: some but not all
    } cases[] = {
        {"all found", Array{mission(2, 0)}, 20, 0},
        {"found within the step", Array{mission(1, 1)}, 0, 40},
        {"beyond the step, threat 10", Array{mission(1, 0)}, 10, -1},
        {"beyond the step, threat 20", Array{mission(1, 0)}, 20, 40},
        {"none unlocked", Array{}, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game_data().Current_Unlocked_Main_Mission_List = c.missions;
        global().Threat_level = c.threat;
        int keys = 0;
        for (uint64_t seed = 0; seed < 40; ++seed) {
            Rng::global().seed(seed);
            auto* brick = static_cast<Map_Brick*>(Map_Brick::build_intelligence_layout(0));
            add_brick(brick, 0);
            // Two boxes are offered and exactly one must hold something for each seed, also when
            // there is no key to give.
            ASSERT_EQ(brick->Intelligence_Pos_List.size(), 2);
            int holding = 0;
            for (const Variant& v : brick->Intelligence_Pos_List) {
                auto* box = object_cast<Storage_Box>(v.as_object_id());
                if (!box->has_Intelligence) continue;
                ++holding;
                keys += box->Intelligence_Type == Storage_Box::Key;
                // Type and content have to agree: a key box lists just R5, any other one just R4.
                EXPECT_EQ(box->Current_Treasure_List, Array{box->Intelligence_Type == Storage_Box::Key ? "R5" : "R4"});
            }
            EXPECT_EQ(holding, 1);
            brick->free();
        }
        if (c.keys_of_40 >= 0)
            EXPECT_EQ(keys, c.keys_of_40);
        else
            EXPECT_TRUE(keys > 0 && keys < 40) << keys;
    }
}

TEST_F(MapBrickTest, TheRelicCollapseRunsRowOneAndHitsRowTwoWhereItHasAStone) {
    auto* brick = new Map_Stone_Giant_01();
    // Fills the layout into the brick passed in, so the special class gets the same floor and
    // markers as a plain one.
    Map_Brick::build_layout(0, brick);
    auto* row_1 = brick->add_new<Node2D>("Stone_Fall_1");
    auto* row_2 = brick->add_new<Node2D>("Stone_Fall_2");
    std::vector<Called_By_Name*> ones, twos;
    // Row one gets three stones and row two only S0, so the collapse has to run on past the end of
    // the shorter row.
    for (int i = 0; i < 3; ++i) ones.push_back(row_1->add_new<Called_By_Name>(cat("S", i)));
    twos.push_back(row_2->add_new<Called_By_Name>("S0"));
    auto* relic = static_cast<Node*>(SceneRegistry::get().instance("Prop/Treasure_Box/Treasure_Box_StoneGiant"));
    relic->set_name("Treasure_Box_LightGiant");
    brick->add_child(relic);
    brick->add_new<Timer>("Timer", 0.1, true);
    brick->add_new<Timer>("Collapse_Timer", 0.1);
    // The brick joins the map only after the relic, both rows and the timers hang under it, so
    // they are there when it enters the tree.
    add_brick(brick, 0);
    static_cast<Treasure_Box_StoneGiant*>(relic)->signal_Open_Box.emit();
    run_frames(120);
    for (Called_By_Name* s : ones) EXPECT_EQ(s->damage_taken, 1);
    EXPECT_EQ(twos[0]->damage_taken, 1);
    // One tick per stone of row one, so three in all. The repeating timer must then stop, or it
    // would run past the last stone.
    EXPECT_EQ(brick->Collapse_Tick, 3);
    EXPECT_TRUE(static_cast<Timer*>(brick->get_node_or_null("Collapse_Timer"))->is_stopped());
}

TEST_F(MapBrickTest, TheCityMapPieceBrickLetsTheHelicopterGoOnlyWithAMapPiece) {
    auto* brick = static_cast<Map_Fragment_City03*>(Map_Fragment_City03::build());
    add_brick(brick, 0);
    auto* desk = dynamic_cast<Storage_Box*>(brick->get_node_or_null(Map_Fragment_City03::FILE_DESK));
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(desk->Current_Treasure_List[0], Variant("M0"));
    Helicopter* heli = static_cast<Helicopter*>(Helicopter::build());
    map_->add_child(heli);
    auto* pack = object_cast<BackpackUI>(player_->Backpack);
    ASSERT_NE(pack, nullptr);
    // Boarding is decided when this signal arrives. Without a map piece the helicopter stays
    // unavailable and the player's own bubble gives the reason.
    global().signal_player_in_boarding_area.emit(heli);
    EXPECT_FALSE(heli->is_Available);
    ASSERT_TRUE(player_->Dialogue_System && player_->Dialogue_System->Dialog_Box);
    Control* bubble = player_->Dialogue_System->Dialog_Box;
    auto* line = dynamic_cast<Label*>(bubble->get_node_or_null("Label"));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(bubble->is_visible());
    EXPECT_EQ(line->get_text(), "K_CB_Map_Piece_NoFound_0");
    // The bubble is still up after 170 frames and gone after 190, so it closes by itself without
    // any input.
    run_frames(170);
    EXPECT_TRUE(bubble->is_visible());
    run_frames(20);
    EXPECT_FALSE(bubble->is_visible());
    // The piece is written straight into field 1, which skips picking it up and shows that it
    // needn't lie in the first field. Both Status and Prop_Name are set, as a field has to be in
    // use for its name to mean anything.
    Backpack_Field* field = pack->field(1);
    ASSERT_NE(field, nullptr);
    field->Status = true;
    field->Prop_Name = "Map_Piece";
    // The signal has to be sent again, because filling the field alone doesn't tell the brick to
    // look at the backpack once more.
    global().signal_player_in_boarding_area.emit(heli);
    EXPECT_TRUE(heli->is_Available);
}

}  // namespace
}  // namespace ff::game::test
