// The house of a client in an online game, over the in-memory transport: the
// locker's moves are asked of the host, whose backpack is the real one, and
// the house is freed only by its user's machine.
#include "game/Building/House.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/Backpack/Backpack_Field.h"
#include "game/UI/PlayerUI.h"
#include "game/UI/Shop_UI/House_UI/House_UI.h"
#include "game/UI/Shop_UI/WhiteStork_Logistics/WS_Prop_Field.h"
#include "tests/game/Building/Building_Online_Fixture.h"

namespace ff::game::test {
namespace {

using net::MessageKind;

// The role is chosen by each test through start(), after the house is already laid. open() comes
// after that, since it needs this machine's number.
class HouseOnlineTest : public BuildingOnlineTest {
protected:
    void SetUp() override {
        BuildingOnlineTest::SetUp();
        house_ = place<House>();
    }
    House_UI* open() {
        // The player takes the number this machine has in the session, the same number its
        // requests to the host carry.
        player_->Player_Num = network().My_Player_Num;
        house_->interact(player_);
        run_frames(1);
        return object_cast<House_UI>(player_->UI->Current_Shop);
    }
    House* house_ = nullptr;
};

TEST_F(HouseOnlineTest, AClientsLockerMovesAreAskedOfTheHost) {
    start(Role::CLIENT);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(player_->is_Client_Character);
    // field() counts from 1, so field 4 is the cell that the house screen lists at index 3.
    object_cast<BackpackUI>(player_->Backpack)->field(4)->set_prop("R3", "R3", 3);
    // The locker is filled before the screen opens, so that its first cell shows S1.
    game_data().Locker_Prop_List = Array{Dictionary{{"Prop_Index", "S1"}, {"Prop_HP", 2}}};
    House_UI* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->open_locker_UI();
    // Messages from opening the screen are dropped, so that only the two moves are counted.
    sent_.clear();
    const int me = network().My_Player_Num;
    screen->transfer(screen->Locker_Field_List[0]);
    const auto picks = sent_named("master_pick_prop");
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0]->kind, MessageKind::MASTER);
    // The request names the player, the prop and its HP, all the host needs to put it in the real
    // backpack.
    EXPECT_EQ(picks[0]->args, (Array{me, "S1", 2}));
    // The locker belongs to this machine and changes at once, while the backpack waits for the
    // host.
    EXPECT_TRUE(game_data().Locker_Prop_List.empty());
    screen->transfer(screen->Backpack_Field_List[3]);
    const auto removals = sent_named("master_remove_prop");
    ASSERT_EQ(removals.size(), 1u);
    // The slot is sent counted from 0, so field 4 goes out as 3.
    EXPECT_EQ(removals[0]->args, (Array{me, 3}));
    EXPECT_EQ(game_data().Locker_Prop_List, (Array{Dictionary{{"Prop_Index", "R3"}, {"Prop_HP", 3}}}));
    // The slot empties with the host's sync; until then its cell cannot go in twice.
    EXPECT_FALSE(screen->Backpack_Field_List[3]->is_full());
}

TEST_F(HouseOnlineTest, OnlyTheUsersMachineFreesTheHouse) {
    start(Role::HOST);
    ASSERT_FALSE(HasFatalFailure());
    run_frames(5);
    Character_Player_Basic* other = other_player();
    ASSERT_NE(other, nullptr);
    ASSERT_NE(open(), nullptr);
    // The peer tries to free the house while the host's own player is using it.
    ASSERT_TRUE(peer_->session->send(MessageKind::REMOTE, house_->get_path(), "real_quit", Array()));
    run_frames(3);
    EXPECT_FALSE(house_->is_Available);
    EXPECT_TRUE(log().contains("拒绝来自 玩家2 的 real_quit"));
    sent_.clear();
    object_cast<House_UI>(player_->UI->Current_Shop)->quit();
    run_frames(1);
    EXPECT_TRUE(house_->is_Available);
    // The user's own leaving frees the house here and is told to the others exactly once.
    ASSERT_EQ(sent_named("real_quit").size(), 1u);
    house_->interact(other);
    EXPECT_FALSE(house_->is_Available);
    // The same message as before is now accepted, because its sender is the one inside.
    ASSERT_TRUE(peer_->session->send(MessageKind::REMOTE, house_->get_path(), "real_quit", Array()));
    run_frames(3);
    EXPECT_TRUE(house_->is_Available);
    // Freeing the house also gives its user back his normal state on this machine.
    EXPECT_EQ(other->state, Character_Player_Basic::NORMAL);
}

}  // namespace
}  // namespace ff::game::test
