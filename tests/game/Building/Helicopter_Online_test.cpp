// The helicopter online, the game as host with two engine peers: the ready
// area, a peer leaving during the wait, the drop-in's numbered drops, and
// the messages a client may not send.
#include "game/Building/Helicopter.h"

#include "game/Character/Character_Player_Control.h"
#include "game/UI/GameUI.h"
#include "tests/game/Building/Helicopter_Fixture.h"
#include "tests/game/Maps/Mission_Fixture.h"
#include "tests/game/Network/NetGameFixture.h"
#include "tests/game/UI/Game_UI/Mission_Selection_UI/Board_Fixture.h"

namespace ff::game::test {

// What a peer's copy of the helicopter is told.
class PeerHelicopter : public Node {
    // The recorder registers the names that the host sends as messages. A call finds it through
    // its node path and the method name, so both must match the host's helicopter or nothing is
    // recorded.
    FF_CLASS(PeerHelicopter, Node)
public:
    static void bind(ClassInfo& c) {
        c.method("show_get_ready_anim", &PeerHelicopter::show_get_ready_anim, CALL_REMOTE | CALL_REMOTE_HOST);
        c.method("boarding_start_Mission", &PeerHelicopter::boarding_start_Mission, CALL_REMOTE | CALL_REMOTE_HOST);
        c.method("open_door", &PeerHelicopter::open_door, CALL_REMOTE | CALL_REMOTE_HOST);
        c.method("puppet_player_drop", &PeerHelicopter::puppet_player_drop, CALL_REMOTE | CALL_REMOTE_HOST);
    }
    // Calls without an argument are kept in order of arrival; drop numbers go to a list of their
    // own, so a test can compare the whole sequence of drops at once.
    std::vector<String> calls;
    std::vector<int> drops;
    void show_get_ready_anim() { calls.push_back("show_get_ready_anim"); }
    void boarding_start_Mission() { calls.push_back("boarding_start_Mission"); }
    void open_door() { calls.push_back("open_door"); }
    void puppet_player_drop(int n) { drops.push_back(n); }
};
FF_IMPLEMENT_CLASS(PeerHelicopter)

namespace {

using net::MessageKind;

// The game started to the base with its player, before the session.
class HeliNet : public NetGameFixture {
protected:
    // The game reaches its base offline first. The derived fixtures open the session as host or as
    // client only when a player exists.
    void SetUp() override {
        NetGameFixture::SetUp();
        global().Start_Game();
        ASSERT_TRUE(run_until([&] { return global().get_player() != nullptr; }, 10));
    }
};

class HeliOnline : public HeliNet {
protected:
    // The order matters: the session starts before the scene is taken, and the peers' roots need
    // that scene's path.
    void SetUp() override {
        HeliNet::SetUp();
        // A failed ASSERT in the base SetUp returns from that function only, so this one has to
        // stop by itself.
        ASSERT_FALSE(HasFatalFailure());
        register_catalogue(game_data());
        game_data().Intelligence_Gather_Jungle_Unlocked = true;
        start_as_host();
        scene = global().get_current_scene();
        lay_flat_floor(scene);
        for (NetPeer& p : peers) {
            // The peer's own scene answers for the host's scene path, so a message addressed below
            // that path resolves to the recorder added next.
            p.m->dispatcher.add_root(p.m->scene, scene->get_path());
            recorders.push_back(p.m->scene->add_new<PeerHelicopter>("Flat_Helicopter"));
        }
        // Everybody away from the helicopter's ready area at first.
        for (int n = 1; n <= 3; ++n) place(n, -600);
    }
    // The new name is the one the recorders carry. It is set before frames run, so messages sent
    // from then on use the matching path.
    Helicopter* helicopter(Helicopter::Modes mode) {
        Helicopter* heli = flat_helicopter(scene, mode);
        heli->set_name("Flat_Helicopter");
        run_frames(2);
        return heli;
    }
    // The list is keyed by 64-bit player number and holds an object id, not a pointer; the cast
    // gives null once that object is gone, and place() then does nothing.
    Character_Player_Control* character(int n) {
        return object_cast<Character_Player_Control>(network().Network_Player_List.get(int64_t(n)).get<ObjectId>());
    }
    // dx counts from the helicopter's position; -40 sets the body above the floor's top, since y
    // grows downwards.
    void place(int n, double dx) {
        if (Character_Player_Control* c = character(n)) c->set_global_position(FLAT_AT + Vector2{dx, -40});
    }
    Node* scene = nullptr;
    std::vector<PeerHelicopter*> recorders;
};

// Choosing the mission online only asks everybody to get ready. Boarding begins when the ready
// list holds all three players, and a player who walks out is taken off it again.
TEST_F(HeliOnline, BoardingWaitsForAllThreeInTheReadyArea) {
    Helicopter* heli = helicopter(Helicopter::Base);
    Character_Player_Control* own = global().get_player();
    heli->interact(own);
    run_frames(2);
    Mission_Selection_UI* board = board_of(own);
    ASSERT_NE(board, nullptr);
    board->buttons().front()->click();
    board->choose_intelligence();
    run_frames(4);
    // The choice sends each peer just the one message, and the host's player gets his controls and
    // camera back, as he still has to walk into the area.
    for (PeerHelicopter* rec : recorders) EXPECT_EQ(rec->calls, std::vector<String>{"show_get_ready_anim"});
    EXPECT_EQ(own->state, Character_Player_Basic::NORMAL);
    EXPECT_FALSE(own->Lock_Camera);
    place(1, 0);
    place(2, 20);
    run_frames(3);
    EXPECT_EQ(heli->Player_Ready_List.size(), 2u);
    EXPECT_FALSE(heli->is_Boarding);
    // Player 2 steps out, so the list shrinks from two entries to player 1 alone; being counted
    // once is not enough.
    place(2, -600);
    run_frames(3);
    EXPECT_EQ(heli->Player_Ready_List, std::vector<int>{1});
    EXPECT_FALSE(heli->is_Ready);
    place(2, 20);
    place(3, -20);
    run_frames(3);
    EXPECT_TRUE(heli->is_Ready);
    EXPECT_TRUE(heli->is_Boarding);
    EXPECT_EQ(heli->Player_List.size(), 3u);
    // The messages need some frames to reach the peers. Only the newest call is compared, as the
    // earlier one is still in the list.
    run_frames(3);
    for (PeerHelicopter* rec : recorders) EXPECT_EQ(rec->calls.back(), "boarding_start_Mission");
    EXPECT_EQ(character(2)->state, Character_Player_Basic::DISABLE);
}

// Players 1 and 2 wait in the area while the third stands 600 px off. With him gone, the two
// listed are everybody, so boarding starts without a further step by anyone.
TEST_F(HeliOnline, APeerLeavingDuringTheWaitLetsTheOtherTwoBoard) {
    Helicopter* heli = helicopter(Helicopter::Base);
    heli->ready_to_mission();
    place(1, 0);
    place(2, 20);
    run_frames(3);
    ASSERT_EQ(heli->Player_Ready_List.size(), 2u);
    ASSERT_FALSE(heli->is_Boarding);
    // The peer's home node goes before its session, with no word to the host from the test; the
    // host must notice the loss within 60 frames.
    peers[1].m->home->free();
    peers[1].m->session.reset();
    ASSERT_TRUE(run_until([&] { return heli->is_Boarding; }, 60));
    EXPECT_EQ(heli->Player_List.size(), 2u);
    ASSERT_TRUE(run_until([&] { return log().count("直升机关门") == 1; }, 60 * 20));
    EXPECT_EQ(heli->Player_Has_Boarded_Amount, 2);
}

// The host's own player drops first and needs no message. Each later number goes to both peers, so
// the recorders read {2} after the first drop and {2, 3} at the end.
TEST_F(HeliOnline, TheDropInTellsEachLaterPlayerHisNumber) {
    Helicopter* heli = helicopter(Helicopter::Enter_Map);
    heli->enter_map();
    EXPECT_FALSE(character(2)->is_visible());
    ASSERT_TRUE(run_until([&] { return heli->Player_Has_Droped_Amount == 1; }, 60 * 6));
    run_frames(3);
    for (PeerHelicopter* rec : recorders) EXPECT_EQ(rec->drops, std::vector<int>{2});
    ASSERT_TRUE(run_until([&] { return heli->Player_has_Droped; }, 120));
    run_frames(3);
    for (PeerHelicopter* rec : recorders) EXPECT_EQ(rec->drops, (std::vector<int>{2, 3}));
    EXPECT_TRUE(character(3)->is_visible());
}

// Interacting alone does not open the summary here: the evacuation waits until all three stand in
// the area, at 10, 20 and 30 px. Then each of them is made invincible and disabled.
TEST_F(HeliOnline, TheEvacuationMakesEveryListedPlayerInvincible) {
    Helicopter* heli = helicopter(Helicopter::Leave_Map);
    heli->interact(global().get_player());
    EXPECT_EQ(global().UI->get_node_or_null("Level_Summary_UI"), nullptr);
    for (int n = 1; n <= 3; ++n) place(n, 10.0 * n);
    ASSERT_TRUE(run_until([&] { return heli->is_Boarding; }, 10));
    EXPECT_NE(global().UI->get_node_or_null("Level_Summary_UI"), nullptr);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(character(n)->is_Invincible) << n;
        EXPECT_EQ(character(n)->state, Character_Player_Basic::DISABLE) << n;
    }
}

TEST_F(HeliOnline, AClientsMessagesAndABadDropNumberAreRefused) {
    Helicopter* heli = helicopter(Helicopter::Base);
    log().clear();
    // Each of these calls is for the host to send, so as a client's request it must be logged as
    // refused and change nothing: three go to the helicopter and one to a character, hence at
    // least 4 log lines.
    for (const char* method : {"boarding_start_Mission", "open_door", "show_get_ready_anim"})
        ASSERT_TRUE(peers[0].session().send(MessageKind::MASTER, heli->get_path(), method, Array()));
    ASSERT_TRUE(peers[0].session().send(MessageKind::MASTER, character(2)->get_path(), "move_left", Array()));
    run_frames(4);
    EXPECT_GE(log().count("只接受主机的调用"), 4);
    EXPECT_FALSE(heli->is_Boarding);
    EXPECT_FALSE(heli->is_Door_Opening);
    // Called directly, past the network check, to reach the check of the number itself: 7 belongs
    // to no player of this session, so it is logged and dropped.
    heli->puppet_player_drop(7);
    EXPECT_EQ(log().count("直升机放下的玩家编号无效：7，丢弃"), 1);
}

// The game as a client (player 2): the host's drop message drops only its own player.
class HeliClient : public HeliNet {
protected:
    void SetUp() override {
        HeliNet::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        start_as_client();
    }
};

TEST_F(HeliClient, TheHostsDropMessageDropsOnlyTheOwnPlayer) {
    Node* scene = global().get_current_scene();
    lay_flat_floor(scene);
    Helicopter* heli = flat_helicopter(scene, Helicopter::Enter_Map);
    run_frames(2);
    Character_Player_Control* own = global().get_player();
    // Hidden by hand, as no fly-in runs here; his becoming visible then shows that a drop took
    // place.
    own->set_visible(false);
    log().clear();
    // Here peers[0] plays the host. Number 3 is somebody else's, so the own player stays hidden
    // and only a log line appears; number 2 then drops him.
    ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, heli->get_path(), "puppet_player_drop", Array{int64_t(3)}));
    run_frames(3);
    EXPECT_FALSE(own->is_visible());
    EXPECT_EQ(log().count("放下的不是本机玩家：3"), 1);
    ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, heli->get_path(), "puppet_player_drop", Array{int64_t(2)}));
    run_frames(3);
    EXPECT_TRUE(own->is_visible());
    EXPECT_EQ(log().count("玩家跳下直升机"), 1);
}

}  // namespace
}  // namespace ff::game::test
