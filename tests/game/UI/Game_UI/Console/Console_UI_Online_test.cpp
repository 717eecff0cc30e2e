// The console key in an online game: spawns are not networked, so F10 logs
// and opens nothing, on the host as on a client.
#include "game/Character/Character_Player_Control.h"
#include "game/UI/PlayerUI.h"
#include "tests/game/Network/NetGameFixture.h"
#include "tests/support/SdlEvents.h"

namespace ff::game::test {
namespace {

class ConsoleOnline : public NetGameFixture {
protected:
    void SetUp() override {
        NetGameFixture::SetUp();
        global().Start_Game();
        ASSERT_TRUE(run_until([&] { return global().get_player() != nullptr; }, 10));
        run_frames(2);
    }
    void press_f10_and_expect_nothing() {
        Character_Player_Control* player = global().get_player();
        ASSERT_TRUE(player && player->UI);
        ff::test::push_key(SDLK_F10, true);
        ff::test::push_key(SDLK_F10, false);
        run_frames(2);
#if FF_DEV_CONSOLE
        EXPECT_TRUE(log().contains("联机时不可使用控制台"));
#endif
        EXPECT_EQ(player->UI->get_node_or_null("Console_UI"), nullptr);
        EXPECT_FALSE(player->UI->Console_has_Showed);
        EXPECT_FALSE(global().in_UI);
    }
};

TEST_F(ConsoleOnline, F10AsHostLogsAndOpensNothing) {
    start_as_host();
    run_frames(3);
    press_f10_and_expect_nothing();
}

TEST_F(ConsoleOnline, F10AsClientLogsAndOpensNothing) {
    start_as_client();
    run_frames(3);
    press_f10_and_expect_nothing();
}

}  // namespace
}  // namespace ff::game::test
