// The parcel window of a client in an online game, over the in-memory
// transport: its parcels and the emptying of its slots are the host's to do.
#include "game/Character/Character_Player_Control.h"
#include "game/Character/NPC/NPC_WhiteStork.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/Game_Data/Game_Data.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/Backpack/Backpack_Field.h"
#include "game/UI/PlayerUI.h"
#include "game/UI/Shop_UI/WhiteStork_Logistics/WS_Prop_Field.h"
#include "game/UI/Shop_UI/WhiteStork_Logistics/WhiteStork_Logistics_UI.h"
#include "tests/game/Network/Scene_Peer_Fixture.h"

namespace ff::game::test {
namespace {

using net::MessageKind;

class LogisticsOnlineTest : public ScenePeerTest {
protected:
    // The game as `role` with its player beside the stork, the stork's window open.
    WhiteStork_Logistics_UI* open_as(Role role) {
        // The role comes first, since the player's number below depends on it and a client's is
        // known only once it has joined.
        start(role);
        // A fatal assertion inside start() returns only from start(), so it is checked again here.
        // The null result then stops the calling test at its own assertion.
        if (HasFatalFailure()) return nullptr;
        game_data().initialize_game_data();
        player_ = SceneRegistry::get().instance_as<Character_Player_Control>("Character/Character_Player");
        // The host is player 1, while a client takes the number the network gave it. It is set
        // before the player enters the scene.
        player_->Player_Num = role == Role::HOST ? 1 : network().My_Player_Num;
        scene_->add_child(player_);
        stork_ = dynamic_cast<NPC_basic*>(NPC_WhiteStork::build());
        stork_->set_position({200, 0});
        scene_->add_child(stork_);
        run_frames(2);
        // The slots are counted from 0 but the backpack's fields from 1, so slots 1 and 4 land in
        // fields 2 and 5. They are filled before the window opens, which shows the backpack's
        // content.
        for (auto [n, index, hp] : {std::tuple{1, "S3", 1}, {4, "R1", 2}}) pack()->field(n + 1)->set_prop(index, index, hp);
        player_->state = Character_Player_Basic::CONVERSATION;
        player_->Conversation_Body = stork_->get_instance_id();
        player_->Dialogue_System->enter_dialogue(stork_);
        player_->UI->show_shop_UI(stork_->Shop_UI_Path);
        // Waits out the window's start time at 60 frames a second, with four frames to spare, so
        // that its fields are filled before a test uses them.
        run_frames(int(WhiteStork_Logistics_UI::START_SECONDS * 60) + 4);
        return object_cast<WhiteStork_Logistics_UI>(player_->UI->Current_Shop);
    }
    BackpackUI* pack() const { return object_cast<BackpackUI>(player_->Backpack); }
    std::vector<net::Message> sent(const char* method) const {
        std::vector<net::Message> out;
        // Keeps the order of sending, which the tests rely on to tell the first parcel from the
        // second.
        for (const net::Message& m : sent_)
            if (m.method == method) out.push_back(m);
        return out;
    }
    Character_Player_Control* player_ = nullptr;
    NPC_basic* stork_ = nullptr;
};

TEST_F(LogisticsOnlineTest, AClientsParcelsAndEmptiedSlotsAreAskedOfTheHost) {
    WhiteStork_Logistics_UI* window = open_as(Role::CLIENT);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(player_->is_Client_Character);
    const int money = game_data().Money;
    // Slot 4 is moved before slot 1 on purpose: the parcels must be numbered in the order they
    // were chosen, not in backpack order.
    window->transfer(window->Backpack_Field_List[4]);
    window->transfer(window->Backpack_Field_List[1]);
    // Read before confirming, since that closes the window. It is the charge for one parcel, so
    // two parcels cost twice as much.
    const int freight = window->Freight;
    sent_.clear();
    window->confirm();
    run_frames(3);
    const int me = network().My_Player_Num;
    const std::vector<net::Message> parcels = sent("master_set_delivery_prop");
    ASSERT_EQ(parcels.size(), 2u);
    const Dictionary first{{"Prop_Index", "R1"}, {"Prop_HP", 2}, {"Delivery_Num", 1}};
    const Dictionary second{{"Prop_Index", "S3"}, {"Prop_HP", 1}, {"Delivery_Num", 2}};
    EXPECT_EQ(parcels[0].kind, MessageKind::MASTER);
    // The request carries the client's player number beside the parcel.
    EXPECT_EQ(parcels[0].args, (Array{first, me}));
    EXPECT_EQ(parcels[1].args, (Array{second, me}));
    const std::vector<net::Message> removals = sent("master_remove_prop");
    ASSERT_EQ(removals.size(), 2u);
    // The removal names the slot counted from 0, so the 4 here is the same place as field 5 in the
    // backpack.
    EXPECT_EQ(removals[0].args, (Array{me, 4}));
    EXPECT_EQ(removals[1].args, (Array{me, 1}));
    // Kept by the host only; the slots empty with the host's next sync.
    EXPECT_TRUE(game_data().Delivery_Prop_List.empty());
    EXPECT_TRUE(pack()->field(5)->Status);
    // The client pays at once from its own money and its window closes, without waiting for an
    // answer from the host.
    EXPECT_EQ(game_data().Money, money - 2 * freight);
    EXPECT_EQ(object_cast<Node>(player_->UI->Current_Shop), nullptr);
}

TEST_F(LogisticsOnlineTest, TheHostKeepsItsOwnParcelsAndEmptiesItsOwnSlots) {
    WhiteStork_Logistics_UI* window = open_as(Role::HOST);
    ASSERT_NE(window, nullptr);
    window->transfer(window->Backpack_Field_List[4]);
    sent_.clear();
    window->confirm();
    run_frames(3);
    // The host acts on its own data directly, so neither request may appear among its messages.
    EXPECT_TRUE(sent("master_set_delivery_prop").empty());
    EXPECT_TRUE(sent("master_remove_prop").empty());
    EXPECT_EQ(game_data().Delivery_Prop_List,
              (Array{Dictionary{{"Prop_Index", "R1"}, {"Prop_HP", 2}, {"Delivery_Num", 1}}}));
    // Field 5 was slot 4, the parcel sent, and is empty without any sync. Field 2 was never moved
    // to the shipping side and must keep its prop.
    EXPECT_FALSE(pack()->field(5)->Status);
    EXPECT_TRUE(pack()->field(2)->Status);
}

}  // namespace
}  // namespace ff::game::test
