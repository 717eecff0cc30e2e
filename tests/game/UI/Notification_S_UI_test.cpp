/*
 * Drives the stack of short notices without a player's display around it. Each call adds a notice
 * at the back of the live list, and beyond six the oldest is dropped from the front. A notice
 * holds, fades and then takes itself out of both the list and the tree, so tests must run frames
 * to see it go.
 */
#include "engine/io/TranslationServer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "game/UI/Notification_UI/Notification_S_Component.h"
#include "game/UI/Notification_UI/Notification_S_UI.h"
#include "tests/game/GameFixture.h"

namespace ff::game::test {
namespace {

class NoticeStack : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        stack = new Notification_S_UI();
        root()->add_child(stack);
    }
    Notification_S_UI* stack = nullptr;
};

TEST_F(NoticeStack, KeepsTheSixNewestAndShowsBothTexts) {
    for (int i = 0; i < 7; ++i) stack->display_notification(Variant(int64_t(i)), "", "White");
    const auto live = stack->live_notices();
    ASSERT_EQ(live.size(), 6u);
    EXPECT_EQ(live.front()->Notice_Ladel_1->get_text(), "1");  // notice 0 went first
    EXPECT_EQ(live.back()->Notice_Ladel_1->get_text(), "6");
    // The dropped notice leaves the live list at once, but its node may need a frame to leave the
    // tree.
    run_frames(1);
    int children = 0;
    for (Node* n : stack->get_children()) children += dynamic_cast<Notification_S_Component*>(n) ? 1 : 0;
    EXPECT_EQ(children, 6);

    stack->display_notification("K_Factory_Threat_Level_Reduce", 300, "Yellow");
    const auto* newest = stack->live_notices().back();
    EXPECT_EQ(newest->Notice_Ladel_1->get_text(), "K_Factory_Threat_Level_Reduce");
    EXPECT_EQ(newest->Notice_Ladel_2->get_text(), "300");
}

TEST_F(NoticeStack, ColourWordsTintThePanelAndOtherWordsLeaveIt) {
    struct Case {
        const char* word;
        Color tint;
    } cases[] = {
        {"White", Color::from_rgba8(255, 255, 255)},
        {"Red", Color::from_rgba8(239, 37, 37)},
        {"Yellow", Color::from_rgba8(239, 184, 37)},
        {"Blue", Color()},  // not a colour word: the panel keeps its own
    };
    for (const Case& c : cases) {
        stack->display_notification("x", "", c.word);
        EXPECT_EQ(stack->live_notices().back()->get_panel_color(), c.tint) << c.word;
    }
    // The second unknown "Blue" adds no further log line, so the count stays at one across both
    // calls.
    stack->display_notification("x", "", "Blue");
    EXPECT_EQ(log().count("提示颜色未知，保持默认颜色：Blue"), 1);
    EXPECT_EQ(log().count("提示颜色未知"), 1);
}

TEST_F(NoticeStack, ANoticeFadesAfterItsHoldAndLeavesTheList) {
    stack->display_notification("x", "", "Red");
    const int hold = int((Notification_S_Component::HOLD_SECONDS + Notification_S_Component::FADE_SECONDS) * 60) + 3;
    // With the margin of 3 this stops 7 frames before the full time. The next 12 end 5 frames
    // after it, so the notice is caught on both sides of its end.
    run_frames(hold - 10);
    EXPECT_EQ(stack->live_notices().size(), 1u);
    run_frames(12);
    EXPECT_TRUE(stack->Notification_Array.empty());
    EXPECT_EQ(stack->get_child_count(), 0);
}

}  // namespace
}  // namespace ff::game::test
