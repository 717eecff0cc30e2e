// The large notice and the short-notice stack as the player's display shows them.
#include "engine/render/CPUParticles.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/Label.h"
#include "game/UI/Notification_UI/Notification_S_Component.h"
#include "game/UI/Notification_UI/Notification_S_UI.h"
#include "game/UI/Notification_UI/Notification_UI.h"
#include "tests/game/UI/Display_Fixture.h"

namespace ff::game::test {
namespace {

class LargeNotice : public DisplayTest {
protected:
    // Dereferences the display's notice directly, so the display must have one before any of these
    // helpers is used.
    Notification_UI& notice() { return *ui->Notification_UI; }
    AnimationPlayer& show() { return *notice().get_node_as<AnimationPlayer>("AnimationPlayer"); }
    String line(const char* name) { return notice().get_node_as<Label>(name)->get_text(); }
};

TEST_F(LargeNotice, ANumberOnAShortNoticeShowsItsDigitsBesideTheTranslatedKey) {
    ASSERT_NE(ui->Notification_S_UI, nullptr);
    // The number is passed as a Variant and must come out as plain digits, while the key beside it
    // is translated when shown.
    ui->Notification_S_UI->display_notification("K_Coin", Variant(int64_t(3000)), "Yellow");
    const Notification_S_Component* newest = ui->Notification_S_UI->live_notices().back();
    EXPECT_EQ(newest->Notice_Ladel_1->get_shown_text(), tr("K_Coin"));
    // Without this a missing translation would pass unnoticed, as tr() would hand back the key and
    // the check above would compare it with itself.
    EXPECT_NE(tr("K_Coin"), "K_Coin");
    EXPECT_EQ(newest->Notice_Ladel_2->get_shown_text(), "3000");
}

TEST_F(LargeNotice, ANewNoticeReplacesTheOneShowingAtOnceAndTheEndHidesIt) {
    ASSERT_NE(ui->Notification_UI, nullptr);
    EXPECT_FALSE(notice().is_visible());
    notice().show_notification("K_Coin", "1", "", false);
    run_seconds(1);
    notice().show_notification("K_Money", "2", "Picture/UI/Threat_level_UI_02.png", false);
    EXPECT_TRUE(notice().is_visible());
    EXPECT_EQ(line("Note_1"), "K_Money");
    EXPECT_EQ(line("Note_2"), "2");
    // Started again from the top, so it runs its whole time from now.
    EXPECT_DOUBLE_EQ(show().get_current_animation_position(), 0);
    // The first notice had already run for a second when it was replaced. Had its time carried on,
    // the second would be gone by this point; instead it ends between 0.2 seconds before and 0.1
    // after its own full time.
    run_seconds(Notification_UI::SHOW_SECONDS - 0.2);
    EXPECT_TRUE(notice().is_visible());
    run_seconds(0.3);
    EXPECT_FALSE(notice().is_visible());
}

TEST_F(LargeNotice, ParticlesBurstOnlyForANoticeWithTheEffect) {
    // The closing false follows a burst, so it shows that a plain notice also stops particles left
    // running.
    for (bool effect : {false, true, false}) {
        SCOPED_TRACE(effect);
        notice().show_notification("K_Coin", "", "", effect);
        run_seconds(0.2);
        EXPECT_EQ(notice().particles()->is_emitting(), effect);
    }
}

TEST_F(LargeNotice, ALaterDelayedNoticeRestartsTheWaitAndReplacesTheEarlier) {
    // Due at 2.5 seconds, but the call made at 1 second moves the wait to 3.5. At 3.4 nothing may
    // show, and at 3.6 the second text must.
    notice().show_notification_delay("K_Coin", "first", "", false, 2.5);
    run_seconds(1);
    notice().show_notification_delay("K_Money", "second", "", false, 2.5);
    run_seconds(2.4);
    EXPECT_FALSE(notice().is_visible());
    run_seconds(0.2);
    EXPECT_TRUE(notice().is_visible());
    EXPECT_EQ(notice().Current_Note_2, "second");
    // A further second shows that the first notice was dropped and not merely put off.
    run_seconds(1);
    EXPECT_EQ(notice().Current_Note_2, "second");
}

}  // namespace
}  // namespace ff::game::test
