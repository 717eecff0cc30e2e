// A storehouse gate in an online game refuses every player in red.
#include "game/Building/Storehouse_Gate.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Maps/Global.h"
#include "game/UI/PlayerUI.h"
#include "tests/game/Network/NetGameFixture.h"
#include "tests/game/UI/Notice_Fixture.h"

namespace ff::game::test {
namespace {

class StorehouseGateNet : public NetGameFixture {
protected:
    // The order matters: the game is started and its player exists before hosting begins. A failed
    // ASSERT here ends the set-up, and the test body is then skipped.
    void SetUp() override {
        NetGameFixture::SetUp();
        global().Start_Game();
        ASSERT_TRUE(run_until([&] { return global().get_player() != nullptr; }, 10));
        start_as_host();
        run_frames(2);
    }
};

TEST_F(StorehouseGateNet, AGateOfAnOnlineGameRefusesInRedAndStaysPut) {
    auto* gate = lay_in_scene<Storehouse_Gate>("Building/Storehouse_Gate");
    ASSERT_NE(gate, nullptr);
    EXPECT_FALSE(gate->is_Available);
    Character_Player_Control* player = global().get_player();
    // The scene is remembered before the gate is worked; the same pointer two frames later shows
    // that no map was swapped in.
    Node* scene = global().get_current_scene();
    gate->interact(player);
    run_frames(2);
    EXPECT_EQ(global().get_current_scene(), scene);
    // The refusal must reach the player's own notice list, in red.
    EXPECT_TRUE(shows_notice(*player->UI->Notification_S_UI, "K_IP_Unavailable", "Red"));
}

}  // namespace
}  // namespace ff::game::test
