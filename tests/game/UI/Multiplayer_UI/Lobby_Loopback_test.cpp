// The LAN lobby end to end over real sockets on loopback: the game hosts a
// room with a password and the other players are bare engine machines on
// ENet. The listing travels the beacon; joins, supply choices and readiness
// are the clients' asks; kick, full room and the start are the host's.
#include "engine/net/Beacon.h"
#include "engine/net/Codec.h"
#include "engine/net/EnetTransport.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/MainMenu.h"
#include "game/UI/Multiplayer_UI/Multiplayer_Game_UI.h"
#include "game/UI/Multiplayer_UI/Network_Player_In_Room_UI.h"
#include "tests/game/GameFixture.h"
#include "tests/support/NetMachine.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ff::game::test {
namespace {

using net::MessageKind;
using net::NetSession;

// Stands for a client's lobby screen or one of its slots: keeps the host's messages.
class LobbyRecorder : public Node {
    // One class serves both the screen and its slots. Each instance keeps its own calls, so a test
    // can tell which node a message was addressed to.
    FF_CLASS(LobbyRecorder, Node)
public:
    // Names and argument types have to match what the host sends, and CALL_FROM_HOST limits these
    // calls to the host.
    static void bind(ClassInfo& c) {
        c.method("set_room", &LobbyRecorder::set_room, CALL_FROM_HOST);
        c.method("set_ready", &LobbyRecorder::set_ready, CALL_FROM_HOST);
        c.method("set_airdrop", &LobbyRecorder::set_airdrop, CALL_FROM_HOST);
        c.method("kicked_out", &LobbyRecorder::kicked_out, CALL_FROM_HOST);
        c.method("join_refused", &LobbyRecorder::join_refused, CALL_FROM_HOST);
        c.method("start_online_game", &LobbyRecorder::start_online_game, CALL_FROM_HOST);
    }
    Array calls;
    void set_room(Array room) { calls.push_back(Array{"set_room", room}); }
    void set_ready(bool flag) { calls.push_back(Array{"set_ready", flag}); }
    void set_airdrop(int index) { calls.push_back(Array{"set_airdrop", index}); }
    void kicked_out(int64_t id) { calls.push_back(Array{"kicked_out", id}); }
    void join_refused(int64_t id, String reason) { calls.push_back(Array{"join_refused", id, reason}); }
    void start_online_game() { calls.push_back(Array{"start_online_game"}); }
    // Matches the method name and all arguments, but neither order nor how often the call came.
    bool heard(const Array& call) const { return calls.has(call); }
};
FF_IMPLEMENT_CLASS(LobbyRecorder)

struct Client {
    // Owns the machine whose tree holds screen and slots, so those pointers are good only as long
    // as it lives.
    std::unique_ptr<ff::test::NetMachine> m;
    LobbyRecorder* screen = nullptr;
    std::array<LobbyRecorder*, 4> slots{};
    // The id the client gives when it asks to join, and the key by which the host's slot is found.
    int64_t id = 0;
    bool full = false;
};

// Host and clients share one process, so each test takes free ports and keeps the lobby's shared
// settings to restore afterwards.
class LobbyLoopback : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        run_frames(1);
        // The listener needs a port of its own, apart from the host's beacon port, as both are
        // open on the same machine. The host's beacon is aimed at this one.
        beacon_in = ff::test::free_udp_port();
        Multiplayer_Game_UI::Config& c = Multiplayer_Game_UI::config();
        // The settings are changed before the lobby screen opens, and the copy lets TearDown undo
        // the change.
        saved = c;
        c.beacon_port = ff::test::free_udp_port();
        c.beacon_target = "127.0.0.1";
        c.beacon_target_port = beacon_in;
        c.game_port = ff::test::free_udp_port();
        listener = net::Beacon::open(beacon_in, "127.0.0.1", c.beacon_port);
        ASSERT_NE(listener, nullptr);
        auto* menu = dynamic_cast<MainMenu*>(global().get_current_scene());
        ASSERT_NE(menu, nullptr);
        menu->show_Multiplayer_UI();
        run_frames(1);
        screen = dynamic_cast<Multiplayer_Game_UI*>(menu->get_node_or_null("Multiplayer_Game_UI"));
        ASSERT_NE(screen, nullptr);
        // connect returns references into this vector and its signal handler keeps one too.
        // Growing past eight clients would move the elements and leave those dangling.
        clients.reserve(8);
    }
    // Clients go first, while the tree their machines were added to still exists. The settings are
    // restored for the tests that follow.
    void TearDown() override {
        clients.clear();
        Multiplayer_Game_UI::config() = saved;
        GameFixture::TearDown();
    }
    Client& connect(const String& label, int64_t id) {
        Client cl;
        cl.id = id;
        cl.m = ff::test::add_net_machine(
            root(), label, NetSession::Role::CLIENT,
            net::EnetTransport::connect("127.0.0.1", Multiplayer_Game_UI::config().game_port,
                                        net::CodecLimits{}.max_message),
            1);
        cl.screen = cl.m->home->add_new<LobbyRecorder>("Screen");
        // Mirrors the host screen's node names, Player_Slots/Player_1 to Player_4, so messages
        // sent to a slot's path find the matching recorder.
        auto* list = cl.screen->add_new<Node>("Player_Slots");
        for (int i = 0; i < 4; ++i) cl.slots[size_t(i)] = list->add_new<LobbyRecorder>(cat("Player_", i + 1));
        cl.m->dispatcher.add_root(cl.screen, screen->get_path());
        clients.push_back(std::move(cl));
        Client& back = clients.back();
        // Connected only after the move into the vector, because the handler keeps the element's
        // address.
        back.m->session->signal_full.connect([&back] { back.full = true; });
        return back;
    }
    // Covers the network session only. A seat in the room comes later, when the host accepts
    // request_join.
    bool joined(Client& c) {
        return run_until([&] { return c.m->session->state() == NetSession::State::JOINED; }, 1500);
    }
    // Addresses the host's screen by path and only sends, so the caller has to wait for the
    // effect.
    void ask(Client& c, const char* method, const Array& args) {
        ASSERT_TRUE(c.m->session->send(MessageKind::MASTER, screen->get_path(), method, args));
    }
    Network_Player_In_Room_UI* slot_of(const Client& c) { return screen->slot_of(c.id); }

    Multiplayer_Game_UI::Config saved;
    uint16_t beacon_in = 0;
    std::unique_ptr<net::Beacon> listener;
    Multiplayer_Game_UI* screen = nullptr;
    std::vector<Client> clients;
};

// Plays a whole lobby in order: listing, a refused join, three accepted ones, a full room,
// supplies, readiness and the start. The refused client keeps index 0 in clients, so the players
// are at 1 to 3 and the late one at 4.
TEST_F(LobbyLoopback, ThreeClientsJoinChooseSuppliesReadyUpAndTheHostStarts) {
    ASSERT_TRUE(screen->create_room("鸡窝", "口令"));
    ASSERT_TRUE(network().is_Server);

    // The listing as any machine on the LAN hears it.
    Variant packet;
    String from;
    ASSERT_TRUE(run_until(
        [&] { return listener->receive(packet, from) && packet.as_dictionary().has("room"); }, 600));
    std::vector<uint8_t> bytes;
    // The packet is encoded again so the password can be searched for in all its bytes, not just
    // in the fields known here.
    ASSERT_EQ(net::encode_variant(packet, bytes), net::CodecError::NONE);
    const std::string wire(bytes.begin(), bytes.end());
    EXPECT_EQ(wire.find("口令"), std::string::npos);
    const Dictionary room = packet.as_dictionary().get("room", Variant()).as_dictionary();
    EXPECT_EQ(room.get("name", "").as_string(), "鸡窝");
    EXPECT_EQ(room.get("port", 0).as_int(), Multiplayer_Game_UI::config().game_port);

    // A wrong password is refused with its reason, and the host lets it go.
    Client& wrong = connect("Wrong", 500);
    ASSERT_TRUE(joined(wrong));
    ask(wrong, "request_join", Array{1, wrong.id, "口令X"});
    ASSERT_TRUE(run_until([&] { return wrong.screen->heard(Array{"join_refused", 500, "K_Wrong_Password"}); }, 600));
    // The refusal is waited for first and the disconnection second, which shows that the reason
    // arrives before the link goes.
    ASSERT_TRUE(run_until([&] { return wrong.m->session->state() != NetSession::State::JOINED; }, 600));
    EXPECT_EQ(screen->slot_of(500), nullptr);

    for (int i = 0; i < 3; ++i) {
        Client& c = connect(cat("Peer", i), 600 + i);
        ASSERT_TRUE(joined(c));
        ask(c, "request_join", Array{1, c.id, "口令"});
        ASSERT_TRUE(run_until([&] { return slot_of(c) != nullptr; }, 600));
    }
    // A fourth client finds the room full.
    Client& late = connect("Late", 700);
    // The host and three clients fill the four seats. This client learns it from the session's
    // signal and never gets to send request_join.
    ASSERT_TRUE(run_until([&] { return late.full; }, 1500));

    // Supplies, then readiness: each for the asker's own slot only.
    for (int i = 0; i < 3; ++i) ask(clients[size_t(i + 1)], "request_airdrop", Array{i == 2 ? 3 : i});
    ASSERT_TRUE(run_until([&] { return slot_of(clients[3]) && slot_of(clients[3])->Airdrop_Index == 3; }, 600));
    for (int i = 0; i < 3; ++i) {
        Client& c = clients[size_t(i + 1)];
        const int num = slot_of(c)->Player_Num;
        EXPECT_EQ(slot_of(c)->Airdrop_Index, i == 2 ? 3 : i);
        // Player_Num counts from 1 and the array from 0, so player 2 is at slots[1]. Each client
        // must hear its choice on its own slot.
        ASSERT_TRUE(run_until([&] { return c.slots[size_t(num - 1)]->heard(Array{"set_airdrop", i == 2 ? 3 : i}); }, 600));
    }
    // The host chooses by a direct call, with no message to wait for.
    screen->choose_airdrop_index(screen->own_platform_id(), 2);
    EXPECT_EQ(network().Current_Airdrop_Index, 2);
    for (int i = 1; i <= 3; ++i) ask(clients[size_t(i)], "request_ready", Array{true});
    // The three clients' readiness is enough; the host sends no request of its own.
    ASSERT_TRUE(run_until([&] { return screen->all_ready(); }, 600));

    screen->Ready_Button->joypad_pressed();
    ASSERT_TRUE(run_until([&] { return clients[1].screen->heard(Array{"start_online_game"}); }, 600));
    for (int i = 2; i <= 3; ++i)
        ASSERT_TRUE(run_until([&] { return clients[size_t(i)].screen->heard(Array{"start_online_game"}); }, 600));
    // The null check covers a moment between scenes when none is current.
    ASSERT_TRUE(run_until([&] { return global().get_current_scene() && !dynamic_cast<MainMenu*>(global().get_current_scene()); }, 120));
    EXPECT_TRUE(network().In_Online_Game);
    // The host's supply choice has to survive the change of scene.
    EXPECT_EQ(network().Current_Airdrop_Index, 2);
}

// Kicks through the host's slot and checks both sides: the client hears its own id before its
// session ends, and the seat is free again.
TEST_F(LobbyLoopback, AKickedClientHearsItAndIsLetGo) {
    ASSERT_TRUE(screen->create_room("鸡窝", ""));
    Client& c = connect("Peer", 800);
    ASSERT_TRUE(joined(c));
    ask(c, "request_join", Array{1, c.id, ""});
    ASSERT_TRUE(run_until([&] { return slot_of(c) != nullptr; }, 600));
    Network_Player_In_Room_UI* s = slot_of(c);
    EXPECT_TRUE(s->kick_shown());
    s->kick();
    ASSERT_TRUE(run_until([&] { return c.screen->heard(Array{"kicked_out", 800}); }, 600));
    ASSERT_TRUE(run_until([&] { return c.m->session->state() != NetSession::State::JOINED; }, 600));
    // The slot object outlives the player in it and is only marked empty, so the pointer can still
    // be read.
    EXPECT_TRUE(s->is_Empty);
    // A client's own ask for another slot, or a forged start, counts for nothing.
    log().clear();
    // Called directly on the host's screen, with no client's message behind it, so the request is
    // logged as invalid.
    screen->request_ready(true);
    EXPECT_TRUE(log().contains("房间请求 request_ready 无效"));
}

}  // namespace
}  // namespace ff::game::test
