/*
 * Drives the boss health bar through the player display and checks its cells, one for each point
 * of health. Setting the health builds a hidden grid; showing the bar then lets each physics step
 * reveal the next cell until all have had their turn. An update marks the cells from the new value
 * upwards as reduced and refills those below it, and a health of zero also hides the bar. Setting
 * the health again replaces the grid and starts the reveal over.
 */
#include "game/UI/Boss_HP/Boss_HP.h"

#include "engine/scene/SceneRegistry.h"
#include "game/UI/Boss_HP/Boss_HP_rect.h"
#include "game/UI/PlayerUI.h"
#include "tests/game/GameFixture.h"

namespace ff::game::test {
namespace {

// The display's boss bar, as the boss map drives it through the display.
class BossHPTest : public GameFixture {
protected:
    bool start_with_main_menu() const override { return false; }
    void SetUp() override {
        GameFixture::SetUp();
        Node* layer = SceneRegistry::get().instance("UI/PlayerUI");
        ASSERT_NE(layer, nullptr);
        root()->add_child(layer);
        ui = layer->get_node_as<PlayerUI>("PlayerUI");
        bar = ui->get_node_as<Boss_HP>("Boss_HP");
        ASSERT_NE(bar, nullptr);
        run_frames(1);
    }
    // A shown bar of `health`, every cell revealed.
    void revealed(int health) {
        ui->set_boss_HP("K_GreyWolf_Jack", health);
        ui->show_boss_HP();
        // The health doubles as the number of frames, since each step reveals one cell.
        run_frames(health);
    }
    int count(bool (*test)(const Boss_HP_rect&), int from, int to) const {
        int n = 0;
        // `to` itself is left out, so 30 to 40 covers the ten cells 30 to 39.
        for (int i = from; i < to; ++i) n += test(*bar->HP_Rect_List[size_t(i)]);
        return n;
    }
    static bool reduced(const Boss_HP_rect& r) { return r.has_Reduced; }
    static bool showed(const Boss_HP_rect& r) { return r.has_Showed; }
    static bool empty_looking(const Boss_HP_rect& r) { return !r.inner_shown(); }

    PlayerUI* ui = nullptr;
    Boss_HP* bar = nullptr;
};

TEST_F(BossHPTest, FortyCellsAreRevealedOneAPhysicsStepAndThenTheStepStops) {
    ui->set_boss_HP("K_GreyWolf_Jack", 40);
    EXPECT_FALSE(bar->is_visible());
    ASSERT_EQ(bar->HP_Rect_List.size(), 40u);
    EXPECT_EQ(bar->HP_Rect_List[0]->get_modulate().a, 0) << "a cell is unseen before its turn";
    ui->show_boss_HP();
    EXPECT_TRUE(bar->is_visible());
    // Stopping one step short of 40 tells a steady reveal from one that shows the cells at once.
    run_frames(39);
    EXPECT_EQ(count(showed, 0, 40), 39);
    run_frames(1);
    EXPECT_EQ(count(showed, 0, 40), 40);
    EXPECT_EQ(bar->Current_HP_Rect_Num, 40);
    EXPECT_FALSE(bar->is_physics_processing());
    EXPECT_EQ(bar->HP_Rect_List[39]->get_modulate().a, 1);
}

TEST_F(BossHPTest, HealthBackFromThirtyRefillsThoseCellsAndDeathEmptiesAndHidesTheBar) {
    revealed(40);
    ui->update_boss_HP(30);
    EXPECT_EQ(count(reduced, 0, 30), 0);
    EXPECT_EQ(count(reduced, 30, 40), 10);
    ui->update_boss_HP(33);
    EXPECT_EQ(count(reduced, 30, 33), 0) << "cells 30 to 32 show again";
    EXPECT_EQ(count(reduced, 33, 40), 7);
    EXPECT_EQ(bar->Current_HP, 33);
    ui->update_boss_HP(0);
    EXPECT_EQ(count(reduced, 0, 40), 40);
    EXPECT_EQ(bar->Current_HP, 0);
    EXPECT_FALSE(bar->is_visible());
}

TEST_F(BossHPTest, AHitDuringTheRevealMakesTheHitCellsAppearEmpty) {
    ui->set_boss_HP("K_GreyWolf_Jack", 40);
    ui->show_boss_HP();
    run_frames(10);
    // Only ten cells have appeared by now. Cells 35 to 39 are hit while unseen and must come up
    // empty when their turn arrives.
    ui->update_boss_HP(35);
    run_frames(30);
    EXPECT_EQ(count(showed, 0, 40), 40);
    EXPECT_EQ(count(empty_looking, 0, 35), 0);
    EXPECT_EQ(count(empty_looking, 35, 40), 5);
}

TEST_F(BossHPTest, ASecondFightBuildsOneGridOfTheNewSizeAndRevealsItFromTheStart) {
    revealed(40);
    ui->set_boss_HP("K_GreyWolf_Jack", 20);
    run_frames(1);
    // A grid that kept the first fight's cells would hold 60.
    EXPECT_EQ(bar->get_node("HP_Grid")->get_child_count(), 20);
    ASSERT_EQ(bar->HP_Rect_List.size(), 20u);
    EXPECT_EQ(bar->Current_HP_Rect_Num, 0);
    EXPECT_EQ(bar->Health, 20);
    ui->show_boss_HP();
    run_frames(20);
    EXPECT_EQ(count(showed, 0, 20), 20);
    EXPECT_EQ(bar->Current_HP_Rect_Num, 20);
}

}  // namespace
}  // namespace ff::game::test
