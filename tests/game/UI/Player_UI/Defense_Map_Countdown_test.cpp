// The defense countdown on the real player's display.
#include "game/UI/Player_UI/Defense_Map_Countdown.h"
#include "tests/game/UI/Display_Fixture.h"

namespace ff::game::test {
namespace {

class Countdown : public DisplayTest {
protected:
    Defense_Map_Countdown& countdown() { return *ui->Defense_Map_Countdown_UI; }
};

TEST_F(Countdown, CountsDownASecondApartAndStaysAtZero) {
    ASSERT_NE(ui->Defense_Map_Countdown_UI, nullptr);
    EXPECT_FALSE(countdown().is_visible());
    // Before any call the counter already holds 10 while the display stays hidden, so the number
    // alone does not tell whether a countdown runs.
    EXPECT_EQ(countdown().Countdown, 10);
    countdown().set_countdown(3);
    EXPECT_TRUE(countdown().is_visible());
    // The half second puts each read midway between ticks. Reads at 0.5, 1.5, 2.5, 3.5 and 4.5
    // seconds find 3, 2, 1, 0 and 0.
    run_seconds(0.5);  // between ticks
    for (const char* expected : {"3", "2", "1", "0", "0"}) {
        EXPECT_EQ(countdown().shown_text(), expected);
        run_seconds(1);
    }
    EXPECT_EQ(countdown().Countdown, 0);
    countdown().stop_countdown();
    EXPECT_FALSE(countdown().is_visible());
}

TEST_F(Countdown, StoppingHaltsTheTicksAndANegativeTimeShowsZero) {
    countdown().set_countdown(5);
    run_seconds(1.5);
    countdown().stop_countdown();
    run_seconds(2);
    // One tick at 1 second took 5 to 4; two more would have fallen in the 2 seconds after the
    // stop.
    EXPECT_EQ(countdown().Countdown, 4);
    countdown().set_countdown(-4);
    EXPECT_TRUE(countdown().is_visible());
    EXPECT_EQ(countdown().shown_text(), "0");
    run_seconds(1.5);
    EXPECT_EQ(countdown().Countdown, 0);
}

}  // namespace
}  // namespace ff::game::test
