// The defense maps offline, on the real scenes from the base: the enemy
// menu, the waves and their spawn points, the crates' amounts and contact,
// the loss of the last crate and the win that pays the crates left.
#include "engine/ui/Label.h"
#include "game/Building/Trap/Alert_Light.h"
#include "game/Game_Data/Game_Data.h"
#include "game/UI/GameOverMenu.h"
#include "game/UI/GameUI.h"
#include "game/UI/Game_UI/Level_Summary_UI.h"
#include "game/UI/Notification_UI/Notification_S_Component.h"
#include "game/UI/Notification_UI/Notification_S_UI.h"
#include "game/UI/PlayerUI.h"
#include "game/UI/Player_UI/Defense_Map_Countdown.h"
#include "tests/game/Maps/Map_Jungle/Jungle_Defense_Maps/Defense_Map_Fixture.h"

namespace ff::game::test {
namespace {

using M = Jungle_Defense_Maps_1;
using Goods = Defense_Map_Goods;

Array menu_names(const Array& rows, const char* key) {
    Array out;
    for (const Variant& row : rows) out.push_back(row.as_dictionary().get(key));
    return out;
}

// Waves choose their spawn point at random, so this fixture puts a marker on the points before a
// wave and looks afterwards for the one that lost it.
class DefenseMap : public DefenseMapTest {
protected:
    // The notices on screen that read `key` in red.
    int red_notices(const String& key) {
        Notification_S_UI* stack = player()->UI->Notification_S_UI;
        // A sample notice is pushed to read the red from its panel, so no colour value is written
        // down here. Each call leaves one more sample on the stack, which does not count because
        // its key differs. The player's UI must exist, so call this after enter().
        stack->display_notification("K_Red_Sample", "", "Red");
        const Color red = stack->live_notices().back()->get_panel_color();
        int n = 0;
        for (Notification_S_Component* c : stack->live_notices())
            n += c->Notice_Ladel_1->get_text() == key && c->get_panel_color() == red;
        return n;
    }
    Level_Summary_UI* summary() {
        // A summary that has quit may still be a child until it is freed; skipping queued ones
        // makes a null result mean that none is open.
        for (Node* n : global().UI->get_children())
            if (auto* s = dynamic_cast<Level_Summary_UI*>(n); s && !s->is_queued_for_deletion()) return s;
        return nullptr;
    }
    // Which point a wave started: the one whose count left the marker.
    Enemy_Generate_Pos* started_point(const std::vector<const char*>& names, int& count) {
        // Works only after mark_unstarted() on the same names. Names the map lacks are skipped,
        // and `count` stays untouched when no point has started.
        for (const char* name : names) {
            Enemy_Generate_Pos* p = point(name);
            if (p && p->Current_Enemy_Troop_Num != UNSTARTED) {
                count = p->Current_Enemy_Troop_Num;
                return p;
            }
        }
        return nullptr;
    }
    void mark_unstarted(const std::vector<const char*>& names) {
        for (const char* name : names)
            if (Enemy_Generate_Pos* p = point(name)) {
                // The running wave is stopped before the marker is written, so the marker is the
                // last value set whatever stopping does to the count.
                p->stop_attack();
                p->Current_Enemy_Troop_Num = UNSTARTED;
            }
    }
    // A negative value that no wave size in these tests takes, so any other count means the point
    // was started.
    static constexpr int UNSTARTED = -99;
};

TEST_F(DefenseMap, TheMenuSpendsTheBudgetOnRecordsThenEliteEquipment) {
    Rng::global().seed(5);
    // Threat 5, six rats (level 1, equipment limit 4) from a budget of 13.
    int budget = int(std::lround(M::BASE_STRENGTH + M::STRENGTH_PER_THREAT * 5));
    EXPECT_EQ(budget, 13);
    // The budget is passed by reference and spent in place. Six rats of level 1 cost 6 of the 13
    // points; the 7 left go to equipment in menu order, 4 to the first rat (its limit), 3 to the
    // second and none to the third. The first row's Enemy_Point is then 1 + 4 = 5.
    const Array menu = Map_Start::draw_enemy_menu(Array{data().Enemy_Rat}, 6, budget);
    ASSERT_EQ(menu.size(), 6);
    EXPECT_EQ(menu[0].as_dictionary().get("Equipment_Point"), Variant(int64_t(4)));
    EXPECT_EQ(menu[1].as_dictionary().get("Equipment_Point"), Variant(int64_t(3)));
    EXPECT_EQ(menu[2].as_dictionary().get("Equipment_Point"), Variant(int64_t(0)));
    EXPECT_EQ(menu[0].as_dictionary().get("Enemy_Point"), Variant(int64_t(5)));
    EXPECT_EQ(budget, 0);
    EXPECT_EQ(std::lround(M::BASE_STRENGTH + M::STRENGTH_PER_THREAT * 10), 20);
}

TEST_F(DefenseMap, TheStartMapDrawsTheMenuWithoutTheTurtle) {
    // Both cases end with one kind, for different reasons: in the first the turtle is taken out,
    // in the second the emptied list is filled with rats. The name check below tells a rat from a
    // turtle that stayed.
    struct Case {
        const char* what;
        Array available;
        int64_t kinds_left;
    } cases[] = {
        {"a turtle among rats", Array{data().Enemy_Snapping_Turtle, data().Enemy_Rat}, 1},
        {"only turtles: rats instead", Array{data().Enemy_Snapping_Turtle}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rng::global().seed(9);
        // This map never enters the tree; the fields that set_enemy() reads are filled in by hand.
        M map;
        map.Enemy_Strength_Point = 13;
        map.Available_Enemy_List = c.available;
        map.Enemy_Generation_Strategy = Map_Start::Strong;
        map.set_enemy();
        EXPECT_EQ(map.Available_Enemy_List.size(), c.kinds_left);
        for (const Variant& name : menu_names(map.Enemy_Pool, "Name")) EXPECT_EQ(name, Variant("Enemy_Rat"));
        // One kind: a local pool of two copies; Strong adds 3, 2 and the one left.
        EXPECT_EQ(map.Enemy_Pool.size(), 6);
        EXPECT_GE(map.Enemy_Number, M::MIN_RECORDS);
        // Enemy_Number follows the length of the drawn list, and it is also the ceiling to which
        // wave sizes grow.
        EXPECT_EQ(map.Enemy_Number, map.Enemy_Generate_List.size());
        EXPECT_EQ(map.Map_Enemy_Generate_List.size(), map.Enemy_Generate_List.size());
    }
}

TEST_F(DefenseMap, TheSceneHoldsItsPartsAndTheCountdownRuns) {
    enter("N4", 5);
    EXPECT_NE(point("Enemy_Generate_Pos"), nullptr);
    EXPECT_NE(point("Enemy_Generate_Pos2"), nullptr);
    // The N4 map has two spawn points, one for each side; N5 and N6 have four.
    EXPECT_EQ(point("Enemy_Generate_Pos3"), nullptr);
    EXPECT_EQ(goods().size(), 3u);
    EXPECT_TRUE(paratroopers()->Marching_Command);
    EXPECT_EQ(global().Map_Length, M::MAP_LENGTH);
    EXPECT_FALSE(timer("Begin_Timer")->is_stopped());
    // The tolerance of one second covers the frames that enter() has already run.
    EXPECT_NEAR(timer("Hold_Timer")->get_time_left(), 480, 1);
    Defense_Map_Countdown* countdown = player()->UI->Defense_Map_Countdown_UI;
    EXPECT_TRUE(countdown->is_visible());
    run_frames(2 * FRAMES_PER_SECOND);
    // The display counts whole seconds: 480 less the two seconds just run.
    EXPECT_EQ(countdown->Countdown, 478);
    for (Goods* g : goods()) {
        EXPECT_TRUE(Goods::is_kind(g->Resources));
        EXPECT_EQ(g->Resources_Num, Goods::amount_for(g->Resources, 5));
    }
}

TEST_F(DefenseMap, AWaveWithParatroopersSendsFourAndLaterWavesGrowToTheMenu) {
    enter("N4", 5);
    hold_the_waves();
    map()->Enemy_Number = 6;
    const std::vector<const char*> names{"Enemy_Generate_Pos", "Enemy_Generate_Pos2"};
    // Seeds until the first wave rolls paratroopers.
    int seed = 1;
    // Each try starts from the same state, because start_attack() itself raises the troop size and
    // Generate_Amount would keep the 4 of an earlier try. If no seed below 100 rolls paratroopers,
    // the ASSERT after the loop reports it.
    for (; seed < 100; ++seed) {
        Rng::global().seed(seed);
        map()->Enemy_Troop_Num = 4;
        mark_unstarted(names);
        paratroopers()->Generate_Amount = 0;
        map()->start_attack();
        if (paratroopers()->Generate_Amount == 4) break;
    }
    ASSERT_LT(seed, 100);
    int count = 0;
    Enemy_Generate_Pos* started = started_point(names, count);
    EXPECT_EQ(started, nullptr) << "a wave of 4 with paratroopers starts no ground enemy";
    run_frames(90);
    // Paratroopers are kept in their own list, so the map's list stays empty although four enemies
    // have come.
    EXPECT_EQ(paratroopers()->Enemy_List.size(), 4);
    EXPECT_EQ(map()->Enemy_List.size(), 0);
    // Later waves: one larger each, up to the menu's length.
    std::vector<int> sizes;
    // The comma runs the wave, then reads the size left for the next one. The paratrooper wave of
    // 4 left 5, the first wave here leaves 6, and Enemy_Number = 6 holds it there.
    for (int wave = 0; wave < 4; ++wave) sizes.push_back((map()->start_attack(), map()->Enemy_Troop_Num));
    EXPECT_EQ(sizes, (std::vector<int>{6, 6, 6, 6}));
}

TEST_F(DefenseMap, ASpawnPointMakesOneMarchingEnemyASecond) {
    enter("N4", 5);
    hold_the_waves();
    Enemy_Generate_Pos* left = point("Enemy_Generate_Pos");
    const Vector2 crate = goods()[0]->get_global_position();
    // The first enemy comes on the next frame and the others 60 frames apart. Running 59 frames
    // and then 1 pins the exact frame of the second.
    left->start_attack(3, crate);
    run_frames(1);
    EXPECT_EQ(map()->Enemy_List.size(), 1);
    run_frames(59);
    EXPECT_EQ(map()->Enemy_List.size(), 1);
    run_frames(1);
    EXPECT_EQ(map()->Enemy_List.size(), 2);
    run_frames(60);
    EXPECT_EQ(map()->Enemy_List.size(), 3);
    // Two further intervals bring nobody: the point made its three and switched its own processing
    // off.
    run_frames(120);
    EXPECT_EQ(map()->Enemy_List.size(), 3);
    EXPECT_FALSE(left->is_physics_processing());
    // The interval is kept: a later wave's first enemy comes a second after its start.
    left->start_attack(1, crate);
    run_frames(59);
    EXPECT_EQ(map()->Enemy_List.size(), 3);
    run_frames(1);
    EXPECT_EQ(map()->Enemy_List.size(), 4);
    for (const Variant& v : map()->Enemy_List) {
        auto* enemy = object_cast<Character_Enemy>(v.as_object_id());
        ASSERT_NE(enemy, nullptr);
        EXPECT_TRUE(enemy->Always_Activated);
        EXPECT_TRUE(enemy->Marching_Command);
        EXPECT_EQ(enemy->Marching_Pos, crate);
    }
}

TEST_F(DefenseMap, AWaveAlertsItsSidesLamps) {
    enter("N4", 5);
    hold_the_waves();
    // The size is above 4, so even a wave with paratroopers has two enemies left for a ground
    // point.
    map()->Enemy_Troop_Num = 6;
    map()->Enemy_Number = 6;
    mark_unstarted({"Enemy_Generate_Pos", "Enemy_Generate_Pos2"});
    Rng::global().seed(3);
    map()->start_attack();
    // The side is read from whatever the wave used: with paratroopers from the half of the map
    // they drop over, otherwise from whether the left point lost its marker.
    const bool left = paratroopers()->Generate_Amount == 4
                          ? paratroopers()->Generate_Pos.x < M::MAP_LENGTH / 2
                          : point("Enemy_Generate_Pos")->Current_Enemy_Troop_Num != UNSTARTED;
    for (const char* side : {"Alert_L", "Alert_R"})
        for (Node* lamp : map()->get_node(side)->get_children())
            EXPECT_EQ(static_cast<Alert_Light*>(lamp)->In_Alert, (String(side) == "Alert_L") == left) << side;
}

TEST_F(DefenseMap, FactoryAndMountainWavesTakeTheSecondPointHalfTheTimeAndDropAtTheTable) {
    // The numbering of the extra points differs between the maps: the second left point is number
    // 4 on N5 but number 3 on N6, and the remaining one is on the right.
    struct Case {
        const char* index;
        const char* left_second;
        Vector2 drop_left, drop_right;
    } cases[] = {{"N5", "Enemy_Generate_Pos4", {1920, -2000}, {3136, -2000}},
                 {"N6", "Enemy_Generate_Pos3", {1792, -2000}, {3328, -2000}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        enter(c.index, 5);
        hold_the_waves();
        map()->Enemy_Number = 9;
        const std::vector<const char*> names{"Enemy_Generate_Pos", "Enemy_Generate_Pos2", "Enemy_Generate_Pos3",
                                             "Enemy_Generate_Pos4"};
        std::map<String, int> used;
        std::map<bool, Vector2> drops;
        Rng::global().seed(11);
        // Sixty waves over four points average 15 for each, so the bound of more than 5 below
        // leaves wide room for chance while still catching a point that is hardly used.
        for (int wave = 0; wave < 60; ++wave) {
            // Reset for each wave to the full 9: four may go to the paratroopers and five still
            // need a ground point, which is why a started point can be demanded every time.
            map()->Enemy_Troop_Num = 9;
            mark_unstarted(names);
            paratroopers()->Generate_Amount = 0;
            map()->start_attack();
            int count = 0;
            Enemy_Generate_Pos* p = started_point(names, count);
            ASSERT_NE(p, nullptr);
            ++used[p->get_name()];
            const bool left = p->get_name() == "Enemy_Generate_Pos" || p->get_name() == c.left_second;
            // Ties the names to the scene: a point counted as left must really stand in the left
            // half of the map.
            EXPECT_EQ(left, p->get_global_position().x < M::MAP_LENGTH / 2) << p->get_name();
            if (paratroopers()->Generate_Amount == 4) drops[left] = paratroopers()->Generate_Pos;
        }
        for (const char* name : names) EXPECT_GT(used[name], 5) << name;
        // If no wave had dropped on a side, the map lookup would give a default vector, which
        // matches neither expected position.
        EXPECT_EQ(drops[true], c.drop_left);
        EXPECT_EQ(drops[false], c.drop_right);
        // Read with no frame run since the last wave, so it shows the full 40 seconds to which
        // start_attack() sets the timer.
        EXPECT_NEAR(timer("Attack_Timer")->get_time_left(), 40, 0.1);
        // The next case enters its map from the base, so this one has to be fully left first.
        global().back_to_base();
        ASSERT_TRUE(run_until([&] { return scene_name() == "Map_Base"; }, 120));
        run_frames(5);
    }
}

TEST_F(DefenseMap, ACrateHoldsTheAmountOfItsKindAtTheThreatLevel) {
    struct Row {
        // The rows sit on both sides of the steps: resources go from 1 to 2 between threat 6 and
        // 7, and from 2 to 3 between 12 and 13. Gems are one more than resources, and coins are
        // 200 for each threat level, as in 13 * 200 = 2600.
        int threat;
        int resource, gem, coin;
    } rows[] = {{6, 1, 2, 1200}, {7, 2, 3, 1400}, {12, 2, 3, 2400}, {13, 3, 4, 2600}, {19, 4, 5, 3800}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.threat);
        for (const char* kind : {"Alloy", "Chip", "Herb"}) EXPECT_EQ(Goods::amount_for(kind, r.threat), r.resource);
        EXPECT_EQ(Goods::amount_for("Gem", r.threat), r.gem);
        EXPECT_EQ(Goods::amount_for("Coin", r.threat), r.coin);
    }
}

TEST_F(DefenseMap, AnEnemyAtACrateDiesWithItAndTheLastCrateEndsTheMission) {
    enter("N4", 5);
    hold_the_waves();
    Goods* first = goods()[0];
    // The crate is freed during the test, so its id is kept; casting the id then gives null, while
    // the pointer `first` must not be used any more.
    const ObjectId first_id = first->get_instance_id();
    Character_Enemy* rat = rat_at(first->get_global_position());
    ASSERT_NE(rat, nullptr);
    run_frames(4);
    EXPECT_TRUE(rat->is_Dead);
    EXPECT_EQ(object_cast<Goods>(first_id), nullptr);
    EXPECT_EQ(map()->Goods_List.size(), 2);
    EXPECT_EQ(red_notices(M::GOODS_LOST), 1);
    EXPECT_FALSE(global().is_Game_Over);
    // goods() returns a vector of its own, so the loop is not disturbed when dead() shrinks the
    // map's Goods_List.
    for (Goods* g : goods()) g->dead();
    run_frames(3);
    // One notice from the rat's crate and two from these; the first is still on screen.
    EXPECT_EQ(red_notices(M::GOODS_LOST), 3);
    EXPECT_TRUE(global().is_Game_Over);
    // The loss stops the hold timer, whose running out would otherwise bring the win.
    EXPECT_TRUE(timer("Hold_Timer")->is_stopped());
    EXPECT_FALSE(player()->UI->Defense_Map_Countdown_UI->is_visible());
    EXPECT_TRUE(global().UI->GameOverMenu->is_visible());
    EXPECT_TRUE(global().UI->GameOverMenu->No_Revive);
}

TEST_F(DefenseMap, TheWinPaysTheCratesLeftAndALaterLossOpensNoGameOver) {
    struct Case {
        int threat;
        const char* kind;
        int money, diamonds, pictures;
    } cases[] = {{10, "Coin", 2000, 0, 0}, {13, "Gem", 0, 4, 4}};
    // Coins at threat 10 pay 10 * 200 = 2000 money and show no picture; gems at threat 13 pay 4
    // diamonds with one picture for each.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        enter("N4", c.threat);
        hold_the_waves();
        std::vector<Goods*> crates = goods();
        // The kind is fixed by hand so that the payment is known, and the amount still comes from
        // the game's own table. The other two crates are lost, so only this one pays.
        crates[0]->set_resources_net(c.kind, Goods::amount_for(c.kind, c.threat));
        for (size_t i = 1; i < crates.size(); ++i) crates[i]->dead();
        run_frames(2);
        Character_Enemy* survivor = rat_at({600, 500});
        // A rat made by the fixture is not on the map's list by itself; it is added so that the
        // win reaches it and takes its weapon.
        map()->Enemy_List.push_back(Variant(survivor));
        // Three enemies are ordered and one frame is run, so the win falls in the middle of a wave
        // with two still to come.
        point("Enemy_Generate_Pos")->start_attack(3, crates[0]->get_global_position());
        run_frames(1);
        // Only the difference is checked, because the second case starts with what the first one
        // earned.
        const int money = data().Money, diamonds = data().Diamond;
        run_out_hold_time();
        ASSERT_TRUE(map()->Has_Won);
        EXPECT_EQ(data().Money - money, c.money);
        EXPECT_EQ(data().Diamond - diamonds, c.diamonds);
        ASSERT_NE(summary(), nullptr);
        EXPECT_EQ(summary()->get_picture_count(), c.pictures);
        EXPECT_FALSE(survivor->WeaponAvailable);
        EXPECT_FALSE(player()->WeaponAvailable);
        EXPECT_TRUE(timer("Attack_Timer")->is_stopped());
        EXPECT_FALSE(player()->UI->Defense_Map_Countdown_UI->is_visible());
        // The wave goes on; the last crate's loss only notifies.
        const int64_t spawned = map()->Enemy_List.size();
        // One frame more than the spawn interval, enough for at least one more enemy after the
        // win.
        run_frames(61);
        EXPECT_GT(map()->Enemy_List.size(), spawned);
        crates[0]->dead();
        run_frames(3);
        EXPECT_FALSE(global().is_Game_Over);
        EXPECT_FALSE(global().UI->GameOverMenu->is_visible());
        log().clear();
        // Quitting again while the summary is still there must not finish the mission twice; the
        // log line counted below appears once.
        summary()->quit();
        summary() ? summary()->quit() : void();
        ASSERT_TRUE(run_until([&] { return scene_name() == "Map_Base"; }, 600));
        run_frames(5);
        EXPECT_EQ(log().count("任务完成"), 1);
    }
}

}  // namespace
}  // namespace ff::game::test
