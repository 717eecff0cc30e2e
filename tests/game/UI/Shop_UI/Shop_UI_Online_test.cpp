// Shop goods in an online game, over the in-memory transport: the goods a
// client buys or the sample of its unlock are made by the host, which makes
// its own purchases for everyone; money and unlocks stay with the buyer.
#include "game/Character/Character_Player_Control.h"
#include "game/Character/NPC/NPC_PigSally.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/PlayerUI.h"
#include "game/UI/Shop_UI/Shop_Goods_Button.h"
#include "game/UI/Shop_UI/Shop_UI_Basic.h"
#include "tests/game/Network/Scene_Peer_Fixture.h"

#include <algorithm>

namespace ff::game::test {
namespace {

using net::MessageKind;

// Builds the player and the shopkeeper in a bare scene and leaves the network role open, so each
// test calls start() first and opens the window after it.
class ShopOnlineTest : public ScenePeerTest {
protected:
    void SetUp() override {
        ScenePeerTest::SetUp();
        game_data().initialize_game_data();
        player_ = SceneRegistry::get().instance_as<Character_Player_Control>("Character/Character_Player");
        scene_->add_child(player_);
        keeper_ = dynamic_cast<NPC_basic*>(NPC_PigSally::build());
        keeper_->set_position({200, 0});
        scene_->add_child(keeper_);
        run_frames(2);
    }
    Shop_UI_Basic* open() {
        player_->state = Character_Player_Basic::CONVERSATION;
        player_->Conversation_Body = keeper_->get_instance_id();
        player_->Dialogue_System->enter_dialogue(keeper_);
        // Shows the window directly instead of pressing through the greeting. The talk is still
        // entered first, with the player's state and Conversation_Body set, so the window opens
        // from within a conversation.
        player_->UI->show_shop_UI(keeper_->Shop_UI_Path);
        run_frames(1);
        return object_cast<Shop_UI_Basic>(player_->UI->Current_Shop);
    }
    Shop_Goods_Button* card(Shop_UI_Basic* shop, const char* name) {
        // Searches every category, not just the open tab. An unknown name gives null without a
        // test failure of its own, so callers have to name an existing card.
        for (const auto& category : shop->Goods_Categories)
            for (Shop_Goods_Button* c : category.cards)
                if (c->Prop_Name == name) return c;
        return nullptr;
    }
    // The goods messages the game sent, as (kind, method, prop index).
    std::vector<std::tuple<MessageKind, String, String>> goods_sent() const {
        std::vector<std::tuple<MessageKind, String, String>> out;
        // The two messages carry the prop index in different places: first in a client's request,
        // second in the host's spawn, which has a number in front of it.
        for (const net::Message& m : sent_)
            if (m.method == "master_instance_node") out.push_back({m.kind, m.method, m.args[0].as_string()});
            else if (m.method == "instance_node") out.push_back({m.kind, m.method, m.args[1].as_string()});
        return out;
    }
    Character_Player_Control* player_ = nullptr;
    NPC_basic* keeper_ = nullptr;
};

TEST_F(ShopOnlineTest, AClientsPurchaseAndSampleAreMadeByTheHost) {
    start(Role::CLIENT);
    ASSERT_FALSE(HasFatalFailure());
    // Exactly SMG's unlock cost, so the unlock leaves 0.
    game_data().Alloy = 3;
    Shop_UI_Basic* shop = open();
    ASSERT_NE(shop, nullptr);
    // Counted after the window has opened, so that later growth can only come from goods.
    const int64_t children = scene_->get_child_count();
    const int money = game_data().Money;
    // Drops what joining and opening have sent, leaving only the traffic of the purchases.
    sent_.clear();
    Shop_Goods_Button* pistol = card(shop, "Pistol");
    pistol->hover();
    pistol->joypad_pressed();
    card(shop, "SMG")->joypad_pressed();
    run_frames(3);
    using Sent = std::tuple<MessageKind, String, String>;
    EXPECT_EQ(goods_sent(), (std::vector<Sent>{{MessageKind::MASTER, "master_instance_node", "W0"},
                                               {MessageKind::MASTER, "master_instance_node", "W1"}}));
    EXPECT_EQ(scene_->get_child_count(), children) << "nothing made on the client itself";
    // Two items are requested but only the pistol is paid for. SMG's press is its unlock, so it
    // takes the 3 alloy and its item is the free sample.
    EXPECT_EQ(game_data().Money, money - 100);
    EXPECT_EQ(game_data().Alloy, 0);
    EXPECT_TRUE(game_data().Weapon_Shop_Unlock_Weapon_Array.has("W1"));
    // The host's spawn reaches the client.
    ASSERT_TRUE(peer_->session->send(MessageKind::PUPPET, network().get_path(), "instance_node",
                                     Array{int64_t(7), "W0", shop->Goods_Generate_Postion}));
    run_frames(3);
    // One child more although two items were requested: the client makes an item for the spawn
    // message it receives, not for its own request.
    EXPECT_EQ(scene_->get_child_count(), children + 1);
}

TEST_F(ShopOnlineTest, TheHostsPurchaseIsMadeHereAndForEveryone) {
    start(Role::HOST);
    ASSERT_FALSE(HasFatalFailure());
    Shop_UI_Basic* shop = open();
    ASSERT_NE(shop, nullptr);
    const int64_t children = scene_->get_child_count();
    sent_.clear();
    Shop_Goods_Button* pistol = card(shop, "Pistol");
    pistol->hover();
    pistol->joypad_pressed();
    run_frames(3);
    // Exactly one more, so the host does not make the item a second time on account of the message
    // it sends to the others.
    EXPECT_EQ(scene_->get_child_count(), children + 1);
    using Sent = std::tuple<MessageKind, String, String>;
    // The host needs no request to itself, so the spawn for the others is the only goods message.
    EXPECT_EQ(goods_sent(), (std::vector<Sent>{{MessageKind::PUPPET, "instance_node", "W0"}}));
}

}  // namespace
}  // namespace ff::game::test
