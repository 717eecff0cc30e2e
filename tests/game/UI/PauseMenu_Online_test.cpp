// The pause menu in an online game: the game runs on beneath it, and the
// host's reload of the last checkpoint reaches the other machines once.
#include "game/Character/Character_Player_Control.h"
#include "game/Maps/Global.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/GameUI.h"
#include "game/UI/PauseMenu.h"
#include "tests/game/Network/NetGameFixture.h"

#include <cmath>

namespace ff::game::test {

// Counts the reloads that reach a peer's Global.
class Peer_Global : public Node {
    FF_CLASS(Peer_Global, Node)
public:
    static void bind(ClassInfo& c) {
        c.method("load_last_checkpoint", &Peer_Global::load_last_checkpoint, CALL_FROM_HOST);
    }
    int reloads = 0;
    void load_last_checkpoint() { ++reloads; }
};
FF_IMPLEMENT_CLASS(Peer_Global)

namespace {

using net::MessageKind;

// The press animation rounded up to whole frames, plus one for its end to be handled.
constexpr int PRESSED_FRAMES = int(std::ceil(Button_Normal::PRESSED_SECONDS * 60)) + 1;

class OnlinePause : public NetGameFixture {
protected:
    void SetUp() override {
        NetGameFixture::SetUp();
        global().Start_Game();
        ASSERT_TRUE(run_until([&] { return global().get_player() != nullptr; }, 10));
        menu_ = global().UI->PauseMenu;
    }
    // Puts a counter on every peer at the path of the real Global, so what the host sends to that
    // path is counted there. The recorders follow the order of peers, so recorders_[1] belongs to
    // peers[1]. The tests call it after start_as_host.
    void listen_on_peers() {
        for (NetPeer& p : peers) {
            auto* rec = p.m->home->add_new<Peer_Global>("Global");
            p.m->dispatcher.add_root(rec, global().get_path());
            recorders_.push_back(rec);
        }
    }
    PauseMenu* menu_ = nullptr;
    std::vector<Peer_Global*> recorders_;
};

TEST_F(OnlinePause, TheGameRunsOnAndCancelLeavesTheMenuShown) {
    start_as_host();
    global().ESC_pressed();
    EXPECT_FALSE(tree().is_paused());
    EXPECT_TRUE(menu_->is_visible());
    EXPECT_TRUE(global().UI->isPaused);
    // Offline a second cancel continues the game. Online it must change nothing, neither the menu
    // nor isPaused.
    global().ESC_pressed();
    run_frames(10);
    EXPECT_FALSE(tree().is_paused());
    EXPECT_TRUE(menu_->is_visible());
    EXPECT_TRUE(global().UI->isPaused);
}

TEST_F(OnlinePause, TheHostsLastCheckpointReachesEveryPeerOnce) {
    start_as_host();
    listen_on_peers();
    // Set before Pause(), which works out from it whether the checkpoint button can be pressed.
    global().is_In_Mission_Map = true;
    global().UI->Pause();
    menu_->button("Last_Checkpoint")->joypad_pressed();
    // The press has to play out before the reload is sent; the 5 extra frames are for delivery to
    // the peers.
    run_frames(PRESSED_FRAMES + 5);
    EXPECT_TRUE(global().Load_Checkpoint_Mode);
    EXPECT_FALSE(menu_->is_visible());
    for (const Peer_Global* rec : recorders_) EXPECT_EQ(rec->reloads, 1);
}

TEST_F(OnlinePause, AClientsCheckpointMessageIsDroppedAndNeverSentOn) {
    start_as_host();
    listen_on_peers();
    global().is_In_Mission_Map = true;
    // peers[0] is a client here and asks for what just the host may order. The host must not
    // reload, and recorders_[1], another client, would count the call if it were passed on.
    ASSERT_TRUE(peers[0].session().send(MessageKind::REMOTE, "/root/Global", "load_last_checkpoint", Array{}));
    run_frames(5);
    EXPECT_FALSE(global().Load_Checkpoint_Mode);
    EXPECT_TRUE(log().contains("只接受主机的调用"));
    EXPECT_EQ(recorders_[1]->reloads, 0);
}

TEST_F(OnlinePause, AClientTakesTheHostsReloadOnlyInAMissionMap) {
    start_as_client();
    // The same message is sent twice and nothing but this flag differs, so the flag alone decides.
    global().is_In_Mission_Map = false;
    ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, "/root/Global", "load_last_checkpoint", Array{}));
    run_frames(5);
    EXPECT_FALSE(global().Load_Checkpoint_Mode);
    EXPECT_TRUE(log().contains("不在任务地图中"));
    global().is_In_Mission_Map = true;
    ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, "/root/Global", "load_last_checkpoint", Array{}));
    run_frames(5);
    EXPECT_TRUE(global().Load_Checkpoint_Mode);
}

TEST_F(OnlinePause, DisconnectLeavesTheOnlineGameForTheMainMenu) {
    start_as_client();
    global().UI->Pause();
    Button_Normal* leave = menu_->button("Disconnect");
    leave->joypad_pressed();
    // Stops as soon as the menu hides, so the checks below see the state before the main menu has
    // loaded.
    ASSERT_TRUE(run_until([&] { return !menu_->is_visible(); }, PRESSED_FRAMES + 2));
    EXPECT_TRUE(leave->is_Disabled);
    EXPECT_FALSE(global().UI->isPaused);
    EXPECT_EQ(NetWorkManager::get_online(), nullptr);
    EXPECT_TRUE(run_until([&] {
        const Node* s = global().get_current_scene();
        return s && s->get_name() == "MainMenu";
    }));
}

TEST_F(OnlinePause, AClientsOwnLastCheckpointIsDisabled) {
    start_as_client();
    global().is_In_Mission_Map = true;
    global().UI->Pause();
    // In a mission the host could press this button; a client waits for the host's reload, but it
    // may disconnect.
    EXPECT_TRUE(menu_->button("Last_Checkpoint")->is_Disabled);
    EXPECT_FALSE(menu_->button("Disconnect")->is_Disabled);
}

}  // namespace
}  // namespace ff::game::test
