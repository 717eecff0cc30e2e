// Reinforcement doors and bat caves offline in a mission room: an alarmed
// door's three soldiers from the map's menu, trap mode, the empty menu, and
// the bats a cave lets out once its sealing brick is broken.
#include "engine/core/Rng.h"
#include "engine/physics/CollisionShape.h"
#include "engine/scene/Timer.h"
#include "game/Building/Trap/Alert_Light.h"
#include "game/Building/Trap/Bat_Cave.h"
#include "game/Building/Trap/Reinforce_Location.h"
#include "game/Character/Character_Enemy.h"
#include "game/Character/Enemy/Enemy_Bat.h"
#include "game/Environment/Bricks_Basic.h"
#include "tests/game/Building/Trap/Barrier_Fixture.h"

#include <cmath>
#include <set>

namespace ff::game::test {
namespace {

// Both counts assume 60 ticks a second: 1.5 * 60 = 90 and 2 * 60 = 120.
constexpr int PERIOD_FRAMES = 90;  // the spawn timer's 1.5 s
constexpr int DELAY_FRAMES = 120;  // the alarm's 2 s

class ReinforceTest : public BarrierTest {
protected:
    void SetUp() override {
        BarrierTest::SetUp();
        // A fixed seed makes the random choices repeat from run to run. The menu has a single
        // entry, so whatever is drawn from it is the same kind of soldier.
        Rng::global().seed(3);
        map_->Map_Enemy_Generate_List = Array{Dictionary{{"Enemy_Path", RAT}, {"Equipment_Point", 0}}};
        map_->Enemy_Available_Props_List = prop_rows({"W1"});
        map_->Enemy_Preferred_Props_List = prop_rows({"W10"});
        brick_ = plain_brick(2000);
    }
    // A door of the brick's list, `x` into the brick, far from the player.
    Reinforce_Location* door(double x, bool trap_mode = false) {
        // Trap_Mode is set before the door enters the tree. Being a child of the brick is not the
        // whole setup: the door is also put in Reinforce_Location_List, the brick's own record of
        // its doors. The closing tick lets it settle before a test uses it.
        auto* d = SceneRegistry::get().instance_as<Reinforce_Location>("Building/Trap/Reinforce_Location");
        d->Trap_Mode = trap_mode;
        d->set_position({x, 600});
        brick_->add_child(d);
        brick_->Reinforce_Location_List.push_back(Variant(d));
        tick();
        return d;
    }
    std::vector<Character_Enemy*> soldiers() { return in_scene<Character_Enemy>(); }
    Map_Brick* brick_ = nullptr;
};

TEST_F(ReinforceTest, TwoAlarmsBringThreeSoldiersPerDoorOnePeriodApartAfterTheDelay) {
    Reinforce_Location* doors[] = {door(200), door(600)};
    brick_->alert();
    // The second alarm comes while the first is still pending. It must neither restart the delay
    // nor add soldiers, which the totals below would reveal.
    brick_->alert();
    for (Reinforce_Location* d : doors) {
        EXPECT_TRUE(d->Has_Alert);
        EXPECT_TRUE(dynamic_cast<Alert_Light*>(d->get_node("Alert_Light"))->In_Alert);
    }
    EXPECT_TRUE(log().contains("Reinforce_Location敌人支援警报"));
    // 120 + 90 - 3 = 207 ticks, three short of the first spawn due at 210: the timer's first
    // period starts only after the alarm's delay.
    tick(DELAY_FRAMES + PERIOD_FRAMES - 3);
    EXPECT_EQ(soldiers().size(), 0u);
    // Each pass straddles one due time. The first goes from tick 207 to 213, past the spawn at
    // 210, then on to 297, three short of the next at 300. Both doors spawn in step, so the totals
    // are 2, 4 and 6.
    for (size_t wave = 1; wave <= 3; ++wave) {
        tick(6);
        EXPECT_EQ(soldiers().size(), 2 * wave) << "wave " << wave;
        tick(PERIOD_FRAMES - 6);
    }
    // Three further periods would show a fourth wave if the timer kept running after Reinforce_Num
    // had reached zero.
    tick(PERIOD_FRAMES * 3);
    ASSERT_EQ(soldiers().size(), 6u);
    for (Reinforce_Location* d : doors) {
        EXPECT_EQ(d->Reinforce_Num, 0);
        EXPECT_TRUE(dynamic_cast<Timer*>(d->get_node("Timer"))->is_stopped());
    }
    int near_each[2] = {0, 0};
    for (Character_Enemy* e : soldiers()) {
        EXPECT_EQ(e->Enemy_Available_Props_List, map_->Enemy_Available_Props_List);
        EXPECT_EQ(e->Enemy_Preferred_Props_List, map_->Enemy_Preferred_Props_List);
        // The doors are 400 apart and the tolerance is 16, so no soldier can be counted for both.
        // The comparison adds 1 or 0.
        for (int i = 0; i < 2; ++i)
            near_each[i] += std::abs(e->get_global_position().x - doors[i]->get_global_position().x) <= 16;
    }
    EXPECT_EQ(near_each[0], 3);
    EXPECT_EQ(near_each[1], 3);
}

TEST_F(ReinforceTest, AnEmptyMenuBringsNobodyAndStopsTheTimer) {
    map_->Map_Enemy_Generate_List.clear();
    Reinforce_Location* d = door(200);
    d->alert();
    // 120 + 4 * 90 = 480 ticks, longer than the three waves of a filled menu would need.
    tick(DELAY_FRAMES + PERIOD_FRAMES * 4);
    EXPECT_TRUE(soldiers().empty());
    EXPECT_TRUE(log().contains("增援列表为空"));
    EXPECT_TRUE(dynamic_cast<Timer*>(d->get_node("Timer"))->is_stopped());
}

TEST_F(ReinforceTest, TheFirstBodyInTheAreaAlarmsOnlyATrapModeDoor) {
    for (bool trap_mode : {false, true}) {
        SCOPED_TRACE(trap_mode ? "trap mode" : "plain");
        Reinforce_Location* d = door(200, trap_mode);
        // The brick lies at 2000 and the door 200 into it, so x 2200 puts the player right on the
        // door.
        player_->set_global_position({2200, 600});
        tick(4);
        EXPECT_EQ(d->Has_Alert, trap_mode);
        // The area's shape is switched off after the first entry in both modes, so a plain door
        // uses up its one detection too, without raising an alarm.
        EXPECT_TRUE(dynamic_cast<CollisionShape*>(d->get_node("Area/CollisionShape2D"))->is_disabled());
        // The player leaves before the next door is laid, so that door sees a fresh entry.
        player_->set_global_position({0, 600});
        tick(4);
        d->queue_free();
        tick();
    }
}

class BatCaveTest : public BarrierTest {
protected:
    // This lists the bats of the whole scene, including those of earlier caves, which is why the
    // tests compare against a count taken beforehand.
    std::vector<Enemy_Bat*> bats() { return in_scene<Enemy_Bat>(); }
    void break_brick(Bat_Cave* cave) {
        auto* brick = dynamic_cast<Bricks_Basic*>(cave->get_node_or_null("Brick_Stone01"));
        ASSERT_NE(brick, nullptr);
        brick->damage(100);
    }
};

TEST_F(BatCaveTest, BreakingTheSealReleasesSixToNineBatsOnePeriodApartNearTheCave) {
    std::set<int> counts;
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        // The seed is set before the cave is laid, because the number of bats is already fixed
        // when the test reads it just after. The caves stand 200 apart, from x 3200 to 4200.
        Rng::global().seed(seed);
        auto* cave = lay<Bat_Cave>("Building/Trap/Bat_Cave", {3000 + 200.0 * seed, 300});
        const int total = cave->Bat_Num;
        ASSERT_GE(total, 6);
        ASSERT_LE(total, 9);
        counts.insert(total);
        const size_t before = bats().size();
        // A sealed cave must stay quiet however long it stands; here for 60 ticks.
        tick(60);
        EXPECT_EQ(bats().size(), before);
        break_brick(cave);
        // Waiting for the first bat lines the test up with the cave's timer, so that each further
        // 30 ticks bring exactly one more.
        ASSERT_TRUE(tick_until([&] { return bats().size() > before; }, 120));
        for (int n = 2; n <= total; ++n) {
            tick(30);
            EXPECT_EQ(bats().size(), before + n);
        }
        tick(120);
        ASSERT_EQ(bats().size(), before + total);
        // Indices from before onwards are this cave's bats, which relies on bats() listing the
        // older ones first.
        for (size_t i = before; i < bats().size(); ++i) {
            const Enemy_Bat* bat = bats()[i];
            EXPECT_TRUE(bat->get_name().starts_with("Bat"));
            // Bats fly off once released, so the distance is taken from the position recorded for
            // the bat under its name, not from where it is now.
            const Vector2 off = added(bat->get_name().c_str()).at(0).at - cave->get_global_position();
            EXPECT_LE(std::abs(off.x), 30);
            EXPECT_LE(std::abs(off.y), 30);
        }
    }
    // Six seeds must give at least two different totals, otherwise a fixed number inside the range
    // would pass.
    EXPECT_GT(counts.size(), 1u);
}

TEST_F(BatCaveTest, AFreedMapReleasesNoneAndAFreedCaveNoMore) {
    auto* holder = map_->add_new<Node2D>("Map_Piece");
    auto* cave = SceneRegistry::get().instance_as<Bat_Cave>("Building/Trap/Bat_Cave");
    cave->set_position({3000, 300});
    holder->add_child(cave);
    tick();
    // Freeing the holder takes the cave and its unbroken seal along, and that removal must not
    // count as breaking the seal.
    holder->queue_free();
    tick(120);
    EXPECT_TRUE(bats().empty());
    Bat_Cave* second = lay<Bat_Cave>("Building/Trap/Bat_Cave", {3400, 300});
    break_brick(second);
    ASSERT_TRUE(tick_until([&] { return !bats().empty(); }, 120));
    // A cave holds at least six bats, so five or more are still to come when it is freed after the
    // first.
    second->queue_free();
    tick(120);
    EXPECT_EQ(bats().size(), 1u);
}

}  // namespace
}  // namespace ff::game::test
