// The hotel online over the in-memory transport, the game as the host of
// four players or as a client: one room list per hotel whoever rents, each
// machine announcing only its own room, the checkpoint waiting for every
// player, the black marketer placed once at the host's word, and the
// elevator and bar messages refused from a machine that does not own them.
#include "engine/core/Rng.h"
#include "game/Building/Elevator01.h"
#include "game/Building/Hotel.h"
#include "game/Building/Hotel_Bar.h"
#include "game/Building/Hotel_Room_Door01.h"
#include "game/Character/Character_Player_Control.h"
#include "game/UI/Hotel_UI/Elevator_UI.h"
#include "tests/game/Network/NetGameFixture.h"

namespace ff::game::test {

// A peer's copy of the hotel: the room lists that reach it.
class Hotel_Recorder : public Node {
    FF_CLASS(Hotel_Recorder, Node)
public:
    static void bind(ClassInfo& c) {
        // Registered under the same name the hotel uses, as a method that may be called from
        // another machine, so a list sent to the hotel's path is taken here.
        c.method("order_room_network", &Hotel_Recorder::order_room_network, CALL_REMOTE);
    }
    // One entry per message in order of arrival, so its size tells how often a list was sent to
    // this peer.
    std::vector<Array> lists;
    void order_room_network(const Array& list) { lists.push_back(list); }
};
FF_IMPLEMENT_CLASS(Hotel_Recorder)

namespace {

using net::MessageKind;
using P = Character_Player_Basic;

// Each test first picks its role, with host_four() or with start_as_client() and then lay_hotel().
// lay_hotel() must come after the start, because it walks the connected peers to give each a
// recorder.
class HotelOnlineTest : public NetGameFixture {
protected:
    void SetUp() override {
        NetGameFixture::SetUp();
        global().Start_Game();
        // The player has to exist before lay_hotel(), which connects to his notification signal.
        ASSERT_TRUE(run_until([&] { return global().get_player() != nullptr; }, 10));
    }
    void host_four() {
        // Three peers and the host make the four players, and peers[0] is then player 2, peers[1]
        // player 3.
        start_as_host(3);
        // A fatal assertion inside a helper leaves only that helper, so the failure is asked for
        // here and once more in each test.
        ASSERT_FALSE(HasFatalFailure());
        lay_hotel();
        Dictionary& players = network().Network_Player_List;
        // The list is laid anew with number as key and instance id as value: the real player under
        // 1, a made character under each of 2 to 4. character() turns an id back into the object.
        players.clear();
        players.set(1, global().get_player()->get_instance_id());
        for (int n = 2; n <= 4; ++n) players.set(n, add_character(n)->get_instance_id());
        run_frames(1);
    }
    void lay_hotel() {
        hotel_ = lay_in_scene<Hotel>("Building/Hotel");
        ASSERT_NE(hotel_, nullptr);
        // The recorder takes the hotel's own name in the peer's scene. Messages are addressed by
        // node path, so under another name it would receive nothing.
        for (NetPeer& p : peers)
            recorders_.push_back(p.m->scene->add_new<Hotel_Recorder>(hotel_->get_name()));
        // Only the room number notice is kept, and of it the extra text, so announced_ reads as
        // the room numbers this machine showed its own player.
        global().get_player()->signal_UI_display_notification.connect(
            [this](const String& key, const String& extra, const String&) {
                if (key == "K_Your_Room_Number") announced_.push_back(extra);
            });
    }
    Character_Player_Basic* add_character(int n) {
        auto* c = SceneRegistry::get().instance_as<Character_Player_Control>("Character/Character_Player");
        // The network flag and the number are set before add_child(), so they already hold when
        // the character enters the scene.
        c->is_Network_Player = true;
        c->Player_Num = n;
        c->set_name(cat("Network_Player_", n));
        // Each character stands apart from the others and away from the hotel: player 2 at x
        // -9200, player 4 at x -9400.
        c->set_position({-9000.0 - 100 * n, -9000});
        global().get_current_scene()->add_child(c);
        return c;
    }
    Character_Player_Basic* character(int n) {
        return object_cast<Character_Player_Basic>(network().Network_Player_List.get(n).as_object_id());
    }
    Hotel_Room_Door01* door_of(int player) {
        // The doors are searched by the player they were given to, not by room number. Null means
        // that no door belongs to that number, which one test expects for a player who left.
        for (Hotel_Room_Door01* d : hotel_->Room_Array)
            if (d->Player_Num == player) return d;
        return nullptr;
    }
    // Peer `index` (0 for the first) calls `method` on `node` of the game's scene.
    void peer_sends(size_t index, MessageKind kind, const Node* node, const char* method, const Array& args) {
        // The message goes through the peer's session like a real one, so the game sees that peer
        // as its sender. The frames afterwards give it time to arrive and be handled.
        ASSERT_TRUE(peers.at(index).session().send(kind, node->get_path(), method, args));
        run_frames(3);
    }
    // The place in the list stands for the player and the value for the room: {5, 4, 3, 2} gives
    // the first player room 5.
    static Array rooms(std::initializer_list<int64_t> r) {
        Array a;
        for (int64_t n : r) a.push_back(n);
        return a;
    }

    Hotel* hotel_ = nullptr;
    std::vector<Hotel_Recorder*> recorders_;
    std::vector<String> announced_;
};

TEST_F(HotelOnlineTest, FourPlayersGetFourRoomsAndTheCheckpointWaitsForEveryoneStillThere) {
    host_four();
    ASSERT_FALSE(HasFatalFailure());
    // The seed makes the draw repeatable. The checks below still compare with Room_List and not
    // with fixed rooms.
    Rng::global().seed(4);
    hotel_->order_room();
    run_frames(3);
    ASSERT_TRUE(Hotel::room_list_fits(hotel_->Room_List, 4));
    for (int n = 1; n <= 4; ++n) {
        ASSERT_NE(door_of(n), nullptr) << n;
        // With all four present, player n is at index n - 1, so player 4 takes the last entry.
        EXPECT_EQ(door_of(n)->Room_Number, hotel_->Room_List[n - 1].as_int());
    }
    EXPECT_EQ(announced_, std::vector<String>{cat(hotel_->Room_List[0].as_int())})
        << "only the host's own room";
    for (Hotel_Recorder* r : recorders_) {
        ASSERT_EQ(r->lists.size(), 1u);
        EXPECT_EQ(Variant(r->lists[0]), Variant(hotel_->Room_List));
    }

    // Someone else's door refuses; the own door takes each in.
    door_of(2)->interact(character(3));
    // A refused player keeps his normal state, while one who is let in is disabled, as player 2 is
    // below.
    EXPECT_EQ(character(3)->state, P::NORMAL);
    // Player 4 is left out on purpose: three of four are ready, so the hotel must not be saved
    // yet.
    for (int n = 1; n <= 3; ++n) door_of(n)->interact(character(n));
    EXPECT_EQ(character(2)->state, P::DISABLE);
    EXPECT_EQ(hotel_->Network_Ready_Player_List.size(), 3u);
    EXPECT_FALSE(global().has_Hotel_Saved) << "player 4 is still outside";
    // Nobody touches a door after this. The departure alone has to complete the set, as the three
    // ready players are now all who remain.
    network().get_session()->disconnect_player(4);
    ASSERT_TRUE(run_until([&] { return global().has_Hotel_Saved; }, 300));
    EXPECT_TRUE(log().contains("进入下一张地图"));
}

// Player 2 left before the rent: the players' numbers are 1, 3 and 4, and
// each of them still gets a door of its own.
TEST_F(HotelOnlineTest, AfterAPlayerLeftTheRemainingNumbersEachGetTheirRoom) {
    host_four();
    ASSERT_FALSE(HasFatalFailure());
    network().get_session()->disconnect_player(2);
    // The rent waits until the number is gone from the list, since the rooms are to be drawn for
    // three players and not four.
    ASSERT_TRUE(run_until([&] { return !network().Network_Player_List.has(2); }, 300));
    hotel_->order_room();
    run_frames(3);
    ASSERT_TRUE(Hotel::room_list_fits(hotel_->Room_List, 3));
    EXPECT_EQ(door_of(2), nullptr);
    // Number and list index part ways here: three rooms have indexes 0 to 2, so taking number
    // minus one would send player 4 to index 3, past the end.
    for (int n : {1, 3, 4}) {
        ASSERT_NE(door_of(n), nullptr) << n;
        door_of(n)->interact(character(n));
    }
    EXPECT_TRUE(run_until([&] { return global().has_Hotel_Saved; }, 300));
}

TEST_F(HotelOnlineTest, TheHostKeepsTheFirstValidListAndSendsItToEveryoneAgain) {
    host_four();
    ASSERT_FALSE(HasFatalFailure());
    // A list that is not one distinct room 1 to 5 per player rents nothing.
    for (const Array& bad :
         {rooms({1, 1, 2, 3}), rooms({1, 2, 3}), rooms({0, 1, 2, 3}), rooms({2, 3, 4, 6})}) {
        // The cases are a room given twice, one room too few, a room below the range and a room
        // above it. The list is wrapped once more because the outer array holds the call's
        // arguments.
        peer_sends(0, MessageKind::MASTER, hotel_, "order_room_network", Array{bad});
        EXPECT_FALSE(hotel_->has_Ordered_Room);
    }
    const Array first = rooms({5, 4, 3, 2});
    // The sender is player 3, so a client's list is accepted by the host for the whole party.
    peer_sends(1, MessageKind::MASTER, hotel_, "order_room_network", Array{first});
    EXPECT_TRUE(hotel_->has_Ordered_Room);
    // The host is the first player and takes the first entry, room 5.
    EXPECT_EQ(door_of(1)->Room_Number, 5);
    EXPECT_EQ(announced_, std::vector<String>{"5"});
    // The second renter, at the same time, is told the first list.
    peer_sends(0, MessageKind::MASTER, hotel_, "order_room_network", Array{rooms({1, 2, 3, 4})});
    EXPECT_EQ(door_of(1)->Room_Number, 5);
    for (Hotel_Recorder* r : recorders_) {
        // One list came when the first was accepted and one as the answer to the second renter.
        // The count also proves that the four bad lists were not passed on.
        ASSERT_EQ(r->lists.size(), 2u);
        for (const Array& l : r->lists) EXPECT_EQ(Variant(l), Variant(first));
    }
    hotel_->order_room();
    EXPECT_EQ(door_of(1)->Room_Number, 5) << "one rent per hotel";
}

TEST_F(HotelOnlineTest, AClientTakesTheHostsListOverItsOwnAndTheMarketerOnce) {
    start_as_client();
    ASSERT_FALSE(HasFatalFailure());
    lay_hotel();
    // The game itself is player 2 here, so the numbers shift: peers[0] is the host, player 1, and
    // peers[1] is the other client, player 3.
    ASSERT_EQ(network().My_Player_Num, 2);
    Dictionary& players = network().Network_Player_List;
    players.clear();
    players.set(1, add_character(1)->get_instance_id());
    players.set(2, global().get_player()->get_instance_id());
    players.set(3, add_character(3)->get_instance_id());
    Rng::global().seed(11);
    // The client draws a list of its own and offers it; the host's list sent below must replace
    // it.
    hotel_->order_room();
    run_frames(3);
    EXPECT_TRUE(recorders_[1]->lists.empty()) << "a client's list goes to the host only";
    const Array host_list = rooms({3, 1, 5});
    // Another client cannot speak for the host.
    peer_sends(1, MessageKind::REMOTE, hotel_, "order_room_network", Array{rooms({2, 4, 1})});
    peer_sends(0, MessageKind::PUPPET, hotel_, "order_room_network", Array{host_list});
    EXPECT_EQ(Variant(hotel_->Room_List), Variant(host_list));
    // Player 2 reads index 1 of {3, 1, 5}, which is room 1.
    EXPECT_EQ(door_of(2)->Room_Number, 1);
    EXPECT_EQ(announced_.back(), "1");

    // A client's own timer places nobody; the host's word does, once.
    const String at = cat(Hotel::BLACK_MARKETER_PLACE, "/NPC_Black_Marketer");
    hotel_->_on_Black_Marketer_Timer_timeout();
    run_frames(1);
    EXPECT_EQ(hotel_->get_node_or_null(at), nullptr);
    // The same word is sent twice, and the second must change nothing.
    peer_sends(0, MessageKind::PUPPET, hotel_, "generate_black_marketer", Array());
    peer_sends(0, MessageKind::PUPPET, hotel_, "generate_black_marketer", Array());
    EXPECT_NE(hotel_->get_node_or_null(at), nullptr);
    // The children of the place are counted, because a second marketer could stand there under
    // another name and a lookup by path would miss him.
    EXPECT_EQ(hotel_->get_node(Hotel::BLACK_MARKETER_PLACE)->get_child_count(), 1);
}

TEST_F(HotelOnlineTest, ElevatorAndBarMessagesComeOnlyFromTheRidersAndSittersOwnMachine) {
    host_four();
    ASSERT_FALSE(HasFatalFailure());
    Elevator01* lift = hotel_->Elevator_Array.at(0);
    lift->interact(character(3));
    ASSERT_TRUE(lift->is_Busy);
    EXPECT_FALSE(lift->menu()->is_visible()) << "another machine's rider sees its own menu";
    // The two refused messages come before the good one, as a ride already under way would hide
    // whether they were taken.
    peer_sends(0, MessageKind::REMOTE, lift, "set_target_floor_real", Array{3});
    EXPECT_FALSE(lift->is_riding()) << "player 2 does not ride this one";
    // Sender and floor are checked apart: this one comes from the right rider, player 3, but with
    // a floor that does not exist.
    peer_sends(1, MessageKind::REMOTE, lift, "set_target_floor_real", Array{4});
    EXPECT_FALSE(lift->is_riding()) << "no elevator on floor 4";
    peer_sends(1, MessageKind::REMOTE, lift, "set_target_floor_real", Array{3});
    EXPECT_TRUE(lift->is_riding());

    Hotel_Bar* bar = hotel_->Bar;
    for (int n = 2; n <= 4; ++n) bar->interact(character(n));
    // The list maps a player's number to his drink: 2 to 1, 3 to 2 and 4 to 3. The host's player
    // is not seated, so the three drinks suffice.
    for (int n = 2; n <= 4; ++n) EXPECT_EQ(bar->Network_Character_List.get(n), Variant(n - 1)) << n;
    for (int f = 1; f <= 3; ++f)
        EXPECT_TRUE(bar->get_node_as<Node2D>(cat("Network_Player_Drink_", f))->is_visible());
    // The argument names the player who leaves, and it must agree with the machine that sends it.
    // Player 3's drink is number 2.
    peer_sends(0, MessageKind::REMOTE, bar, "leave_bar_network", Array{3});
    EXPECT_TRUE(bar->get_node_as<Node2D>("Network_Player_Drink_2")->is_visible())
        << "player 2 spoke for player 3";
    EXPECT_TRUE(log().contains("的离开酒吧消息不是他自己的"));
    peer_sends(1, MessageKind::REMOTE, bar, "leave_bar_network", Array{3});
    EXPECT_FALSE(bar->get_node_as<Node2D>("Network_Player_Drink_2")->is_visible());
    EXPECT_FALSE(bar->Network_Character_List.has(3));
    // Only the leaver's drink goes; the neighbours keep their numbers and are not moved up.
    EXPECT_TRUE(bar->get_node_as<Node2D>("Network_Player_Drink_1")->is_visible());
    EXPECT_TRUE(bar->get_node_as<Node2D>("Network_Player_Drink_3")->is_visible());
}

// Leaving a menu is not sent; the rider's mirrored state change frees our copy.
TEST_F(HotelOnlineTest, AnotherMachinesRiderLeavingTheMenuFreesTheElevatorHere) {
    host_four();
    ASSERT_FALSE(HasFatalFailure());
    Elevator01* lift = hotel_->Elevator_Array.at(0);
    lift->interact(character(3));
    ASSERT_TRUE(lift->is_Busy);
    character(2)->change_state(Character_Player_Basic::NORMAL);
    EXPECT_TRUE(lift->is_Busy) << "another player's state says nothing of this rider";
    // No message is sent by this test: the rider's return to the normal state is what frees the
    // elevator.
    character(3)->change_state(Character_Player_Basic::NORMAL);
    EXPECT_FALSE(lift->is_Busy);
    lift->interact(character(2));
    EXPECT_TRUE(lift->is_Busy) << "the next player may open it";
    // peers[0] is player 2, who was refused while player 3 held an elevator in the test above and
    // is accepted now that he is the rider.
    peer_sends(0, MessageKind::REMOTE, lift, "set_target_floor_real", Array{2});
    EXPECT_TRUE(lift->is_riding());
    // If the elevator still followed its earlier rider, this change would break off player 2's
    // ride.
    character(3)->change_state(Character_Player_Basic::NORMAL);
    EXPECT_TRUE(lift->is_riding()) << "the former rider leaves the new ride alone";
}

}  // namespace
}  // namespace ff::game::test
