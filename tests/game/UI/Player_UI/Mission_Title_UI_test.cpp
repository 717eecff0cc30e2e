// The landing banner on the real player's display.
#include "engine/audio/AudioStreamPlayer.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Player_UI/Mission_Title_UI.h"
#include "tests/game/Sound/Sound_Probe.h"
#include "tests/game/UI/Display_Fixture.h"

namespace ff::game::test {
namespace {

constexpr uint32_t MISSION_TITLE_SOUND = 2610836113u;

class Banner : public DisplayTest {
protected:
    Mission_Title_UI& banner() { return *ui->Mission_Title_UI; }
};

TEST_F(Banner, ShowsLevelTitleAndAreaThenGoesByItself) {
    ASSERT_NE(ui->Mission_Title_UI, nullptr);
    struct Case {
        Variant level;
        const char* title;
        const char* area;
        const char* level_text;
    } cases[] = {
        {Variant(int64_t(3)), "K_M_The_Wolf_Jack", "K_Mountains", "3"},
        {Variant(int64_t(0)), "K_Visitor", "K_Base", "0"},  // the teaching mission
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // From the second case on, this also confirms that the banner of the case before has gone
        // completely.
        EXPECT_FALSE(banner().is_visible());
        banner().show_mission_title(c.level, c.title, c.area);
        EXPECT_TRUE(banner().is_visible());
        EXPECT_EQ(banner().shown_threat_level(), c.level_text);
        EXPECT_EQ(banner().shown_title(), tr(c.title));
        // Without this, a missing translation would pass unseen, as both sides of the title check
        // could then be the bare key.
        EXPECT_NE(tr(c.title), c.title);
        EXPECT_EQ(banner().shown_area(), tr(c.area));
        // Just past the showing time the banner is still sliding out and counts as visible; only
        // after the slide's own time is it hidden.
        run_seconds(Mission_Title_UI::SHOW_SECONDS + 0.05);
        EXPECT_TRUE(banner().is_visible());
        run_seconds(Mission_Title_UI::SLIDE_SECONDS + 0.05);
        EXPECT_FALSE(banner().is_visible());
    }
}

TEST_F(Banner, TheDisplayShowsItWithItsSound) {
    // Silences all the players first, so that the count below finds only what the banner starts.
    for (AudioStreamPlayer* p : sound_ui().StreamPlayer_List) p->stop();
    // The level is text here and an integer in the other test; both come out as "3".
    ui->show_mission_title("3", "K_M_The_Wolf_Jack", "K_Mountains");
    EXPECT_TRUE(banner().is_visible());
    EXPECT_EQ(banner().shown_threat_level(), "3");
    // A sound row may name several files, so any of them counts as a match. The total must still
    // be exactly one player: none means silence, two a doubled sound.
    const std::set<std::string> files = files_of(UI_Sound_Rows, MISSION_TITLE_SOUND);
    ASSERT_FALSE(files.empty());
    int playing_now = 0;
    for (AudioStreamPlayer* p : sound_ui().StreamPlayer_List) playing_now += files.count(playing(p)) ? 1 : 0;
    EXPECT_EQ(playing_now, 1);
}

}  // namespace
}  // namespace ff::game::test
