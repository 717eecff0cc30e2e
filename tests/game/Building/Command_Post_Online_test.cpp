// The command post online: a client's menu shows the host's chosen mission
// in the view-mode board; on the host only the machine of the player using
// the building may free it with real_quit.
#include "game/Building/Command_Post.h"
#include "game/Character/Character_Player_Control.h"
#include "game/GameData/Mission_Data.h"
#include "game/Game_Data/Game_Data.h"
#include "game/UI/Command_Post_UI/Command_Post_Option.h"
#include "game/UI/Game_UI/Mission_Selection_UI/Mission_Selection_UI.h"
#include "game/UI/PlayerUI.h"
#include "tests/game/Network/NetGameFixture.h"

namespace ff::game::test {
namespace {

using net::MessageKind;

// The fixture starts the game offline and waits for a player, and each test then joins it to a
// session as client or host with fake peers on the other end. The tests send what a real peer
// would send, run a few frames so that the messages are handled, and read the result from the
// building, its menu and the player.
class CommandPostNet : public NetGameFixture {
protected:
    void SetUp() override {
        NetGameFixture::SetUp();
        global().Start_Game();
        // Start_Game does not promise a player at once, so the setup waits for one; the tests use
        // get_player() without checking it again.
        ASSERT_TRUE(run_until([&] { return global().get_player() != nullptr; }, 10));
        run_frames(2);
    }
    // Looks the building up anew on each call and gives null when there is no scene, no such node
    // or a node of another class, so tests assert it before use.
    Command_Post* post() {
        Node* scene = global().get_current_scene();
        return scene ? dynamic_cast<Command_Post*>(scene->get_node_or_null("Building/Command_Post")) : nullptr;
    }
};

TEST_F(CommandPostNet, AClientsMenuShowsTheHostsMissionInTheViewBoard) {
    start_as_client();
    Dictionary record = game_data().Mission_Data->get_template("Jungle").as_dictionary();
    record.set("Threat_Level", 3);
    record.set("Total_Map_Length", 1);
    // When the game is the client, peers[0] speaks for the host, and PUPPET is the kind of message
    // the host sends.
    ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, global().get_path(), "set_intelligence", Array{record}));
    run_frames(4);
    ASSERT_EQ(global().Current_Intelligence.get("Threat_Level"), Variant(int64_t(3)));

    Character_Player_Control* player = global().get_player();
    ASSERT_NE(post(), nullptr);
    post()->interact(player);
    run_frames(1);
    auto* menu = object_cast<Command_Post_Option>(player->UI->Current_Shop);
    ASSERT_NE(menu, nullptr);
    Mission_Selection_UI* board = menu->board();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->View_Mode);
    EXPECT_TRUE(board->is_visible());
    EXPECT_FALSE(menu->get_node_as<Control>("Body")->is_visible());
    // Comparing the two records as text covers every field they hold, not only the threat level
    // checked above.
    EXPECT_EQ(Variant(board->Current_Intelligence).as_string(), Variant(global().Current_Intelligence).as_string());
}

TEST_F(CommandPostNet, OnlyTheUsersMachineFreesTheBuilding) {
    start_as_host();
    ASSERT_NE(post(), nullptr);
    auto* copy = static_cast<Character_Player_Basic*>(SceneRegistry::get().instance("Character/Network_Character_Player"));
    ASSERT_NE(copy, nullptr);
    // Player 2 is the player of peers[0], and peers[1] is player 3: peer index plus two.
    copy->Player_Num = 2;
    // The copy stays far from the building, as the test hands it to interact directly.
    copy->set_position({-4000, -4000});
    global().get_current_scene()->add_child(copy);
    run_frames(2);
    const auto from_peer = [&](size_t peer) {
        ASSERT_TRUE(peers[peer].session().send(MessageKind::REMOTE, post()->get_path(), "real_quit", Array()));
        run_frames(3);
    };

    post()->interact(copy);
    EXPECT_FALSE(post()->is_Available);
    from_peer(1);
    EXPECT_FALSE(post()->is_Available) << "player 3 cannot free player 2's post";
    from_peer(0);
    EXPECT_TRUE(post()->is_Available);
    EXPECT_EQ(copy->state, Character_Player_Basic::NORMAL);

    Character_Player_Control* own = global().get_player();
    post()->interact(own);
    ASSERT_FALSE(post()->is_Available);
    // The refusal of player 3 above may have logged the same line, so only the increase from here
    // on is compared.
    const int refused = log().count("的 real_quit：指挥部不是他在使用");
    from_peer(0);
    EXPECT_FALSE(post()->is_Available) << "the host's player keeps it";
    EXPECT_EQ(own->state, Character_Player_Basic::DISABLE);
    EXPECT_EQ(log().count("的 real_quit：指挥部不是他在使用"), refused + 1);
}

}  // namespace
}  // namespace ff::game::test
