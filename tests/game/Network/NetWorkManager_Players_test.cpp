// The network manager's players and receivers with the game as host of three
// bare engine peers: the characters it makes for them, their names, what a
// forged client message gets, and a player or the host going away.
#include "engine/io/TranslationServer.h"
#include "engine/net/MemoryTransport.h"
#include "engine/net/NetworkId.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Network/Network_Player_Control.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/Backpack/Backpack_Field.h"
#include "game/UI/GameUI.h"
#include "game/UI/Multiplayer_UI/Chat_Console.h"
#include "engine/ui/Label.h"
#include "tests/game/GameFixture.h"
#include "tests/support/NetMachine.h"

#include <memory>
#include <vector>

namespace ff::game::test {
namespace {

using Role = net::NetSession::Role;
using net::MessageKind;
using net::NetSession;

constexpr uint16_t PORT = 7950;

// The game and its peers share one in-memory network, so a test sends something, runs a few frames
// for it to travel, and then looks at the game's state. Player numbers follow the order of
// joining: with the game as host it is player 1 and player n is peers[n - 2], so player 4 is
// peers[2]. The client test sets up its own host and leaves peers empty.
class NetPlayersTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        run_frames(1);
        // The teach level gives the game a player character of its own, which the tests later
        // expect to find again under the game's player number.
        global().start_teach_level();
        run_frames(2);
        ASSERT_NE(global().get_player(), nullptr);
        auto* clock = root()->add_new<ff::test::NetPoller>("NetworkClock");
        // The clock keeps running while the tree is paused, so messages would still be delivered
        // then.
        clock->set_pause_mode(Node::PAUSE_MODE_PROCESS);
        clock->poll = [this] { net.advance(); };
    }
    // The game hosts; `clients` peers join as players 2 on.
    void start_as_host(int clients) {
        // The game has to listen before the peers connect to the same port. A failed ASSERT in
        // this helper only leaves the helper, which is why the tests check HasFatalFailure() after
        // calling it.
        ASSERT_TRUE(network().start_session(Role::HOST, net.listen(PORT, NetSession::PEER_SLOTS), "主机玩家"));
        // Index i becomes player i + 2, and the other helpers count on that order.
        for (int i = 0; i < clients; ++i)
            peers.push_back(ff::test::add_net_machine(root(), cat("Peer", i + 2), Role::CLIENT, net.connect(PORT)));
        ASSERT_TRUE(run_until([&] {
            for (auto& p : peers)
                if (p->session->state() != NetSession::State::JOINED) return false;
            return true;
        }, 60));
        // JOINED is read from the peers' side; the extra frames leave the game's manager time to
        // act on the joins.
        run_frames(2);
    }
    // One message from a peer as raw bytes, as a forger would put it on the wire.
    void forge(int player, MessageKind kind, const String& path, const String& method, const Array& args) {
        // The bytes go straight to the transport and skip the peer session's own send, so whatever
        // refuses the message is on the receiving side. The player must be 2 or higher and have
        // joined as a peer, since the index is player - 2.
        std::vector<uint8_t> bytes;
        ASSERT_EQ(net::encode_message({kind, path, method, args}, bytes), net::CodecError::NONE);
        NetSession& s = *peers[size_t(player - 2)]->session;
        ASSERT_TRUE(s.transport().send(s.host_peer(), net::CHANNEL_RELIABLE, bytes));
    }
    void to_manager(int player, MessageKind kind, const String& method, const Array& args) {
        forge(player, kind, network().get_path(), method, args);
    }
    Character_Player_Control* character(int player) {
        // A number that is not in the list gives a Variant that is no OBJECT, and so null. The
        // list holds ids, not pointers, so every lookup goes through object_cast.
        const Variant v = network().Network_Player_List.get(player);
        return v.type() == Variant::OBJECT ? object_cast<Character_Player_Control>(v.get<ObjectId>()) : nullptr;
    }
    BackpackUI* backpack(int player) {
        Character_Player_Control* body = character(player);
        return body ? object_cast<BackpackUI>(body->Backpack) : nullptr;
    }
    // A player without a character or backpack also counts as 0, so a zero alone does not prove
    // that an empty backpack exists.
    int filled_fields(int player) {
        int n = 0;
        if (BackpackUI* pack = backpack(player))
            for (Backpack_Field* f : pack->fields()) n += f->Status ? 1 : 0;
        return n;
    }

    // Members are destroyed in reverse order, so the network outlives the peers whose transports
    // came from it.
    net::MemoryNetwork net{SEED};
    std::vector<std::unique_ptr<ff::test::NetMachine>> peers;
};

TEST_F(NetPlayersTest, TheHostMakesACharacterAndAControlForEveryPlayerAndFilesTheirNames) {
    start_as_host(3);
    ASSERT_FALSE(HasFatalFailure());
    to_manager(2, MessageKind::MASTER, "master_player_name", Array{"小红"});
    // Forty characters are too many for a name and the next one holds a line break. Neither is
    // trimmed: both are replaced whole by 玩家 and the player's number, as the checks on 3 and 4
    // show.
    to_manager(3, MessageKind::MASTER, "master_player_name", Array{String(40, 'x')});
    to_manager(4, MessageKind::MASTER, "master_player_name", Array{"Bob\n"});
    run_frames(4);

    ASSERT_EQ(network().Network_Player_List.size(), 4);
    int copies = 0;
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        Character_Player_Control* body = character(n);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->Player_Num, n);
        EXPECT_EQ(body->get_name(), net::network_name("Player", n));
        EXPECT_NE(object_cast<Network_Player_Control>(body->Network_Player_Control), nullptr);
        copies += body->is_Network_Player ? 1 : 0;
    }
    // Four characters less the host's own leaves three that stand for other machines.
    EXPECT_EQ(copies, 3);
    EXPECT_EQ(character(1), global().get_player());
    EXPECT_EQ(network().Network_Player_List.keys().front(), Variant(1));
    const Dictionary& info = network().Player_Info;
    EXPECT_EQ(info.get(1).as_dictionary().get("Name"), Variant("主机玩家"));
    EXPECT_EQ(info.get(2).as_dictionary().get("Name"), Variant("小红"));
    EXPECT_EQ(info.get(3).as_dictionary().get("Name"), Variant("玩家3"));
    EXPECT_EQ(info.get(4).as_dictionary().get("Name"), Variant("玩家4"));
    // The peers' own movement keys do not move the copies.
    EXPECT_FALSE(character(2)->is_processing_input());
}

// The line is searched for as a fragment of the log, so an entry may give just the reason for the
// refusal. The what text names the case in a failure's trace.
struct Forged {
    const char* what;
    MessageKind kind;
    const char* path;  // "" for the manager
    const char* method;
    Array args;
    const char* line;
};

TEST_F(NetPlayersTest, ForgedClientMessagesAreDroppedWithTheirLogLinesAndTheGameRunsOn) {
    start_as_host(3);
    ASSERT_FALSE(HasFatalFailure());
    // Counts runs of the game's Map_Ready over the whole table; it must still be zero at the end,
    // since the refused call must not reach the signal.
    int map_ready = 0;
    global().signal_Map_Ready.connect([&](const String&) { ++map_ready; });
    const Vector2 at{200, 100};
    // Every entry is sent by player 2, with arguments that aim at one rule at a time. For example
    // {2, 9} names the sender correctly and fails on field 9, while {3, 0} has a usable field but
    // another player's number.
    const Forged cases[] = {
        {"Map_Ready as remote", MessageKind::REMOTE, "/root/Global", "Map_Ready", Array{},
         "Global.\"Map_Ready\" 只接受主机的调用"},
        {"an unlisted method", MessageKind::MASTER, "", "reset_network", Array{}, "不是可远程调用的方法"},
        {"a .. path", MessageKind::MASTER, "/root/NetWorkManager/..", "reset_network", Array{}, "路径含有"},
        {"outside the roots", MessageKind::MASTER, "/root/SoundUi", "play_BGM", Array{1}, "路径不在允许的范围内"},
        {"wrong argument type", MessageKind::MASTER, "", "master_remove_prop", Array{2, "0"}, "第 2 个参数应为"},
        {"wrong argument count", MessageKind::MASTER, "", "master_remove_prop", Array{2}, "需要 2 个参数"},
        {"another player's number", MessageKind::MASTER, "", "master_remove_prop", Array{3, 0},
         "拒绝来自 玩家2 的 master_remove_prop：玩家编号 3 不是发送者自己"},
        {"a field off the backpack", MessageKind::MASTER, "", "master_remove_prop", Array{2, 9}, "背包格 9 无效"},
        {"an unknown prop index", MessageKind::MASTER, "", "master_pick_prop", Array{2, "X99", 1},
         "master_pick_prop：道具 X99 或数值 1 无效"},
        {"an oversized HP", MessageKind::MASTER, "", "master_pick_prop", Array{2, "S0", 999}, "道具 S0 或数值 999 无效"},
        {"a host creation from a client", MessageKind::REMOTE, "", "instance_prop", Array{5, "S0", 1, at},
         "只接受主机的调用"},
        {"a supply naming another scene", MessageKind::REMOTE, "", "instance_supply",
         Array{"1_Player2", "Maps/Map_Base", at}, "道具 Maps/Map_Base 没有拾取物"},
        {"a supply under another's id", MessageKind::REMOTE, "", "instance_supply", Array{"1_Player3", "S0", at},
         "编号 1_Player3 不是发送者的"},
        {"a pod for another player", MessageKind::REMOTE, "", "instance_Airdrop_Pod", Array{6, 3, at},
         "玩家编号 3 不是发送者自己"},
        {"a bomb under the host's numbers", MessageKind::REMOTE, "", "instance_node", Array{7, "N1", at},
         "客户端不能使用主机编号"},
        {"a client's pick-up other than a bomb", MessageKind::REMOTE, "", "instance_node",
         Array{"1_Player2", "R7", at}, "客户端只能投下炸弹"},
        {"a bomb under another's id", MessageKind::REMOTE, "", "instance_node", Array{"1_Player3", "N1", at},
         "编号 1_Player3 不是发送者的"},
        {"goods no shop sells", MessageKind::MASTER, "", "master_instance_node", Array{"A0", at}, "不在商店的商品中"},
        {"a forged player roster", MessageKind::MASTER, "", "puppet_player_info", Array{Dictionary{}},
         "只接受主机的调用"},
    };
    // One filled field makes both kinds of damage visible: a forged removal that ran would bring
    // the count to 0, a forged pick-up to 2.
    ASSERT_TRUE(backpack(2)->restore_saved_prop("S0", 2));
    Node* level = global().get_current_scene();
    // The instance_ calls would add a node to the level, so an unchanged child count shows that
    // nothing was made.
    const int64_t children = level->get_child_count();
    for (const Forged& f : cases) {
        SCOPED_TRACE(f.what);
        // Several cases expect the same text, so a line left over from an earlier case would hide
        // a missing one.
        log().clear();
        forge(2, f.kind, *f.path ? String(f.path) : network().get_path(), f.method, f.args);
        run_frames(3);
        EXPECT_TRUE(log().contains(f.line));
        EXPECT_EQ(filled_fields(2), 1);
        EXPECT_EQ(level->get_child_count(), children);
        EXPECT_TRUE(network().In_Online_Game);
    }
    EXPECT_EQ(map_ready, 0);
    EXPECT_EQ(network().Network_Player_List.size(), 4);

    // The same client's honest requests still go through.
    to_manager(2, MessageKind::MASTER, "master_pick_prop", Array{2, "R0", 3});
    run_frames(3);
    ASSERT_EQ(filled_fields(2), 2);
    EXPECT_EQ(backpack(2)->field(2)->Prop_HP, 3) << "a stack taken out of the locker stays whole";
    // The message counts fields from 0 while field() counts from 1: removing 0 empties field(1),
    // where the S0 was, and the R0 stack sits in field(2).
    to_manager(2, MessageKind::MASTER, "master_remove_prop", Array{2, 0});
    run_frames(3);
    EXPECT_FALSE(backpack(2)->field(1)->Status);
}

TEST_F(NetPlayersTest, TwoClientsDropsInOneFrameGetDistinctIdsAndAReadyReportCountsOnce) {
    start_as_host(3);
    ASSERT_FALSE(HasFatalFailure());
    // Each client draws its own first number; the owner's name tells them apart.
    to_manager(2, MessageKind::REMOTE, "instance_supply", Array{net::network_text_id(1, "Player2"), "S0", Vector2(100, 50)});
    to_manager(3, MessageKind::REMOTE, "instance_supply", Array{net::network_text_id(1, "Player3"), "S0", Vector2(140, 50)});
    run_frames(3);
    Node* level = global().get_current_scene();
    EXPECT_NE(level->get_node_or_null("1_Player2"), nullptr);
    EXPECT_NE(level->get_node_or_null("1_Player3"), nullptr);

    // A squad chick by parachute or by pod comes under its owner's id.
    const Array loadout{"W0", "0", "W10", "0"};
    // The second argument chooses the delivery: with 1 the chick itself appears as Chick plus the
    // id, with 0 an Airdrop_Pod plus the id appears and there is no chick of that name yet.
    to_manager(2, MessageKind::REMOTE, "instance_chick_delivery", Array{"2_Player2", 1, 0, "D0", loadout, Vector2(90, 40)});
    to_manager(3, MessageKind::REMOTE, "instance_chick_delivery", Array{"2_Player3", 0, -1, "D1", loadout, Vector2(90, 40)});
    run_frames(3);
    EXPECT_NE(level->get_node_or_null("Chick2_Player2"), nullptr);
    EXPECT_EQ(level->get_node_or_null("Chick2_Player3"), nullptr);
    EXPECT_NE(level->get_node_or_null("Airdrop_Pod2_Player3"), nullptr);

    to_manager(2, MessageKind::MASTER, "master_network_player_ready", Array{int64_t(2)});
    // This report names player 4 but comes from player 2, so only the sender's own number may end
    // up in the ready list.
    to_manager(2, MessageKind::MASTER, "master_network_player_ready", Array{int64_t(4)});
    run_frames(3);
    EXPECT_EQ(network().Network_Ready_List, (Array{int64_t(2)}));
}

// A shop's goods: the host's own purchase and a client's, each made once here.
TEST_F(NetPlayersTest, ShopGoodsAreMadeByTheHostForItselfAndForAClient) {
    start_as_host(1);
    ASSERT_FALSE(HasFatalFailure());
    Node* level = global().get_current_scene();
    const int64_t before = level->get_child_count();
    const int64_t ids = network().Network_ID_Count;
    // The host calls its manager directly while the client's purchase arrives as a message. Each
    // must add one node and use one id, so a purchase carried out twice would push both totals
    // past +2.
    network().master_instance_node("W0", Vector2(300, 100));
    to_manager(2, MessageKind::MASTER, "master_instance_node", Array{"W0", Vector2(320, 100)});
    run_frames(3);
    EXPECT_EQ(level->get_child_count(), before + 2);
    EXPECT_EQ(network().Network_ID_Count, ids + 2);
}

TEST_F(NetPlayersTest, APlayerLeavingTakesItsCharacterAndEntriesWithIt) {
    start_as_host(3);
    ASSERT_FALSE(HasFatalFailure());
    // Player 4 reports ready first, so that the empty ready list at the end shows its entry was
    // removed.
    to_manager(4, MessageKind::MASTER, "master_network_player_ready", Array{int64_t(4)});
    run_frames(3);
    // The id is kept instead of the pointer because the character is about to be freed; casting a
    // dead object's id gives null, which the test checks below.
    const ObjectId gone = character(4)->get_instance_id();
    std::vector<int> left;
    network().signal_player_left.connect([&](const int& n) { left.push_back(n); });
    // The machine's node goes before its session, because the poller under it still uses the
    // session.
    peers[2]->home->free();
    peers[2]->session.reset();
    ASSERT_TRUE(run_until([&] { return !left.empty(); }, 30));
    run_frames(2);
    // Comparing the whole list also catches a leave that is signalled twice.
    EXPECT_EQ(left, std::vector<int>{4});
    EXPECT_EQ(network().Network_Player_List.size(), 3);
    EXPECT_FALSE(network().Player_Info.has(4));
    EXPECT_TRUE(network().Network_Ready_List.empty());
    EXPECT_EQ(object_cast<Node>(gone), nullptr);
    EXPECT_TRUE(network().In_Online_Game);
}

// The game as a client: the host's roster makes the others' characters, and
// when the host goes the game ends at the main menu, offline.
TEST_F(NetPlayersTest, AClientFollowsTheHostsRosterAndLosingTheHostEndsAtTheMainMenu) {
    // The host here is a bare machine held in a local variable, so the test sends the player
    // roster itself. It listens first, and the game joins it as player 2.
    auto host = ff::test::add_net_machine(root(), "Peer1", Role::HOST, net.listen(PORT, NetSession::PEER_SLOTS));
    ASSERT_TRUE(network().start_session(Role::CLIENT, net.connect(PORT), "小蓝"));
    ASSERT_TRUE(run_until([&] { return network().In_Online_Game; }, 60));
    const Dictionary roster{{1, Dictionary{{"Name", "主机"}}}, {2, Dictionary{{"Name", "小蓝"}}},
                            {3, Dictionary{{"Name", "K\x01"}, {"HP", 5}}}};
    ASSERT_TRUE(host->session->send(MessageKind::PUPPET, network().get_path(), "puppet_player_info", Array{roster}));
    run_frames(4);
    ASSERT_EQ(network().Network_Player_List.size(), 3);
    // The roster's entry for the game's own number takes over the existing player instead of
    // making a second one; only 1 and 3 get copies.
    EXPECT_EQ(character(2), global().get_player());
    EXPECT_EQ(global().get_player()->Player_Num, 2);
    EXPECT_TRUE(character(1)->is_Network_Player);
    // The control character costs player 3 just the name, and the other values in the entry, such
    // as HP 5, are kept.
    EXPECT_EQ(network().Player_Info.get(3).as_dictionary(), (Dictionary{{"Name", "玩家3"}, {"HP", 5}}));
    const ObjectId copy = character(3)->get_instance_id();

    host->home->free();
    host->session.reset();
    ASSERT_TRUE(run_until([&] { return !network().In_Online_Game; }, 30));
    run_frames(4);
    EXPECT_EQ(object_cast<Node>(copy), nullptr);
    EXPECT_EQ(network().get_session(), nullptr);
    ASSERT_NE(global().get_current_scene(), nullptr);
    EXPECT_EQ(global().get_current_scene()->get_name(), "MainMenu");
    ASSERT_NE(global().UI->Chat_Console, nullptr);
    ASSERT_FALSE(global().UI->Chat_Console->lines().empty());
    const String notice = TranslationServer::get().tr("K_Host_Disconnected");
    // If the text were the bare key, the comparison with the console line could pass without any
    // translation, so that is ruled out first.
    EXPECT_NE(notice, "K_Host_Disconnected");
    EXPECT_EQ(global().UI->Chat_Console->lines().back()->get_shown_text(), notice);
}

TEST_F(NetPlayersTest, ResetRestoresEveryOnlineMemberButTheIdCount) {
    start_as_host(1);
    global().get_player()->Player_Num = 3;  // as a client's own player would be
    ASSERT_FALSE(HasFatalFailure());
    NetWorkManager& n = network();
    // Each member gets a value that differs from the one reset must restore, for example 2 against
    // -1 here and 2 against 4 for LOBBY_MAX_MEMBERS, so a member that reset skips fails its check.
    n.Current_Airdrop_Index = 2;
    n.LOBBY_ID = 9;
    n.LOBBY_MAX_MEMBERS = 2;
    n.LOBBY_VOTE_KICK = true;
    n.First_in_Oline_Game = false;
    n.DATA = Variant(3);
    n.Send_Data.set("a", 1);
    n.Send_Packet_Open = true;
    n.Player_Avatar_List.set(1, 1);
    n.Player_Info_Save.set(1, 1);
    n.save_data();
    // The counter must still equal this last id after the reset, so that ids handed out in a later
    // session do not repeat earlier ones.
    const int64_t ids = n.new_nid();
    const ObjectId copy = character(2)->get_instance_id();
    n.reset_network();
    run_frames(2);
    EXPECT_FALSE(n.In_Online_Game);
    EXPECT_FALSE(n.is_Server);
    EXPECT_EQ(n.My_Player_Num, 0);
    EXPECT_TRUE(n.Network_Player_List.empty() && n.Player_Info.empty() && n.Network_Ready_List.empty());
    EXPECT_EQ(n.Current_Airdrop_Index, -1);
    EXPECT_EQ(n.LOBBY_ID, 0);
    EXPECT_EQ(n.LOBBY_MAX_MEMBERS, 4);
    EXPECT_FALSE(n.LOBBY_VOTE_KICK);
    EXPECT_TRUE(n.First_in_Oline_Game);
    EXPECT_EQ(n.DATA, Variant());
    EXPECT_TRUE(n.Send_Data.empty() && n.Player_Avatar_List.empty() && n.Player_Info_Save.empty());
    EXPECT_FALSE(n.Send_Packet_Open);
    EXPECT_TRUE(n.Online_Save_Data.empty());
    EXPECT_EQ(n.Network_ID_Count, ids);
    EXPECT_EQ(object_cast<Node>(copy), nullptr) << "the other machine's character goes";
    ASSERT_NE(global().get_player(), nullptr);
    // The game's own character survives the reset and goes from number 3 back to 1, while the copy
    // for player 2 is freed.
    EXPECT_EQ(global().get_player()->Player_Num, 1);
}

TEST_F(NetPlayersTest, ASavedOnlineGameComesBackAndReachesTheClients) {
    start_as_host(1);
    ASSERT_FALSE(HasFatalFailure());
    GameData& data = game_data();
    data.NEWS_Dic_Net = Dictionary{{"day", 3}};
    data.NPC_Unlock_State_Net.set("Ed", true);
    network().save_data();
    // One dictionary is replaced and the next is changed in place. The second would show a save
    // that still shared its contents with the live data.
    data.NEWS_Dic_Net = Dictionary{{"day", 4}};
    data.NPC_Unlock_State_Net.set("Ed", false);
    network().Player_Info.set(2, Dictionary{{"Name", "改名"}});
    network().load_save();
    EXPECT_EQ(data.NEWS_Dic_Net, (Dictionary{{"day", 3}}));
    EXPECT_EQ(data.NPC_Unlock_State_Net.get("Ed"), Variant(true));
    // The peer never sent a name, so the saved one is the default 玩家2, and loading must bring it
    // back over the changed one.
    EXPECT_EQ(network().Player_Info.get(2).as_dictionary().get("Name"), Variant("玩家2"));
}

}  // namespace
}  // namespace ff::game::test
