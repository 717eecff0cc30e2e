// The assists of skill page II as a player launches them: the button first
// on its page, the bombing run's carpet, the life bottle by parachute, the
// charge spent only by a launch, and the last charge's disabled button.
#include "engine/core/Rng.h"
#include "engine/scene/SceneTree.h"
#include "game/Prop/Bomb01.h"
#include "game/Prop/Network_Rigidbody.h"
#include "game/Skill/Assist/Assist_Bombing.h"
#include "game/Skill/Assist/Assist_Launch_Button.h"
#include "game/Skill/Assist/Assist_Life_Bottle.h"
#include "game/Skill/Assist/Assist_System.h"
#include "game/UI/Skill_UI/Skill_Locator.h"
#include "tests/game/UI/Skill_UI/Skill_Fixture.h"

#include <cmath>

namespace ff::game::test {
namespace {

// Drives the assists through the calls the panels use: pressing a button puts an assist under
// Assist_System, its locator looks for the floor, and use_skill launches it. The usual order is
// press_assist, then aimed, then use_skill, after which running tells whether the assist is still
// there. The fixture's two rows are shared with the game data, so a spent charge shows in the
// test's own Dictionary. This constant turns the assists' durations in seconds into frames to run.
constexpr int FRAMES_PER_SECOND = 60;

class AssistTest : public SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        // A fixed seed makes the random draws repeat from one run of the tests to the next.
        Rng::global().seed(7);
        bombing_ = Dictionary{{"Assist_Index", "P0"}, {"Has_Checked", true}, {"Has_Unlocked", true}, {"Amount", 2}};
        bottle_ = Dictionary{{"Assist_Index", "E0"}, {"Has_Checked", true}, {"Has_Unlocked", true}, {"Amount", 2}};
        // The Array holds the same row as bombing_, not a separate copy: a launch lowers the
        // Amount seen here, and a test may change the row after this point.
        data_->PigSally_Available_Assist = Array{bombing_};
        data_->ToadEd_Available_Assist = Array{bottle_};
        data_->PigSally_Unlocked = true;
        data_->Ed_Unlocked = true;
        aim_at(40);
    }
    // Page II of `category` open, its first button pressed.
    Assist_Launch_Button* press_assist(int category) {
        device()->show_all();
        pages()->open_category(category);
        auto* button = pages()->Skill_II_List.empty()
                           ? nullptr
                           : dynamic_cast<Assist_Launch_Button*>(pages()->Skill_II_List.front());
        // The result is null when the page is empty or starts with something other than an assist
        // button, and nothing is pressed then.
        if (button) button->pressed();
        return button;
    }
    template <class T>
    T* running() {
        // A node queued for deletion is still a child for a while, so it is passed over and counts
        // as finished.
        for (Node* n : global().Assist_System->get_children())
            if (auto* a = dynamic_cast<T*>(n); a && !a->is_queued_for_deletion()) return a;
        return nullptr;
    }
    // The locator of the running assist, once it has found the floor.
    template <class T>
    Skill_Locator* aimed() {
        T* assist = running<T>();
        auto* locator = assist ? object_cast<Skill_Locator>(assist->Locator) : nullptr;
        // A null result means either that no such assist runs or that its locator found no floor
        // within the limit.
        if (!locator || !run_until([&] { return !locator->Collider.is_null(); }, 60)) return nullptr;
        return locator;
    }
    int64_t amount(const Dictionary& row) { return row.get("Amount").as_int(); }

    Dictionary bombing_, bottle_;
};

TEST_F(AssistTest, TheUnlockedAssistComesFirstOnItsPageWithItsCharges) {
    device()->show_all();
    pages()->open_category(0);
    ASSERT_FALSE(pages()->Skill_II_List.empty());
    auto* button = dynamic_cast<Assist_Launch_Button*>(pages()->Skill_II_List.front());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Assist_Index, "P0");
    EXPECT_EQ(button->Amount, 2);
    EXPECT_EQ(button->get_node_as<Label>("Amount_Label")->get_text(), "2");
    EXPECT_EQ(button->get_node_as<Label>("Label")->get_text(), "K_Assist_Bombing");
    EXPECT_FALSE(button->is_Disabled);
}

TEST_F(AssistTest, ABombingRunDropsTwentyBombsAroundTheMarkThenFreesItself) {
    Assist_Launch_Button* button = press_assist(0);
    ASSERT_NE(button, nullptr);
    Skill_Locator* locator = aimed<Assist_Bombing>();
    ASSERT_NE(locator, nullptr);
    // Aiming hides the panels and lets go of the camera lock; the end of the run has to restore
    // the lock.
    EXPECT_FALSE(device()->is_Showed);
    EXPECT_FALSE(player_->Lock_Camera);
    std::vector<Vector2> drops;
    // The handler is connected before the launch so the first bomb is not missed. Positions are
    // noted as each bomb enters the room, because a bomb may have moved or gone by the time the
    // run ends.
    tree().signal_node_added.connect([&](Node* n) {
        if (auto* bomb = dynamic_cast<Bomb01*>(n); bomb && bomb->get_parent() == room_) drops.push_back(bomb->get_global_position());
    });
    pages()->use_skill();
    Assist_Bombing* run = running<Assist_Bombing>();
    ASSERT_NE(run, nullptr);
    // The mark is copied now, since the run no longer exists when the drops are compared with it.
    const Vector2 mark = run->Generate_Pos;
    EXPECT_EQ(amount(bombing_), 1);
    EXPECT_EQ(button->Amount, 1);
    // A second use_skill during the same run must not spend again: the Amount goes from 2 to 1 and
    // stays there.
    pages()->use_skill();
    EXPECT_EQ(amount(bombing_), 1) << "one launch per run";
    ASSERT_TRUE(run_until([&] { return running<Assist_Bombing>() == nullptr; }, 600));
    ASSERT_EQ(drops.size(), 20u);
    for (const Vector2& at : drops) {
        // Bombs scatter sideways only, up to SPREAD on either side of the mark, and all start at
        // its height.
        EXPECT_LE(std::abs(at.x - mark.x), Assist_Bombing::SPREAD);
        EXPECT_DOUBLE_EQ(at.y, mark.y);
    }
    EXPECT_FALSE(pages()->is_Using_Skill);
    EXPECT_TRUE(player_->Lock_Camera);
}

TEST_F(AssistTest, ACancelBeforeTheLaunchSpendsNothingAndGivesThePanelsBack) {
    ASSERT_NE(press_assist(0), nullptr);
    ASSERT_NE(running<Assist_Bombing>(), nullptr);
    // No use_skill has been called yet, so this cancel must leave both charges and bring the
    // panels back.
    global().ESC_pressed();
    run_frames(1);
    EXPECT_EQ(running<Assist_Bombing>(), nullptr);
    EXPECT_EQ(amount(bombing_), 2);
    EXPECT_FALSE(pages()->is_Using_Skill);
    EXPECT_TRUE(device()->is_Showed);
    EXPECT_TRUE(player_->Lock_Camera);
}

TEST_F(AssistTest, ACancelAfterTheLaunchLeavesTheRunFalling) {
    ASSERT_NE(press_assist(0), nullptr);
    ASSERT_NE(aimed<Assist_Bombing>(), nullptr);
    pages()->use_skill();
    global().ESC_pressed();
    // Three bomb periods pass after the cancel. A run that had stopped would be gone or still hold
    // its full 20.
    run_frames(int(3 * Assist_Bombing::BOMB_PERIOD * FRAMES_PER_SECOND));
    Assist_Bombing* run = running<Assist_Bombing>();
    ASSERT_NE(run, nullptr);
    EXPECT_LT(run->Bomb_Amount, 20);
    EXPECT_EQ(amount(bombing_), 1);
}

TEST_F(AssistTest, TheLastChargeLeavesAZeroAndADisabledButton) {
    // The row is changed before the page opens, so the button is built with a single charge.
    bombing_.set("Amount", 1);
    Assist_Launch_Button* button = press_assist(0);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(aimed<Assist_Bombing>(), nullptr);
    pages()->use_skill();
    EXPECT_EQ(button->get_node_as<Label>("Amount_Label")->get_text(), "0");
    EXPECT_TRUE(button->is_Disabled);
    // The old run must end first, or running would find it and hide whether the presses below
    // start a new one.
    ASSERT_TRUE(run_until([&] { return running<Assist_Bombing>() == nullptr; }, 600));
    button->pressed();
    // Both ways of pressing are tried: neither may start a run or take the Amount below zero.
    button->joypad_pressed();
    EXPECT_EQ(running<Assist_Bombing>(), nullptr);
    EXPECT_EQ(amount(bombing_), 0);
}

TEST_F(AssistTest, TheLifeBottleHangsUnderAParachuteAtTheMarkAndTheAssistQuits) {
    ASSERT_NE(press_assist(2), nullptr);
    Skill_Locator* locator = aimed<Assist_Life_Bottle>();
    ASSERT_NE(locator, nullptr);
    // The expected place is worked out before the launch, from where the locator points at that
    // moment.
    const Vector2 mark = Skill_Locator::drop_point(locator->Location);
    pages()->use_skill();
    Network_Rigidbody* bottle = nullptr;
    for (RigidBody* b : pick_ups())
        if (auto* r = dynamic_cast<Network_Rigidbody*>(b); r && r->get("Prop_Data_Index").as_string() == "S6") bottle = r;
    ASSERT_NE(bottle, nullptr);
    // No frame has run since the launch, so the bottle has not begun to sink and its position must
    // equal the mark exactly.
    EXPECT_EQ(bottle->get_global_position(), mark);
    EXPECT_FALSE(bottle->Parachute.is_null());
    EXPECT_EQ(amount(bottle_), 1);
    EXPECT_EQ(log().count("呼叫生命药水"), 1);
    // The two extra frames cover the part of a frame cut off by int and the step in which the
    // assist leaves.
    run_frames(int(Assist_Life_Bottle::QUIT_SECONDS * FRAMES_PER_SECOND) + 2);
    EXPECT_EQ(running<Assist_Life_Bottle>(), nullptr);
    EXPECT_FALSE(pages()->is_Using_Skill);
    EXPECT_FALSE(locator->is_Active);
}

}  // namespace
}  // namespace ff::game::test
