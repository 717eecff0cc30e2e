// The shop buildings in an online game, over the in-memory transport: only
// the host buys, and its purchase opens the clients' buildings without
// touching their coins or saved flags; a client joining later sees the
// host's open shops.
#include "game/Building/Laboratory.h"
#include "game/Building/WeaponShop.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Network/NetWorkManager.h"
#include "engine/scene/SceneRegistry.h"
#include "tests/game/Network/Scene_Peer_Fixture.h"

#include <algorithm>

namespace ff::game::test {
namespace {

using net::MessageKind;

// Plays one machine of an online game against a scripted peer and checks which word may open a
// shop. A test calls start() with its role and, after that, adds the buildings, which take their
// state from the shared table NPC_Unlock_State_Net as they enter. peer_sends() brings in the other
// side's messages, while sent_ holds those this machine sends out. The shared table and the saved
// flags are checked apart, since a client's shop may be open by the first while the second stays
// false.
class ShopBuildingOnlineTest : public ScenePeerTest {
protected:
    void SetUp() override {
        ScenePeerTest::SetUp();
        game_data().initialize_game_data();
        // Coins are the local player's: a payment needs one.
        scene_->add_child(SceneRegistry::get().instance("Character/Character_Player"));
        run_frames(2);
    }
    template <class T>
    T* add_building() {
        auto* b = dynamic_cast<T*>(T::build());
        scene_->add_child(b);
        run_frames(1);
        return b;
    }
    // The peer's message to `node`; a client's goes out as one to everyone.
    void peer_sends(const Node* node, const char* method, const Array& args) {
        // The peer always has the opposite role: while this machine is the server the peer is a
        // client and sends REMOTE, otherwise it is the host and sends PUPPET.
        const MessageKind kind = network().is_Server ? MessageKind::REMOTE : MessageKind::PUPPET;
        ASSERT_TRUE(peer_->session->send(kind, node->get_path(), method, args));
        // A few frames let the message arrive and be handled before the caller checks anything.
        run_frames(3);
    }
    int sent(const char* method) const {
        return int(std::count_if(sent_.begin(), sent_.end(), [&](const net::Message& m) { return m.method == method; }));
    }
    void run_seconds(double s) { run_frames(int(s * 60)); }
};

TEST_F(ShopBuildingOnlineTest, TheHostsPurchaseOpensTheClientsShopWithoutTouchingItsCoinsOrFlags) {
    start(Role::CLIENT);
    ASSERT_FALSE(HasFatalFailure());
    auto* shop = add_building<WeaponShop>();
    ASSERT_FALSE(shop->is_Unlocked);
    // 120 coins could not pay the price of 500, so the opening can come from the host's message
    // alone, and the coins must still be 120 afterwards.
    game_data().Money = 120;
    peer_sends(shop, "puppet_unlock", Array());
    run_seconds(2);
    EXPECT_TRUE(shop->is_Unlocked);
    EXPECT_TRUE(shop->get_node_as<CanvasItem>("NPC_PigSally")->is_visible());
    EXPECT_EQ(game_data().NPC_Unlock_State_Net.get("PigSally"), Variant(true));
    EXPECT_EQ(game_data().Money, 120);
    EXPECT_FALSE(game_data().PigSally_Unlocked);
    // A client never buys for itself.
    auto* lab = add_building<Laboratory>();
    // With 5000 coins the money is no obstacle; it is the client's role that keeps the laboratory
    // closed.
    game_data().Money = 5000;
    lab->interact(nullptr);
    run_seconds(2);
    EXPECT_FALSE(lab->is_Unlocked);
    EXPECT_EQ(game_data().Money, 5000);
    EXPECT_EQ(sent("puppet_unlock"), 0);
}

TEST_F(ShopBuildingOnlineTest, AClientJoiningLaterSeesTheHostsOpenShops) {
    start(Role::CLIENT);
    ASSERT_FALSE(HasFatalFailure());
    // The table arrives before any building exists. Those added next must read it on entering:
    // Victor's opens, PigSally's does not.
    peer_sends(&game_data(), "puppet_set_NPC_unlock_state",
               Array{Dictionary{{"PigSally", false}, {"Victor", true}, {"Ed", false}}});
    EXPECT_TRUE(add_building<Laboratory>()->is_Unlocked);
    EXPECT_FALSE(add_building<WeaponShop>()->is_Unlocked);
    EXPECT_FALSE(game_data().Victor_Unlocked);
    // A table that is not the three shops' is refused whole.
    for (const Dictionary& bad : {Dictionary{{"PigSally", true}, {"Victor", 1}, {"Ed", true}},
                                  Dictionary{{"PigSally", true}, {"Victor", true}},
                                  Dictionary{{"PigSally", true}, {"Victor", true}, {"Ed", true}, {"Fox", true}}}) {
        // The bad tables have, in turn, the integer 1 in place of a bool, a missing Ed, and an
        // extra Fox. Each says true for PigSally, so a table applied even in part would turn the
        // stored false into true.
        peer_sends(&game_data(), "puppet_set_NPC_unlock_state", Array{bad});
        EXPECT_EQ(game_data().NPC_Unlock_State_Net.get("PigSally"), Variant(false));
    }
}

TEST_F(ShopBuildingOnlineTest, TheHostSharesItsSavedShopsAndTellsItsPurchaseAndAClientsWordOpensNothing) {
    // Set before the session starts, so that the first table shared with the peer already has Ed
    // open.
    game_data().Ed_Unlocked = true;
    start(Role::HOST);
    ASSERT_FALSE(HasFatalFailure());
    run_frames(3);
    auto shared = std::find_if(sent_.begin(), sent_.end(),
                               [](const net::Message& m) { return m.method == "puppet_set_NPC_unlock_state"; });
    ASSERT_NE(shared, sent_.end());
    EXPECT_EQ(shared->args[0], Variant(Dictionary{{"PigSally", false}, {"Victor", false}, {"Ed", true}}));

    auto* shop = add_building<WeaponShop>();
    auto* lab = add_building<Laboratory>();
    // As the peer is a client here, this goes out as REMOTE and must be refused with a log line.
    peer_sends(lab, "puppet_unlock", Array());
    run_seconds(2);
    EXPECT_FALSE(lab->is_Unlocked) << "only the host's word opens a building";
    EXPECT_TRUE(log().contains("Laboratory.\"puppet_unlock\" 只接受主机的调用"));

    game_data().Money = 600;
    shop->interact(nullptr);
    run_seconds(2);
    EXPECT_TRUE(shop->is_Unlocked);
    // 600 - 500 = 100: the host pays, and its own saved flag is set along with the shared table.
    EXPECT_EQ(game_data().Money, 100);
    EXPECT_TRUE(game_data().PigSally_Unlocked);
    EXPECT_EQ(game_data().NPC_Unlock_State_Net.get("PigSally"), Variant(true));
    // One purchase, one message; the client's refused word is not passed on.
    EXPECT_EQ(sent("puppet_unlock"), 1);
}

}  // namespace
}  // namespace ff::game::test
