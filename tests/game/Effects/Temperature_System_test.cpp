// The temperature node through real characters and objects: when they
// ignite, stop burning, freeze and thaw, what armour and droppings keep off,
// the drift back to 0, the player's struggle out of the ice, and the fire
// that heats its neighbours and hurts its owner.
#include "engine/input/Input.h"
#include "engine/scene/Timer.h"
#include "game/Effects/Burning_System.h"
#include "game/Effects/Freeze_System.h"
#include "tests/game/Effects/Explosion_Fixture.h"
#include "tests/game/Effects/Temperature_Fixture.h"

namespace ff::game::test {

// The other half of the FF_CLASS declaration in Temperature_Fixture.h, placed in a source file so
// that including the header does not repeat it.
FF_IMPLEMENT_CLASS(Heat_Crate)

namespace {

TEST_F(TemperatureTest, ACharacterIgnitesFreezesAndThawsAsItsTemperatureCrossesTheLimits) {
    // The temperature is held between -4 and 4, so 0 + 8 ends at 4 and -3 - 10 at -4. Fire needs
    // the top and ice the bottom; armour or droppings leave the number alone and stop only what
    // would follow from it.
    const struct {
        const char* name;
        int start;
        int change;  // > 0 heats, < 0 cools
        bool armed, shit;
        int temperature;
        bool burning, frozen;
        int ice_hits;
    } rows[] = {
        {"3 + 1 ignites at the top", 3, 1, false, false, 4, true, false, 0},
        {"0 + 8 stops at the top and ignites", 0, 8, false, false, 4, true, false, 0},
        {"-3 - 10 stops at the bottom with one ice hit", -3, -10, false, false, -4, false, true, 1},
        {"armour warms but never burns", 0, 8, true, false, 4, false, false, 0},
        {"droppings warm but never burn", 0, 8, false, true, 4, false, false, 0},
        {"droppings keep the ice off", 0, -10, false, true, -4, false, false, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<Hit_Taken> hits;
        Character_Enemy* e = noted_enemy("Target", 300, hits);
        e->is_Armed = row.armed;
        e->Covered_in_Shit = row.shit;
        run_frames(1);
        Temperature_System* t = temperature_of(e);
        ASSERT_NE(t, nullptr);
        int started = 0;
        t->signal_start_burning.connect([&started] { ++started; });
        // The start value is written straight into the field, so it sets off nothing by itself.
        // The change then goes through the character's own method, which also tests the way from
        // the character to its node.
        t->Current_Temperature = row.start;
        // Both methods take a positive amount, so a change of -10 is passed to reduce_temperature
        // as 10.
        if (row.change > 0) e->increase_temperature(row.change);
        else e->reduce_temperature(-row.change);
        EXPECT_EQ(t->Current_Temperature, row.temperature);
        EXPECT_EQ(t->is_Burning, row.burning);
        EXPECT_EQ(started, row.burning ? 1 : 0);
        EXPECT_EQ(t->is_Frozen, row.frozen);
        // Only the row that freezes expects a hit. The fire's hits come with its ticks, and no
        // frame runs between the change and this check, so the burning rows expect 0.
        ASSERT_EQ(int(hits.size()), row.ice_hits);
        for (const Hit_Taken& h : hits) {
            EXPECT_EQ(h.power, 1);
            EXPECT_EQ(h.type, 2);
            EXPECT_DOUBLE_EQ(h.force, 0.8);
        }
        // Any cold below 0 slows; the top and 0 do not.
        EXPECT_EQ(t->Slowed_Down, row.temperature < 0);
        // The next row puts another "Target" at the same place, so this one has to be gone first.
        e->queue_free();
        run_frames(1);
    }
}

TEST_F(TemperatureTest, TheBurnTimersEndDropsFourToTwoAndPutsTheFireOutUntilTheTopAgain) {
    std::vector<Hit_Taken> hits;
    Character_Enemy* e = noted_enemy("Burner", 300, hits);
    run_frames(1);
    Temperature_System* t = temperature_of(e);
    // The drift aside: only the burn timer moves the temperature here.
    dynamic_cast<Timer*>(t->get_node("Recover_Timer"))->stop();
    int stopped = 0;
    t->signal_stop_burning.connect([&stopped] { ++stopped; });
    // 8 is cut to 4, which lights the fire and starts the four-second burn.
    e->increase_temperature(8);
    // 242 frames are the four seconds of burning and two frames to spare. The end of the burn
    // itself takes the temperature from 4 to 2.
    run_frames(4 * SECOND + 2);
    EXPECT_FALSE(t->is_Burning);
    EXPECT_EQ(t->Current_Temperature, 2);
    EXPECT_EQ(stopped, 1);
    // Being warm is not enough to burn again: 2 + 1 = 3 stays out, and only 3 + 1 = 4 relights it.
    e->increase_temperature(1);
    EXPECT_FALSE(t->is_Burning);
    e->increase_temperature(1);
    EXPECT_TRUE(t->is_Burning);
}

TEST_F(TemperatureTest, HeatingAFrozenCharacterToZeroThawsItToMinusOneDoesNot) {
    // Freezing leaves the temperature at -4. Heating by 3 gives -1, still frozen and slowed;
    // heating by 4 gives 0, which ends both.
    for (int heat : {3, 4}) {
        SCOPED_TRACE(heat);
        std::vector<Hit_Taken> hits;
        Character_Enemy* e = noted_enemy("Ice", 300, hits);
        run_frames(1);
        Temperature_System* t = temperature_of(e);
        e->reduce_temperature(10);
        ASSERT_TRUE(t->is_Frozen);
        e->increase_temperature(heat);
        EXPECT_EQ(t->is_Frozen, heat == 3);
        EXPECT_EQ(t->Slowed_Down, heat == 3);
        e->queue_free();
        run_frames(1);
    }
}

TEST_F(TemperatureTest, AFreezeInTheThawCooldownIsIgnoredAndLaterTakes) {
    std::vector<Hit_Taken> hits;
    Character_Enemy* e = noted_enemy("Ice", 300, hits);
    run_frames(1);
    Temperature_System* t = temperature_of(e);
    e->reduce_temperature(10);
    // -4 + 4 = 0 thaws the character and starts the cooldown, during which the next cooling must
    // not freeze it.
    e->increase_temperature(4);
    ASSERT_FALSE(t->is_Frozen);
    e->reduce_temperature(10);
    EXPECT_FALSE(t->is_Frozen);
    EXPECT_TRUE(log().contains("冻结"));
    // The temperature may drift towards 0 during this wait, so the cooling is sent again
    // afterwards to reach the bottom once more.
    run_frames(Temperature_System::THAW_COOLDOWN_SECONDS * SECOND + 2);
    e->reduce_temperature(10);
    EXPECT_TRUE(t->is_Frozen);
}

TEST_F(TemperatureTest, AnArmouredCharacterAtTheTopDriftsToZeroInEightSeconds) {
    std::vector<Hit_Taken> hits;
    Character_Enemy* e = noted_enemy("Armoured", 300, hits);
    // Armour keeps the fire away, whose end would otherwise drop the temperature to 2 and spoil
    // the count of drift steps.
    e->is_Armed = true;
    run_frames(1);
    Temperature_System* t = temperature_of(e);
    e->increase_temperature(8);
    // The drift takes one step every two seconds: three steps in six seconds bring 4 to 1, and the
    // fourth reaches 0.
    run_frames(6 * SECOND + 2);
    EXPECT_EQ(t->Current_Temperature, 1);
    run_frames(2 * SECOND);
    EXPECT_EQ(t->Current_Temperature, 0);
    // Two more steps' worth of time shows that the drift rests at 0 and does not run on into the
    // cold.
    run_frames(4 * SECOND);
    EXPECT_EQ(t->Current_Temperature, 0);
}

TEST_F(TemperatureTest, APlantNeverFreezesAnObjectDoes) {
    // Both reach -4, so a plant does take the cold; is_Plant holds back the freezing alone.
    for (bool plant : {true, false}) {
        SCOPED_TRACE(plant ? "plant" : "object");
        Heat_Crate* c = crate("Crate", {300, LANE_Y}, true, plant);
        run_frames(1);
        c->reduce_temperature(10);
        EXPECT_EQ(temperature_of(c)->Current_Temperature, -4);
        EXPECT_EQ(temperature_of(c)->is_Frozen, !plant);
        c->queue_free();
        run_frames(1);
    }
}

TEST_F(TemperatureTest, ABodyWithoutATemperatureNodeLogsAndDropsTheChange) {
    Heat_Crate* c = crate("Bare", {300, LANE_Y}, false);
    run_frames(1);
    // The crate hands the change to pass_to_node, which finds no temperature node on it. The call
    // must come back normally, leaving only a log line with the body's name and the method.
    c->increase_temperature(3);
    EXPECT_TRUE(log().contains("Bare 没有温度节点，increase_temperature 丢弃"));
}

// ---- the player's struggle ----

class StruggleTest : public TemperatureTest {
protected:
    // Cools the player by 10, which stops at -4 and freezes it. The checks are EXPECT and not
    // ASSERT because an ASSERT can only be used in a function that returns void.
    Temperature_System* frozen_player() {
        Temperature_System* t = temperature_of(player_);
        EXPECT_TRUE(t && t->is_Player);
        player_->reduce_temperature(10);
        EXPECT_TRUE(t->is_Frozen);
        EXPECT_EQ(player_->state, Character_Player_Basic::FREEZE);
        return t;
    }
    // Holds the action for exactly one frame and releases it without running another, so calls in
    // a row give one press per frame.
    void press(const char* action) {
        Input::get_singleton().action_press(action);
        run_frames(1);
        Input::get_singleton().action_release(action);
    }
};

TEST_F(StruggleTest, NinePressesOnConsecutiveFramesThawAndRaiseMinusFourToMinusTwo) {
    Temperature_System* t = frozen_player();
    for (int i = 0; i < 9; ++i) press(i % 2 ? "ui_left" : "ui_right");
    EXPECT_FALSE(t->is_Frozen);
    // Struggling free differs from being heated: the ice goes while the temperature is still below
    // 0, raised from -4 to -2, whereas heat has to bring it to 0.
    EXPECT_EQ(t->Current_Temperature, -2);
    EXPECT_NE(player_->state, Character_Player_Basic::FREEZE);
    EXPECT_TRUE(log().contains("解冻"));
}

TEST_F(StruggleTest, OnePressEveryTwelveFramesNeverThaws) {
    Temperature_System* t = frozen_player();
    // One frame of pressing and eleven idle make twelve per round. The number of presses is the
    // same nine that thaw in the test above, so only the pace differs.
    for (int i = 0; i < 9; ++i) {
        press("ui_right");
        run_frames(11);
    }
    EXPECT_TRUE(t->is_Frozen);
    EXPECT_EQ(player_->state, Character_Player_Basic::FREEZE);
    // What each press adds has to fade before the next. After nine presses the value is still no
    // more than one default Struggle_Strength, read from a fresh Freeze_System.
    EXPECT_LE(t->freezer()->Thaw_Value, Freeze_System().Struggle_Strength);
}

// ---- fire ----

TEST_F(TemperatureTest, ABurningCrateHeatsItsNeighbourByOneEachTick) {
    Heat_Crate* fire = crate("Fire", {300, LANE_Y});
    // The crates are 24 wide and their centres 30 apart, so a gap of 6 lies between them: the fire
    // reaches its neighbour without the bodies touching.
    Heat_Crate* next = crate("Next", {330, LANE_Y});
    run_frames(2);
    fire->increase_temperature(4);
    ASSERT_TRUE(temperature_of(fire)->is_Burning);
    // Lighting the fire heats nobody by itself; the first heat comes with the first tick, a second
    // later.
    EXPECT_EQ(temperature_of(next)->Current_Temperature, 0);
    run_frames(SECOND + 1);
    EXPECT_EQ(temperature_of(next)->Current_Temperature, 1);
    run_frames(SECOND);
    EXPECT_EQ(temperature_of(next)->Current_Temperature, 2);
    // It burns itself down too.
    EXPECT_EQ(fire->damages, (std::vector<int>{1, 1}));
}

TEST_F(TemperatureTest, ABodyThatLeavesOrIsFreedIsNoLongerHeated) {
    Heat_Crate* fire = crate("Fire", {300, LANE_Y});
    Heat_Crate* gone = crate("Gone", {330, LANE_Y});
    Heat_Crate* away = crate("Away", {270, LANE_Y});
    run_frames(2);
    fire->increase_temperature(4);
    // Exactly two, the neighbours on either side: the fire does not count its own crate among the
    // bodies it heats.
    ASSERT_EQ(temperature_of(fire)->burning()->Burning_Array.size(), 2u);
    // Both leave before the first tick, one by being freed and one by moving out of reach, so
    // neither may be heated even once.
    gone->queue_free();
    away->set_position({900, LANE_Y});
    // Three seconds would have brought three ticks of heat. Afterwards only away is read, since
    // gone no longer exists.
    run_frames(3 * SECOND);
    EXPECT_EQ(temperature_of(away)->Current_Temperature, 0);
    EXPECT_TRUE(temperature_of(fire)->burning()->Burning_Array.empty());
}

TEST_F(TemperatureTest, ABurningCharacterLosesOneHealthEachTickFromItsOwnFire) {
    std::vector<Hit_Taken> hits;
    Character_Enemy* e = noted_enemy("Burner", 300, hits);
    run_frames(1);
    const int health = e->Current_Health;
    e->increase_temperature(8);
    // Three ticks fall within these 182 frames, and the four-second burn has not yet ended. With
    // 30 health the enemy is far from dying, which would put the fire out early.
    run_frames(3 * SECOND + 2);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(e->Current_Health, health - 3);
    for (const Hit_Taken& h : hits) {
        EXPECT_EQ(h.power, 1);
        EXPECT_EQ(h.direction, Vector2(0, -1));
        EXPECT_EQ(h.type, 0);
        EXPECT_DOUBLE_EQ(h.force, 0.7);
    }
}

TEST_F(TemperatureTest, DeathPutsTheFireOutAndThawsTheIce) {
    std::vector<Hit_Taken> hits;
    Character_Enemy* e = noted_enemy("Burner", 300, hits);
    run_frames(1);
    Temperature_System* t = temperature_of(e);
    e->increase_temperature(8);
    // Only the signal is sent and the enemy is not really killed, so the same character can go on
    // to be frozen and "die" a second time.
    e->signal_character_dead.emit();
    EXPECT_FALSE(t->is_Burning);
    EXPECT_EQ(t->Current_Temperature, 2);
    // 2 - 10 stops at -4 and freezes. Nothing has thawed yet in this test, so no cooldown stands
    // in the way.
    e->reduce_temperature(10);
    ASSERT_TRUE(t->is_Frozen);
    e->signal_character_dead.emit();
    EXPECT_FALSE(t->is_Frozen);
}

// ---- the warhead blasts ----

class BlastTemperatureTest : public ExplosionTest {};

TEST_F(BlastTemperatureTest, TheFireBlastIgnitesWhatItReachesTheIceBlastFreezesAllButTheDungCovered) {
    // The two ice rows differ only in the droppings: both end at -4, but the covered enemy is not
    // frozen.
    const struct {
        const char* blast;
        bool shit;
        int temperature;
        bool burning, frozen;
    } rows[] = {
        {"Effects/Explosion/Explode02", false, 4, true, false},
        {"Effects/Explosion/Explode_Ice", false, -4, false, true},
        {"Effects/Explosion/Explode_Ice", true, -4, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(cat(row.blast, row.shit ? " on droppings" : ""));
        auto* e = Character_Enemy::build_into(new Character_Enemy(), "Target");
        // Health has to outlast the blast's own damage, because death puts out the fire and thaws
        // the ice that the rows check for.
        e->Health = 30;
        e->Has_Weapon_System = false;
        e->Covered_in_Shit = row.shit;
        e->set_position({300, FLOOR_Y});
        room_->add_child(e);
        run_frames(2);
        // The change comes from the blast scene itself, at the enemy's own x, and not from a
        // direct call to increase_temperature or reduce_temperature.
        blow(row.blast, {300, BLAST_Y});
        auto* t = dynamic_cast<Temperature_System*>(e->get_node("Temperature_System"));
        EXPECT_EQ(t->Current_Temperature, row.temperature);
        EXPECT_EQ(t->is_Burning, row.burning);
        EXPECT_EQ(t->is_Frozen, row.frozen);
        e->queue_free();
        run_frames(1);
    }
}

}  // namespace
}  // namespace ff::game::test
