// The black marketer in an online game, over the in-memory transport: the
// host draws the trades and every client shows them; a forged draw is
// dropped; a trading client makes its pick-ups under its own ids, and the
// host checks what a client says it made.
#include "engine/net/NetworkId.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Character/NPC/NPC_Black_Marketer.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Prop/Pickable_Props/Props_Pick.h"
#include "game/UI/PlayerUI.h"
#include "game/UI/Shop_UI/Black_Market_UI.h"
#include "tests/game/Network/Scene_Peer_Fixture.h"

#include <algorithm>

namespace ff::game::test {
namespace {

using net::MessageKind;

// Goods1 is what the player pays and Goods2 what he gets: trade("Herb", 1, "Gem", 3) takes one
// herb and drops three diamonds.
Dictionary trade(const char* g1, int64_t n1, const char* g2, int64_t n2) {
    return Dictionary{{"Goods1", g1}, {"Goods1_Num", n1}, {"Goods2", g2}, {"Goods2_Num", n2}};
}
// A draw the client accepts, so a test can spoil one record and know that record caused the
// refusal. Later tests lean on its numbers: the first trade makes three pick-ups, and the third
// costs exactly the 23 diamonds the host is given.
const Array HOSTS_DRAW{trade("Herb", 1, "Gem", 3), trade("Gem", 4, "Alloy", 1), trade("Gem", 23, "Intelligence", 1)};

// Each test calls start() with a role before place_trader(), because the role decides whether the
// trader draws for himself or waits.
class BlackMarketOnlineTest : public ScenePeerTest {
protected:
    void SetUp() override {
        ScenePeerTest::SetUp();
        game_data().initialize_game_data();
        player_ = SceneRegistry::get().instance_as<Character_Player_Control>("Character/Character_Player");
        scene_->add_child(player_);
        run_frames(2);
    }
    // Entering the scene is what sets the trader going: a host's trader draws and sends during
    // this call, a client's stays unavailable with empty trades. Clear sent_ before it to catch
    // the draw.
    NPC_Black_Marketer* place_trader() {
        trader_ = SceneRegistry::get().instance_as<NPC_Black_Marketer>("Character/NPC/NPC_Black_Marketer");
        trader_->set_position({600, 0});
        scene_->add_child(trader_);
        run_frames(2);
        return trader_;
    }
    // Keeps the argument order of set_trade_net, so the result compares directly with a message's
    // args or with HOSTS_DRAW.
    Array trades() const { return Array{trader_->Trade_1_Dic, trader_->Trade_2_Dic, trader_->Trade_3_Dic}; }
    // Plays the host from the other end of the transport. The message finds the trader by his
    // path, so he must be placed first, and the three frames let it arrive. A failed ASSERT here
    // leaves this helper but not the calling test.
    void host_sends(const Array& draw) {
        ASSERT_TRUE(peer_->session->send(MessageKind::PUPPET, trader_->get_path(), "set_trade_net", draw));
        run_frames(3);
    }
    // Puts the player into the conversation by hand, then enters the dialogue as a talk would. The
    // cast gives null if no market window is the current shop, so callers check the result.
    Black_Market_UI* open() {
        player_->state = Character_Player_Basic::CONVERSATION;
        player_->Conversation_Body = trader_->get_instance_id();
        player_->Dialogue_System->enter_dialogue(trader_);
        run_frames(2);
        return object_cast<Black_Market_UI>(player_->UI->Current_Shop);
    }
    Character_Player_Control* player_ = nullptr;
    NPC_Black_Marketer* trader_ = nullptr;
};

TEST_F(BlackMarketOnlineTest, TheHostDrawsAndTellsTheClients) {
    start(Role::HOST);
    ASSERT_FALSE(HasFatalFailure());
    sent_.clear();
    place_trader();
    EXPECT_TRUE(trader_->is_Available);
    const auto draws = sent_named("set_trade_net");
    // Exactly one message carries the whole draw; three separate ones would fail here.
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0]->kind, MessageKind::PUPPET);
    EXPECT_EQ(draws[0]->path, trader_->get_path());
    EXPECT_EQ(draws[0]->args, trades());
}

TEST_F(BlackMarketOnlineTest, AClientShowsExactlyTheHostsTrades) {
    start(Role::CLIENT);
    ASSERT_FALSE(HasFatalFailure());
    place_trader();
    EXPECT_FALSE(trader_->is_Available) << "a client waits for the host's draw";
    // Until the draw arrives the record equals empty_trade(), which shows that the client made up
    // no trades of its own.
    EXPECT_EQ(trader_->Trade_1_Dic, NPC_Black_Marketer::empty_trade());
    host_sends(HOSTS_DRAW);
    EXPECT_TRUE(trader_->is_Available);
    EXPECT_EQ(trades(), HOSTS_DRAW);
}

TEST_F(BlackMarketOnlineTest, AForgedDrawIsDropped) {
    start(Role::CLIENT);
    ASSERT_FALSE(HasFatalFailure());
    place_trader();
    log().clear();
    // Only the first record is changed, to two chips for thirty diamonds. The other two come from
    // the accepted draw, yet the trader stays unavailable: one bad record drops all three.
    host_sends(Array{trade("Chip", 2, "Gem", 30), HOSTS_DRAW[1], HOSTS_DRAW[2]});
    EXPECT_TRUE(log().contains("黑市交易无效"));
    EXPECT_FALSE(trader_->is_Available);
    EXPECT_EQ(trader_->Trade_1_Dic, NPC_Black_Marketer::empty_trade());

    // From a client, even a fair draw is not the host's.
    start(Role::HOST);
    ASSERT_FALSE(HasFatalFailure());
    // The trader placed in the client half is still in use, so what he holds now is the measure
    // for "unchanged" below.
    const Array drawn = trades();
    log().clear();
    // The very draw a client accepts from its host, sent the other way as MASTER. Its contents are
    // fair, so the refusal can come only from who sent it.
    ASSERT_TRUE(peer_->session->send(MessageKind::MASTER, trader_->get_path(), "set_trade_net", HOSTS_DRAW));
    run_frames(3);
    EXPECT_TRUE(log().contains("只接受主机的调用"));
    EXPECT_EQ(trades(), drawn);
}

TEST_F(BlackMarketOnlineTest, AClientsTradeDropsPickUpsUnderItsOwnIds) {
    start(Role::CLIENT);
    ASSERT_FALSE(HasFatalFailure());
    place_trader();
    host_sends(HOSTS_DRAW);
    Black_Market_UI* market = open();
    ASSERT_NE(market, nullptr);
    // Pays for the first trade exactly once.
    game_data().Herb = 1;
    // Cleared after the window is open, so that the count below covers the trade alone.
    sent_.clear();
    market->trade_1_pressed();
    run_frames(1);
    const auto made = sent_named("instance_prop");
    // Three diamonds are three pick-ups of one each, not one stack of three, hence three messages.
    ASSERT_EQ(made.size(), 3u);
    std::set<String> ids;
    for (const net::Message* m : made) {
        EXPECT_EQ(m->kind, MessageKind::REMOTE);
        const String id = m->args[0].as_string();
        ids.insert(id);
        // A client's id is a string ending in "_" and its player's name. The host test below
        // refuses an id with another player's ending.
        EXPECT_TRUE(id.size() > player_->get_name().size() && id.ends_with("_" + player_->get_name())) << id;
        EXPECT_EQ(m->args[1], Variant("R3"));
        EXPECT_EQ(m->args[2], Variant(int64_t(1)));
        // The id doubles as the node's name, so finding it in the scene proves the client made the
        // pick-up itself as well as announcing it.
        auto* here = dynamic_cast<Props_Pick*>(scene_->get_node_or_null(id));
        ASSERT_NE(here, nullptr) << id;
        EXPECT_EQ(here->Prop_Data_Index, "R3");
    }
    // A repeated id would collapse in the set and leave fewer than three.
    EXPECT_EQ(ids.size(), 3u);
}

TEST_F(BlackMarketOnlineTest, TheHostsTradeIsMadeHereAndForEveryoneUnderItsNumber) {
    start(Role::HOST);
    ASSERT_FALSE(HasFatalFailure());
    place_trader();
    // Replaces the host's own draw with the known one, so that the third trade costs 23 diamonds.
    trader_->set_trade_net(HOSTS_DRAW[0].as_dictionary(), HOSTS_DRAW[1].as_dictionary(), HOSTS_DRAW[2].as_dictionary());
    Black_Market_UI* market = open();
    ASSERT_NE(market, nullptr);
    game_data().Diamond = 23;
    // Counted after the window has opened, so the one extra child can be put down to the trade.
    const int64_t children = scene_->get_child_count();
    sent_.clear();
    market->trade_3_pressed();
    run_frames(1);
    EXPECT_EQ(game_data().Diamond, 0);
    EXPECT_EQ(scene_->get_child_count(), children + 1);
    const auto made = sent_named("instance_prop");
    ASSERT_EQ(made.size(), 1u);
    // The host announces its pick-up as PUPPET with an integer id, where a client uses REMOTE and
    // a string id; the kind and the id type must stay paired.
    EXPECT_EQ(made[0]->kind, MessageKind::PUPPET);
    EXPECT_EQ(made[0]->args[0].type(), Variant::INT);
    EXPECT_EQ(made[0]->args[1], Variant("R4"));
}

TEST_F(BlackMarketOnlineTest, TheHostMakesWhatAClientBoughtAndRefusesTheRest) {
    start(Role::HOST);
    ASSERT_FALSE(HasFatalFailure());
    run_frames(5);
    // The client is player 2 in this list, and its character's name gives the ending its ids must
    // carry.
    const Node* other = object_cast<Node>(network().Network_Player_List.get(int64_t(2)).as_object_id());
    ASSERT_NE(other, nullptr) << "the host makes the client's character";
    const String own = cat("_", other->get_name());
    const Vector2 at{300, 0};
    // The args follow instance_prop: id, prop index, amount, position. The refusal is the text the
    // log must contain.
    struct Case {
        const char* what;
        Array args;
        const char* refusal;  // "" when made
    };
    // The first two cases are fair, and each later one breaks a single rule: an integer id,
    // another player's ending, an index outside the bought resources, an amount of 99. A new case
    // should do the same, or the log text may come from another check.
    const Case cases[] = {
        {"a diamond it bought", Array{cat(7, own), "R3", int64_t(1), at}, ""},
        {"an intelligence it bought", Array{cat(8, own), "R4", int64_t(1), at}, ""},
        {"the host's numbers", Array{int64_t(9), "R3", int64_t(1), at}, "数字编号只接受主机的调用"},
        {"another player's id", Array{"10_Player3", "R3", int64_t(1), at}, "不是发送者的"},
        {"goods the market never pays", Array{cat(11, own), "W0", int64_t(1), at}, "客户端只能生成买到的资源"},
        {"an oversized stack", Array{cat(12, own), "R3", int64_t(99), at}, "超出范围"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log().clear();
        // Taken anew for each case, because the pick-ups made by earlier cases stay in the scene.
        const int64_t before = scene_->get_child_count();
        ASSERT_TRUE(peer_->session->send(MessageKind::REMOTE, network().get_path(), "instance_prop", c.args));
        run_frames(3);
        // An empty refusal text marks a case that must be made.
        const bool made = *c.refusal == 0;
        EXPECT_EQ(scene_->get_child_count(), before + (made ? 1 : 0));
        if (made)
            EXPECT_NE(scene_->get_node_or_null(c.args[0].as_string()), nullptr);
        else
            EXPECT_TRUE(log().contains(c.refusal));
    }
}

}  // namespace
}  // namespace ff::game::test
