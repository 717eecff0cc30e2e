// The game-over screen online, the game as a client against engine peers:
// the host's word that everyone is dead, refused from another client, and
// the clone's word that counting may go on.
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/GameOverMenu.h"
#include "game/UI/GameUI.h"
#include "tests/game/Network/NetGameFixture.h"

namespace ff::game::test {

// What a peer's copy of the game-over screen hears.
class Peer_GameOver_Copy : public Node {
    FF_CLASS(Peer_GameOver_Copy, Node)
public:
    static void bind(ClassInfo& c) {
        c.method("continue_rebirth_countdown", &Peer_GameOver_Copy::continue_rebirth_countdown, CALL_REMOTE);
    }
    int continued = 0;
    void continue_rebirth_countdown() { ++continued; }
};
FF_IMPLEMENT_CLASS(Peer_GameOver_Copy)

namespace {

using net::MessageKind;

class GameOverNet : public NetGameFixture {
protected:
    void SetUp() override {
        NetGameFixture::SetUp();
        global().Start_Game();
        ASSERT_TRUE(run_until([&] { return global().get_player() != nullptr; }, 10));
        GameData::get()->Victor_Available_Assist =
            Array{Dictionary{{"Assist_Index", "V0"}, {"Has_Checked", true}, {"Has_Unlocked", true}, {"Amount", 1}}};
    }
    GameOverMenu& menu() { return *global().UI->GameOverMenu; }
    // The screen of a death in a mission, with every peer's copy of it recording.
    void show_in_mission() {
        global().is_In_Mission_Map = true;
        for (NetPeer& p : peers) {
            auto* copy = p.m->home->add_new<Peer_GameOver_Copy>("GameOver_Copy");
            p.m->dispatcher.add_root(copy, menu().get_path());
            copies.push_back(copy);
        }
        global().Game_Over();
    }
    std::vector<Peer_GameOver_Copy*> copies;
};

TEST_F(GameOverNet, OnlyTheHostStopsTheCountdownAndAClonesWordGoesToEveryone) {
    start_as_client();
    ASSERT_FALSE(HasFatalFailure());
    show_in_mission();
    ASSERT_TRUE(menu().in_Rebirth_Countdown);
    // peers[1] is the other client.
    ASSERT_TRUE(peers[1].session().send(MessageKind::REMOTE, menu().get_path(), "all_player_dead", Array()));
    run_frames(3);
    EXPECT_FALSE(menu().All_Player_Dead);
    ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, menu().get_path(), "all_player_dead", Array()));
    run_frames(3);
    EXPECT_TRUE(menu().All_Player_Dead);
    EXPECT_TRUE(menu().button("Rebirth")->is_Disabled);

    menu().launch_clone_assist();
    run_frames(3);
    EXPECT_FALSE(menu().is_visible());
    for (Peer_GameOver_Copy* c : copies) EXPECT_EQ(c->continued, 1);
}

TEST_F(GameOverNet, AnotherPlayersCloneResumesTheCountdownOnlyOnAShownScreen) {
    start_as_client();
    ASSERT_FALSE(HasFatalFailure());
    show_in_mission();
    ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, menu().get_path(), "all_player_dead", Array()));
    run_frames(3);
    const int before = menu().Countdown;
    ASSERT_TRUE(peers[1].session().send(MessageKind::REMOTE, menu().get_path(), "continue_rebirth_countdown", Array()));
    run_frames(3);
    EXPECT_FALSE(menu().All_Player_Dead);
    run_frames(int(GameOverMenu::COUNTDOWN_PERIOD * 60) + 2);
    EXPECT_LT(menu().Countdown, before);
}

}  // namespace
}  // namespace ff::game::test
