// The base online over the in-memory transport: as host it stores every
// player's resources and tells only the remote players who stored something,
// and names every carton once; as a client it makes the host's cartons and
// takes its own tally, dropping anything malformed.
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Map_Base.h"
#include "game/Prop/Express_Carton.h"
#include "tests/game/Network/NetGameFixture.h"

namespace ff::game::test {

// A peer's base: records the host's base messages.
class PeerBase : public Node {
    FF_CLASS(PeerBase, Node)
public:
    // The host reaches these methods by name, so both names must match what Map_Base sends, and
    // the argument lists must keep the same order and types.
    static void bind(ClassInfo& c) {
        c.method("generate_express_carton_net", &PeerBase::generate_express_carton_net, CALL_REMOTE | CALL_REMOTE_HOST);
        c.method("update_resources_net", &PeerBase::update_resources_net, CALL_REMOTE | CALL_REMOTE_HOST);
    }
    // One row per message, with the arguments in call order: 0 the id, 1 the goods, 2 their HP, 3
    // the player, 4 the delivery number, 5 the place. The tests read rows by these positions.
    std::vector<Array> cartons;
    std::vector<Array> tallies;
    void generate_express_carton_net(int64_t nid, String index, int hp, int player, int num, Vector2 pos) {
        cartons.push_back(Array{nid, index, hp, player, num, pos});
    }
    void update_resources_net(int player, Dictionary tally) { tallies.push_back(Array{player, tally}); }
};
FF_IMPLEMENT_CLASS(PeerBase)

namespace {

using net::MessageKind;

Dictionary parcel(const String& index, int hp, int num) {
    return Dictionary{{"Prop_Index", index}, {"Prop_HP", hp}, {"Delivery_Num", num}};
}

class MapBaseNet : public NetGameFixture {
protected:
    // The game starts offline and the wait ends once a local player exists. The host or client
    // session is opened afterwards by the derived fixtures, so they find the base scene already
    // standing.
    void SetUp() override {
        NetGameFixture::SetUp();
        global().Start_Game();
        ASSERT_TRUE(run_until([&] { return global().get_player() != nullptr; }, 10));
        run_frames(2);
    }
    Map_Base* base() { return dynamic_cast<Map_Base*>(global().get_current_scene()); }
    // Looks only at the base's direct children and returns null when no carton has the id. The
    // client test relies on that null to show that a message was dropped.
    Express_Carton* carton_with(int64_t nid) {
        for (Node* child : base()->get_children())
            if (auto* c = dynamic_cast<Express_Carton*>(child); c && c->Network_ID == nid) return c;
        return nullptr;
    }
};

class MapBaseHost : public MapBaseNet {
protected:
    // Gives the host three players: its own as number 1 and two added characters as 2 and 3. The
    // order matters, since the characters have to hang under the base that the started game made,
    // and the recorders are registered under that base's path.
    void SetUp() override {
        MapBaseNet::SetUp();
        start_as_host();
        run_frames(3);
        own = global().get_player();
        network().Network_Player_List = Dictionary{{1, own->get_instance_id()}};
        // Player 2 ends up in players[0] and player 3 in players[1]. The position depends on the
        // number, x -8000 for 2 and -12000 for 3, which keeps them apart from each other.
        for (int n : {2, 3}) {
            auto* other = static_cast<Character_Player_Basic*>(SceneRegistry::get().instance("Character/Network_Character_Player"));
            ASSERT_NE(other, nullptr);
            other->Player_Num = n;
            other->set_position({-4000.0 * n, -4000});
            base()->add_child(other);
            players.push_back(other);
            network().Network_Player_List.set(n, other->get_instance_id());
        }
        // Each recorder answers at the path of the host's own base, because a message is addressed
        // by node path. Under another path nothing would reach it and the size checks would fail.
        for (NetPeer& p : peers) {
            recorders.push_back(p.m->home->add_new<PeerBase>("Map_Base"));
            p.m->dispatcher.add_root(recorders.back(), base()->get_path());
        }
        run_frames(2);
    }
    Character_Player_Control* own = nullptr;
    std::vector<Character_Player_Basic*> players;
    std::vector<PeerBase*> recorders;
};

// Three players cover three outcomes: the host's own player stores but needs no message, player 2
// stores and is reported, and player 3 carries nothing and gets no tally.
TEST_F(MapBaseHost, AStoreAreaStoresEveryPlayerAndTellsOnlyTheRemoteOnesWhoStored) {
    const int alloy = game_data().Alloy;
    own->Alloy_Stored_Num = 1;
    players[0]->Chip_Stored_Num = 2;
    // Player 3, who has nothing to store, is the one who walks in. The counts of players 1 and 2
    // still go to zero, so one entry triggers the storing for the whole squad.
    base()->on_player_enter_store_resources_area(players[1]);
    run_frames(4);
    EXPECT_EQ(own->Alloy_Stored_Num, 0);
    EXPECT_EQ(players[0]->Chip_Stored_Num, 0);
    EXPECT_EQ(game_data().Alloy, alloy + 1);
    for (PeerBase* r : recorders) {
        // Both peers get the one tally for player 2, also the peer it is not meant for. A client
        // therefore has to compare the player number before it takes anything.
        ASSERT_EQ(r->tallies.size(), 1u);
        EXPECT_EQ(r->tallies[0].get(0), Variant(2));
        EXPECT_EQ(r->tallies[0].get(1).as_dictionary().get("Chip"), Variant(2));
    }
}

// The W0 entry with HP 2 makes one carton, while the R2 entry with HP 2 makes two, hence three
// messages. The host's own carton goes first as player 1, then those of player 2.
TEST_F(MapBaseHost, EachCartonGoesOutOnceUnderItsId) {
    game_data().Delivery_Prop_List = Array{parcel("W0", 2, 1)};
    game_data().Delivery_Prop_List_Net = Dictionary{{2, Array{parcel("R2", 2, 5)}}, {3, Array()}, {4, Array()}};
    base()->create_delivery_prop();
    run_frames(4);
    for (PeerBase* r : recorders) {
        ASSERT_EQ(r->cartons.size(), 3u);
        EXPECT_EQ(r->cartons[0].get(1), Variant("W0"));
        EXPECT_EQ(r->cartons[0].get(3), Variant(1));
        EXPECT_EQ(r->cartons[2].get(3), Variant(2));
        // Rows 1 and 2 come from the same R2 entry, so different ids here show that an id belongs
        // to a carton and not to an order.
        EXPECT_NE(r->cartons[1].get(0), r->cartons[2].get(0));
        for (const Array& args : r->cartons) {
            // The id sent out must also find the host's own carton with the same goods, otherwise
            // later messages about that id would mean different things on the two sides.
            Express_Carton* here = carton_with(args.get(0).as_int());
            ASSERT_NE(here, nullptr);
            EXPECT_EQ(here->Goods_Index, args.get(1).as_string());
        }
    }
}

class MapBaseClient : public MapBaseNet {
protected:
    void SetUp() override {
        MapBaseNet::SetUp();
        start_as_client();
        run_frames(3);
    }
    // Speaks as the host through peers[0] and then runs three frames, so the message has been
    // handled before the caller checks its effect.
    void from_host(const char* method, const Array& args) {
        ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, base()->get_path(), method, args));
        run_frames(3);
    }
};

TEST_F(MapBaseClient, TheHostsCartonIsMadeUnderItsIdAndBadOnesAreDropped) {
    from_host("generate_express_carton_net", Array{int64_t(901), "R2", 1, 2, 5, Vector2{3536, -336}});
    Express_Carton* made = carton_with(901);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Goods_Index, "R2");
    EXPECT_EQ(made->Pickable_Player, 2);
    EXPECT_EQ(made->Delivery_Num, 5);
    const int warnings = log().count("无效的快递箱消息");
    // Apart from the place, each row departs from the accepted message in one field, so the drop
    // can be put down to that field. The first row is refused only because 901 already exists,
    // which is why the good message has to go first.
    const Array bad[] = {
        Array{int64_t(901), "R2", 1, 2, 5, Vector2{0, 0}},        // the id again
        Array{int64_t(0), "R2", 1, 2, 5, Vector2{0, 0}},          // no id
        Array{int64_t(902), "X99", 1, 2, 5, Vector2{0, 0}},       // unknown prop
        Array{int64_t(903), "R2", 10000, 2, 5, Vector2{0, 0}},    // too many
        Array{int64_t(904), "R2", 1, 5, 5, Vector2{0, 0}},        // no such player
    };
    for (const Array& args : bad) from_host("generate_express_carton_net", args);
    // Five rows and five more log lines: each refusal is logged once. The count is taken relative
    // to the earlier one, so lines from the setup don't disturb it.
    EXPECT_EQ(log().count("无效的快递箱消息"), warnings + 5);
    for (int64_t nid : {902, 903, 904}) EXPECT_EQ(carton_with(nid), nullptr) << nid;
}

TEST_F(MapBaseClient, OnlyAWellFormedTallyForThisPlayerIsTaken) {
    const int herb = game_data().Herb;
    // Player 3's tally is well formed but belongs to someone else, since this client is player 2.
    from_host("update_resources_net", Array{3, Dictionary{{"Herb", 4}}});
    EXPECT_EQ(game_data().Herb, herb);
    // The first dictionary pairs a valid Herb 4 with an unknown key. Herb must stay unchanged even
    // then, so a tally is checked as a whole before any part of it is added.
    for (const Dictionary& bad : {Dictionary{{"Herb", 4}, {"Coin", 1}}, Dictionary{{"Herb", -1}},
                                  Dictionary{{"Herb", 100000}}, Dictionary{{"Herb", "4"}}})
        from_host("update_resources_net", Array{2, bad});
    from_host("update_resources_net", Array{1, Dictionary{{"Herb", 4}}});
    EXPECT_EQ(game_data().Herb, herb);
    // Six messages were refused but only five are logged: the four bad dictionaries and the one
    // for player 1. The tally for player 3 passes silently, as a host sends such tallies to both
    // clients in normal play.
    EXPECT_EQ(log().count("无效的资源回收消息"), 5);
    // A zero amount is valid and doesn't spoil the tally, so Herb still rises by 4.
    from_host("update_resources_net", Array{2, Dictionary{{"Herb", 4}, {"Gem", 0}}});
    EXPECT_EQ(game_data().Herb, herb + 4);
}

}  // namespace
}  // namespace ff::game::test
