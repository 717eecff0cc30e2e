/*
 * Puts three buttons into one group and checks that pressing a member releases the others, whether
 * the press comes from the pointer or from code. The buttons belong to the tree and the group
 * merely refers to them, so either side may go first: a freed button drops out of the group, and
 * buttons go on working once the group is destroyed.
 */
#include "engine/ui/ButtonGroup.h"

#include "engine/core/Log.h"
#include "engine/ui/BaseButton.h"
#include "tests/engine/ui/WidgetInput.h"

#include <memory>
#include <vector>

namespace ff {
namespace {

class ButtonGroupTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            auto* b = root()->add_new<BaseButton>(cat("B", i));
            // 100 x 50 buttons, 60 apart, so there is a gap of 10 and a click at one centre cannot
            // hit a neighbour.
            b->set_rect(Rect2(0, 60.0 * i, 100, 50));
            buttons.push_back(b);
            group->add_button(*b);
        }
        run_frames(1);
    }
    std::vector<bool> states() const {
        std::vector<bool> out;
        for (BaseButton* b : buttons) out.push_back(b->is_pressed());
        return out;
    }
    // The offset is half the size set in SetUp, so the two have to change together.
    static Vector2 centre(const BaseButton* b) { return b->get_global_position() + Vector2(50, 25); }

    // Held by pointer so that a test can destroy the group ahead of its buttons.
    std::unique_ptr<ButtonGroup> group = std::make_unique<ButtonGroup>();
    std::vector<BaseButton*> buttons;
};

TEST_F(ButtonGroupTest, PressingOneReleasesTheOthersByPointerAndByCode) {
    EXPECT_TRUE(buttons[0]->is_toggle_mode()) << "joining makes a toggle";
    EXPECT_EQ(group->get_pressed_button(), nullptr);
    click(*buttons[1], centre(buttons[1]));
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false}));
    click(*buttons[2], centre(buttons[2]));
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true}));
    buttons[0]->set_pressed(true);
    EXPECT_EQ(states(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(group->get_pressed_button(), buttons[0]);
    group->add_button(*buttons[0]);
    EXPECT_EQ(group->get_buttons().size(), 3u) << "joining twice changes nothing";
}

TEST_F(ButtonGroupTest, AFreedOrRemovedMemberDropsOutAndAPressedNewcomerWins) {
    buttons[0]->set_pressed(true);
    buttons[1]->free();
    EXPECT_EQ(group->get_buttons().size(), 2u);
    group->remove_button(*buttons[2]);
    buttons[2]->set_pressed(true);
    EXPECT_TRUE(buttons[0]->is_pressed()) << "a removed button no longer releases the group";
    EXPECT_EQ(group->get_buttons(), (std::vector<BaseButton*>{buttons[0]}));

    auto* late = root()->add_new<BaseButton>("Late");
    late->set_toggle_mode(true);
    late->set_pressed(true);
    // The newcomer is already pressed when it joins, so joining itself has to release the member
    // pressed until now.
    group->add_button(*late);
    EXPECT_FALSE(buttons[0]->is_pressed());
    EXPECT_EQ(group->get_pressed_button(), late);
}

TEST_F(ButtonGroupTest, AButtonOutlivingItsGroupStillToggles) {
    group.reset();
    buttons[0]->set_pressed(true);
    buttons[1]->set_pressed(true);
    // With no group left to release the first, both stay pressed.
    EXPECT_EQ(states(), (std::vector<bool>{true, true, false}));
}

}  // namespace
}  // namespace ff
