// The backpack online, the game as one machine against a bare engine peer
// over the in-memory transport, with what the game sends on the wire seen.
// As host it sends the whole backpack after a change, throws a client's prop
// once for everyone and refuses another player's requests; as client it
// applies only newer, well-formed syncs, links only its own worn items and
// throws through the host.
#include "engine/net/MemoryTransport.h"
#include "engine/net/NetSession.h"
#include "engine/ui/Label.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Equipment/Equipment_Basic.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/Backpack/Backpack_Field.h"
#include "game/UI/DeviceUI/Resource_Pack.h"
#include "tests/game/Network/NetGameFixture.h"
#include "tests/support/Spy_Transport.h"

#include <map>
#include <memory>

namespace ff::game::test {
namespace {

using Role = net::NetSession::Role;
using net::MessageKind;

// The four keys a record carries on the wire, with the values of a cleared field. All four are
// needed: a record without Equipment_node_path gets its whole sync dropped.
Dictionary empty_record() {
    return Dictionary{{"is_Full", false}, {"Prop_Data_Index", ""}, {"Prop_HP", ""}, {"Equipment_node_path", ""}};
}

Dictionary full_record(const char* index, int hp, const String& path = "") {
    return Dictionary{{"is_Full", true}, {"Prop_Data_Index", index}, {"Prop_HP", int64_t(hp)}, {"Equipment_node_path", path}};
}

// Nine records, the given ones at their field (1 to 9), the rest empty.
Array records(const std::map<int, Dictionary>& full = {}) {
    Array out;
    // Fields count from 1 and the list from 0, so the record given for field 4 lands at index 3.
    for (int n = 1; n <= 9; ++n) out.push_back(full.count(n) ? full.at(n) : empty_record());
    return out;
}

// The fixture's peers stay unused: the one peer here is made by hand, so
// the game's own transport can be watched.
class BackpackOnlineTest : public NetGameFixture {
protected:
    void SetUp() override {
        NetGameFixture::SetUp();
        global().start_teach_level();
        run_frames(2);
        ASSERT_NE(global().get_player(), nullptr);
    }
    // Wraps only the game's end of the connection, so `sent` holds what the game sends and none of
    // the peer's messages.
    std::unique_ptr<net::Transport> spied(std::unique_ptr<net::Transport> t) {
        return std::make_unique<ff::test::Spy>(std::move(t), [this](const net::Message& m) { sent.push_back(m); });
    }
    // The game hosts; one peer joins as player 2.
    void host() {
        // The game listens before the peer connects. A failed ASSERT in a helper returns from the
        // helper alone, so tests check HasFatalFailure() after host() and join() to stop as well.
        ASSERT_TRUE(network().start_session(Role::HOST, spied(net.listen(PORT, net::NetSession::PEER_SLOTS))));
        peer = ff::test::add_net_machine(root(), "Peer2", Role::CLIENT, net.connect(PORT));
        ASSERT_TRUE(run_until([&] { return peer->session->state() == net::NetSession::State::JOINED; }, 60));
        run_frames(2);
    }
    // A peer hosts on `port`; the game joins as player 2.
    void join(uint16_t port, const char* label) {
        // Roles are swapped here, so the peer must listen before the game connects. The new
        // machine is built before the old `peer` is let go, which matters to a test that joins
        // twice.
        peer = ff::test::add_net_machine(root(), label, Role::HOST, net.listen(port, net::NetSession::PEER_SLOTS));
        ASSERT_TRUE(network().start_session(Role::CLIENT, spied(net.connect(port))));
        ASSERT_TRUE(run_until([&] { return network().In_Online_Game; }, 60));
        run_frames(2);
    }
    BackpackUI* own() { return object_cast<BackpackUI>(global().get_player()->Backpack); }
    // The game's copy of a player's backpack, found through the network's player list. It gives
    // null when the entry is no object or the body is no player character, so callers check it
    // first.
    BackpackUI* backpack_of(int player) {
        const Variant v = network().Network_Player_List.get(player);
        auto* body = v.type() == Variant::OBJECT ? object_cast<Character_Player_Control>(v.get<ObjectId>()) : nullptr;
        return body ? object_cast<BackpackUI>(body->Backpack) : nullptr;
    }
    void from_peer(MessageKind kind, const Node* to, const String& method, const Array& args) {
        // The ASSERT covers the sending alone. Whether the game obeyed or refused shows in its
        // state or log, after three frames for the message to arrive and run.
        ASSERT_TRUE(peer->session->send(kind, to->get_path(), method, args));
        run_frames(3);
    }
    void sync_from_host(int64_t time, const Array& list, const Array& resources = Array{0, 0, 0}) {
        // The order is time, nine records, then the counters as alloy, herb and chip: {1, 2, 3}
        // sets Alloy_Stored_Num to 1 and Chip_Stored_Num to 3.
        from_peer(MessageKind::PUPPET, own(), "puppet_update_backpack", Array{time, list, resources});
    }
    // Matches by method name alone, whatever the node or kind, so a test that cares about the
    // target compares the path too.
    std::vector<net::Message> sent_named(const char* method) const {
        std::vector<net::Message> out;
        for (const net::Message& m : sent)
            if (m.method == method) out.push_back(m);
        return out;
    }
    // Thrown pick-ups become direct children of the current scene, so the difference between two
    // counts is the number made.
    int64_t scene_children() { return global().get_current_scene()->get_child_count(); }

    std::unique_ptr<ff::test::NetMachine> peer;
    std::vector<net::Message> sent;
};

TEST_F(BackpackOnlineTest, AsHostAPickUpSendsOneSyncOfTheNineFieldsAndTheCounters) {
    host();
    ASSERT_FALSE(HasFatalFailure());
    // Drops what the join itself sent, so the counts below cover the pick-up only.
    sent.clear();
    // Setting the counter sends nothing by itself. The 4 travels with the pick-up's sync, as the
    // middle counter.
    global().get_player()->Herb_Stored_Num = 4;
    ASSERT_TRUE(own()->Pickup_Prop("W7", 2));
    const std::vector<net::Message> syncs = sent_named("puppet_update_backpack");
    ASSERT_EQ(syncs.size(), 1u);
    EXPECT_EQ(syncs[0].path, own()->get_path());
    const Array list = syncs[0].args[1].as_array();
    ASSERT_EQ(list.size(), 9);
    EXPECT_EQ(list[0].as_dictionary().get("Prop_Data_Index"), Variant("W7"));
    EXPECT_EQ(list[0].as_dictionary().get("Prop_HP"), Variant(int64_t(2)));
    EXPECT_EQ(list[1].as_dictionary().get("is_Full"), Variant(false));
    EXPECT_EQ(syncs[0].args[2].as_array(), (Array{0, 4, 0}));
    own()->remove_prop(1);
    ASSERT_EQ(sent_named("puppet_update_backpack").size(), 2u);
    // A client drops a sync whose time isn't above the last one it applied, so two changes in
    // quick succession still need rising times.
    EXPECT_GT(sent_named("puppet_update_backpack")[1].args[0].as_int(), syncs[0].args[0].as_int());
}

TEST_F(BackpackOnlineTest, AsHostAClientsRequestsReachOnlyItsOwnBackpack) {
    host();
    ASSERT_FALSE(HasFatalFailure());
    // Gives the host's own field 1 a prop, so that a foreign request let through by mistake would
    // show.
    ASSERT_TRUE(own()->Pickup_Prop("W7", 2));
    BackpackUI* theirs = backpack_of(2);
    ASSERT_NE(theirs, nullptr);
    sent.clear();
    ASSERT_TRUE(theirs->restore_saved_prop("W12", 7));
    ASSERT_EQ(sent_named("puppet_update_backpack").size(), 1u) << "the locker's prop reaches the client's copy";
    EXPECT_EQ(sent_named("puppet_update_backpack")[0].path, theirs->get_path());
    log().clear();
    from_peer(MessageKind::MASTER, own(), "equip_prop", Array{1});
    EXPECT_TRUE(log().contains("拒绝玩家2 对玩家1 背包的 equip_prop"));
    EXPECT_FALSE(own()->field(1)->is_Using);
    from_peer(MessageKind::MASTER, own(), "throw_away_real", Array{1, Vector2(0, -1)});
    EXPECT_TRUE(own()->field(1)->Status);
    // The sender owns this backpack, so only the field number is wrong: 0 and 10 lie just outside
    // 1 to 9. Field 1 must keep its shield.
    for (const Array& args : {Array{0, Vector2(0, -1)}, Array{10, Vector2(0, -1)}}) {
        from_peer(MessageKind::MASTER, theirs, "throw_away_real", args);
        EXPECT_TRUE(theirs->field(1)->Status);
    }
}

TEST_F(BackpackOnlineTest, AsHostAClientsThrowMakesOneSetOfPickUpsToldToThePeer) {
    host();
    ASSERT_FALSE(HasFatalFailure());
    BackpackUI* theirs = backpack_of(2);
    ASSERT_NE(theirs, nullptr);
    ASSERT_TRUE(theirs->restore_saved_prop("R2", 3));
    const int64_t before = scene_children();
    sent.clear();
    from_peer(MessageKind::MASTER, theirs, "throw_away_real", Array{1, Vector2(0, -5)});
    EXPECT_FALSE(theirs->field(1)->Status);
    // Three units of R2 make three pick-ups of one unit, and the peer is told of each by its own
    // instance_prop.
    EXPECT_EQ(scene_children(), before + 3);
    const std::vector<net::Message> made = sent_named("instance_prop");
    ASSERT_EQ(made.size(), 3u);
    for (const net::Message& m : made) {
        EXPECT_EQ(m.args[1], Variant("R2"));
        EXPECT_EQ(m.args[2], Variant(int64_t(1)));
    }
    EXPECT_TRUE(sent_named("puppet_update_backpack").empty()) << "a throw sends no sync";
    // The same request again finds the field empty, so a repeated message can't duplicate the
    // prop.
    from_peer(MessageKind::MASTER, theirs, "throw_away_real", Array{1, Vector2(0, -5)});
    EXPECT_EQ(scene_children(), before + 3);
}

// A short recharge, done before the base scraps its grenade.
constexpr double QUICK_RECHARGE = 1;
// The frames a field's recharge takes to give one charge, and some over.
int recharge_frames(const Backpack_Field* f) { return int(2 * f->Recharge_Time * Backpack_Field::RECHARGE_TICK * 60) + 30; }

TEST_F(BackpackOnlineTest, ChargesComeBackOnTheHostsWordOnly) {
    host();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(own()->Pickup_Prop("W7", 1));
    own()->field(1)->Recharge_Time = QUICK_RECHARGE;
    sent.clear();
    // Long enough for one charge, from 1 to 2, and too short for a second. The one message goes to
    // the field's path and not to the backpack's.
    run_frames(recharge_frames(own()->field(1)));
    EXPECT_EQ(own()->field(1)->Prop_HP, 2);
    const std::vector<net::Message> told = sent_named("recharge_real");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].path, own()->field(1)->get_path());
}

TEST_F(BackpackOnlineTest, AsClientAFieldRechargesOnlyWhenTheHostSaysSo) {
    join(PORT, "Peer1");
    ASSERT_FALSE(HasFatalFailure());
    sync_from_host(100, records({{1, full_record("W7", 1)}}));
    Backpack_Field* grenade = own()->field(1);
    grenade->Recharge_Time = QUICK_RECHARGE;
    // The same wait gives a charge on a host. Here the grenade stays at 1 until recharge_real
    // arrives.
    run_frames(recharge_frames(grenade));
    EXPECT_EQ(grenade->Prop_HP, 1);
    from_peer(MessageKind::PUPPET, grenade, "recharge_real", Array{});
    EXPECT_EQ(grenade->Prop_HP, 2);
}

TEST_F(BackpackOnlineTest, AsClientOnlyANewerSyncApplies) {
    join(PORT, "Peer1");
    ASSERT_FALSE(HasFatalFailure());
    sync_from_host(5000, records({{1, full_record("W7", 2)}, {4, full_record("R0", 3)}}), Array{1, 2, 3});
    ASSERT_TRUE(own()->field(1)->Status);
    EXPECT_EQ(own()->field(4)->Prop_HP, 3);
    EXPECT_EQ(global().get_player()->Chip_Stored_Num, 3);
    EXPECT_EQ(own()->resource_pack()->amount_label("Chip")->get_text(), "3");
    // An equal time is as stale as a smaller one. The sync carries empty fields and zero counters,
    // so applying it by mistake would clear field 1 and the alloy count.
    for (const int64_t stale : {int64_t(5000), int64_t(4000)}) {
        sync_from_host(stale, records(), Array{0, 0, 0});
        EXPECT_TRUE(own()->field(1)->Status) << stale;
        EXPECT_EQ(global().get_player()->Alloy_Stored_Num, 1) << stale;
    }
    EXPECT_EQ(own()->Last_Sync_Time, 5000);
}

TEST_F(BackpackOnlineTest, AsClientAMalformedSyncIsDroppedWhole) {
    join(PORT, "Peer1");
    ASSERT_FALSE(HasFatalFailure());
    Array eight = records();
    eight.pop_back();
    Dictionary no_path = full_record("W7", 1);
    no_path.erase("Equipment_node_path");
    // Each case breaks one rule and is otherwise valid, so a refusal can only come from that rule.
    const struct {
        const char* what;
        Array list;
        Array resources;
    } cases[] = {
        {"eight records", eight, Array{0, 0, 0}},
        {"an unknown prop", records({{1, full_record("X99", 1)}}), Array{0, 0, 0}},
        {"a negative charge", records({{1, full_record("W7", -1)}}), Array{0, 0, 0}},
        {"a record without its path", records({{1, no_path}}), Array{0, 0, 0}},
        {"two counters", records({{1, full_record("W7", 1)}}), Array{0, 0}},
        {"a negative counter", records({{1, full_record("W7", 1)}}), Array{0, -2, 0}},
    };
    for (const auto& c : cases) {
        log().clear();
        // Time 9000 is above the mark of 0, so staleness can't be the cause. A dropped sync leaves
        // the mark at 0, which lets every case use the same time.
        sync_from_host(9000, c.list, c.resources);
        EXPECT_TRUE(log().contains("背包同步消息无效")) << c.what;
        EXPECT_FALSE(own()->field(1)->Status) << c.what;
        EXPECT_EQ(own()->Last_Sync_Time, 0) << c.what;
    }
}

TEST_F(BackpackOnlineTest, AsClientANewGameTakesTheNextHostsSmallTimes) {
    join(PORT, "Peer1");
    ASSERT_FALSE(HasFatalFailure());
    sync_from_host(100000, records({{1, full_record("W7", 1)}}));
    ASSERT_EQ(own()->Last_Sync_Time, 100000);
    // The reset puts the mark back to 0. Left at 100000, it would make the next host's sync at
    // time 5 look stale.
    network().reset_network();
    EXPECT_EQ(own()->Last_Sync_Time, 0);
    run_frames(2);
    // The first peer still exists while the second is being made, hence another port and label.
    join(PORT + 1, "PeerB");
    ASSERT_FALSE(HasFatalFailure());
    sync_from_host(5, records({{2, full_record("W8", 1)}}));
    EXPECT_TRUE(own()->field(2)->Status);
    EXPECT_EQ(own()->Last_Sync_Time, 5);
}

TEST_F(BackpackOnlineTest, AsClientASyncLinksOnlyThePlayersOwnWornItems) {
    join(PORT, "Peer1");
    ASSERT_FALSE(HasFatalFailure());
    auto* stranger = global().get_current_scene()->add_new<Equipment_Basic>("Stranger_Helmet");
    const ObjectId stranger_id = stranger->get_instance_id();
    // The path leads to a real Equipment_Basic that the player doesn't wear, so ownership is what
    // rules it out. The field gets a helmet of its own instead.
    sync_from_host(100, records({{1, full_record("W10", 3, stranger->get_path())}}));
    ASSERT_TRUE(own()->field(1)->Status);
    EXPECT_NE(own()->field(1)->Equipment_node, stranger_id);
    ASSERT_EQ(own()->Helmet_Prop_List.size(), 1) << "the helmet is worn anew";
    auto* worn = object_cast<Equipment_Basic>(own()->field(1)->Equipment_node);
    ASSERT_NE(worn, nullptr);
    const ObjectId worn_id = worn->get_instance_id();
    // Now the path is that of the player's own helmet, so the item is kept and not made again: the
    // same id, and still one in the list.
    sync_from_host(200, records({{1, full_record("W10", 2, worn->get_path())}}));
    EXPECT_EQ(own()->field(1)->Equipment_node, worn_id) << "its own item is kept";
    EXPECT_EQ(own()->Helmet_Prop_List.size(), 1);
    // Empty records take the worn helmet off. The stranger was never linked, so it must outlive
    // this.
    sync_from_host(300, records());
    EXPECT_NE(object_from_id(stranger_id), nullptr);
    EXPECT_TRUE(own()->Helmet_Prop_List.empty());
}

TEST_F(BackpackOnlineTest, AsClientAThrowEmptiesTheFieldAndAsksTheHost) {
    join(PORT, "Peer1");
    ASSERT_FALSE(HasFatalFailure());
    sync_from_host(100, records({{1, full_record("R2", 3)}}));
    ASSERT_TRUE(own()->field(1)->Status);
    EXPECT_FALSE(own()->Pickup_Prop("W7", 1)) << "the host's pick-up fills a client's copy";
    int asked = 0;
    own()->signal_try_throw_away.connect(own(), [&asked](int, Vector2) { ++asked; });
    const int64_t before = scene_children();
    sent.clear();
    own()->throw_away(1, {0, -1});
    run_frames(2);
    // The client empties its copy without waiting for an answer and makes no pick-up itself. It
    // sends one MASTER request with the field number and leaves the throw to the host.
    EXPECT_FALSE(own()->field(1)->Status);
    EXPECT_EQ(scene_children(), before);
    EXPECT_EQ(asked, 1);
    const std::vector<net::Message> asks = sent_named("throw_away_real");
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0].kind, MessageKind::MASTER);
    EXPECT_EQ(asks[0].args[0], Variant(int64_t(1)));
}

}  // namespace
}  // namespace ff::game::test
