/*
 * Exercises the health cells and the armour bar of the widget that the fixture's carrier holds.
 * Setting the maximum builds the cells but leaves the widget hidden, and the first health update
 * or armour hit shows it. The armour bar has a visibility of its own and goes away when no armour
 * is left, even while the widget stays shown.
 */
#include "game/UI/NPC_HP.h"

#include "engine/ui/ColorRect.h"
#include "engine/ui/ProgressBar.h"
#include "tests/game/UI/Carrier_Fixture.h"

namespace ff::game::test {
namespace {

class NPCHPTest : public CarrierTest {
protected:
    void SetUp() override {
        CarrierTest::SetUp();
        bar = carrier->HP_UI;
        ASSERT_NE(bar, nullptr);
    }
    NPC_HP* bar = nullptr;
};

TEST_F(NPCHPTest, FiveCellsDrawTheFullCountClampedToTheCells) {
    bar->set_HP(5);
    EXPECT_FALSE(bar->bar_shown()) << "hidden until the first hit";
    ASSERT_EQ(bar->HP_list.size(), 5u);
    EXPECT_EQ(bar->HP_list[0]->get_custom_minimum_size(), NPC_HP::CELL_SIZE);
    struct Row {
        int value, full;
    };
    // 3 fills cells 0 to 2; -1 and 9 are clamped to 0 and 5, so no value can colour a cell that
    // does not exist.
    for (const Row& r : {Row{3, 3}, Row{-1, 0}, Row{9, 5}}) {
        bar->update_HP(r.value);
        EXPECT_TRUE(bar->bar_shown());
        EXPECT_EQ(bar->full_cells(), r.full) << r.value;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(bar->HP_list[size_t(i)]->get_frame_color(), i < r.full ? NPC_HP::FULL_COLOR : NPC_HP::EMPTY_COLOR)
                << r.value << " cell " << i;
    }
    EXPECT_EQ(NPC_HP::FULL_COLOR, Color::from_rgba8(169, 40, 40, 255));
    EXPECT_EQ(NPC_HP::EMPTY_COLOR, Color::from_rgba8(0, 0, 0, 100));
}

TEST_F(NPCHPTest, ArmourOfTwoLosingTwoShowsAndHidesTheBarInOneCall) {
    bar->set_armor(2);
    EXPECT_FALSE(bar->Armor_Bar->is_visible());
    bar->reduce_armor(2);
    EXPECT_TRUE(bar->bar_shown()) << "the hit shows the widget";
    EXPECT_FALSE(bar->Armor_Bar->is_visible());
    EXPECT_EQ(bar->Current_Armor, 0);
    // The maximum grows from 2 to 5, but the current armour from 0 to 3: lost armour is not given
    // back.
    bar->add_max_armor(3);
    EXPECT_DOUBLE_EQ(bar->Armor_Bar->get_max(), 5) << "a second piece raises both";
    EXPECT_DOUBLE_EQ(bar->Armor_Bar->get_value(), 3);
    bar->reduce_armor(1);
    EXPECT_TRUE(bar->Armor_Bar->is_visible());
    EXPECT_DOUBLE_EQ(bar->Armor_Bar->get_value(), 2);
}

}  // namespace
}  // namespace ff::game::test
