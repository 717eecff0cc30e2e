// The hotel's elevators with the real player: the floor menu, a ride down
// through the floors, leaving the menu, a rider dying on the way, and two
// rides at once.
#include "game/Building/Elevator01.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Hotel_UI/Elevator_UI.h"
#include "tests/game/Building/Hotel/Hotel_Fixture.h"

namespace ff::game::test {
namespace {

namespace L = Collision_Layers;
using P = Character_Player_Basic;

// Boards riders on the hotel's three elevators and follows them by their position, collision bits
// and the elevators' two flags: is_Busy for one in use, is_Working for all of them while any ride
// runs.
class ElevatorTest : public HotelTest {
protected:
    // Floors count from 1 and the array from 0, so floor 3 is index 2; at() throws on a floor the
    // hotel lacks.
    Elevator01* elevator(int floor) { return hotel_->Elevator_Array.at(size_t(floor - 1)); }
    // Puts the rider 2 px above the elevator's position with no speed left over, and gives the
    // physics two frames before he interacts.
    void board(Character_Player_Basic* rider, int floor) {
        rider->set_global_position(elevator(floor)->get_global_position() + Vector2{0, -2});
        rider->Velocity = Vector2();
        run_frames(2);
        elevator(floor)->interact(rider);
    }
    // True while the body can move through the building: it is off the player layer and collides
    // with neither ground nor platforms.
    static bool passing(const Character_Player_Basic* p) {
        return !p->get_collision_layer_bit(L::PLAYER) && !p->get_collision_mask_bit(L::GROUND) &&
               !p->get_collision_mask_bit(L::PLATFORM);
    }
    // A second body marked as a network player before it enters the scene. That decides the layer
    // it must get back after a ride: NETWORK_PLAYER, not PLAYER.
    Character_Player_Basic* other_player() {
        auto* other = SceneRegistry::get().instance_as<Character_Player_Basic>("Character/Character_Player");
        other->is_Network_Player = true;
        other->Player_Num = 2;
        global().get_current_scene()->add_child(other);
        run_frames(1);
        return other;
    }
};

TEST_F(ElevatorTest, TheSecondFloorMenuOffersTheOtherFloorsAndTheExit) {
    board(player(), 2);
    Elevator_UI* menu = elevator(2)->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->is_visible());
    EXPECT_TRUE(global().in_UI);
    EXPECT_TRUE(elevator(2)->is_Busy);
    EXPECT_EQ(player()->state, P::DISABLE);
    ASSERT_EQ(menu->Button_List.size(), size_t(Elevator_UI::FLOORS + 1));
    // Floors 4 to 1, then the exit; this hotel has three floors.
    const bool shown[] = {false, true, true, true, true};
    // The buttons run from the top floor down, so index 2 is floor 2, where the rider stands:
    // shown but disabled. Index 0, floor 4, is hidden and needs no disabling.
    const bool disabled[] = {false, false, true, false, false};
    for (size_t i = 0; i < menu->Button_List.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(menu->Button_List[i]->is_visible(), shown[i]);
        EXPECT_EQ(menu->Button_List[i]->is_Disabled, disabled[i]);
    }
    // A floor without an elevator never starts a ride.
    elevator(2)->set_target_floor(4);
    // The own floor is no target either. Two frames pass before the check, so a ride that began
    // late would be seen.
    elevator(2)->set_target_floor(2);
    run_frames(2);
    EXPECT_FALSE(elevator(2)->is_riding());
    EXPECT_FALSE(elevator(2)->is_Working);
}

// The rider vanishes behind the doors, moves with collision off, and gets his body back on
// arrival. His control returns later, when the doors have opened.
TEST_F(ElevatorTest, ARideDownStopsAtTheTargetAndFreesTheRiderOnlyOnceTheDoorsOpen) {
    Character_Player_Control* me = player();
    board(me, 3);
    elevator(3)->set_target_floor(1);
    EXPECT_FALSE(global().in_UI);
    // One ride marks every elevator as working, not just the one he entered.
    for (Elevator01* e : hotel_->Elevator_Array) EXPECT_TRUE(e->is_Working);
    ASSERT_TRUE(run_until([&] { return !me->is_visible(); }, 300));
    EXPECT_TRUE(passing(me));
    EXPECT_FALSE(me->BulletTime_Available);
    EXPECT_EQ(me->get_z_index(), Elevator01::BEHIND_Z);
    run_frames(2);
    // Measured after two frames of travel, so the start is left out: 180 px a second is 3 px a
    // frame, 30 px in 10 frames.
    const double y0 = me->get_global_position().y;
    run_frames(10);
    EXPECT_NEAR(me->get_global_position().y - y0, 10 * elevator(3)->Elevator_Speed / 60, 0.01)
        << "180 px a second, down";
    const double target_y = elevator(1)->get_global_position().y;
    ASSERT_TRUE(run_until([&] { return me->is_visible(); }, 600));
    // Compared exactly: the ride has to end on the target's own height, not on the nearest 3 px
    // step. With collision back on, a rider left too low could be stuck in the floor.
    EXPECT_DOUBLE_EQ(me->get_global_position().y, target_y);
    EXPECT_FALSE(passing(me));
    EXPECT_TRUE(me->BulletTime_Available);
    EXPECT_DOUBLE_EQ(me->Gravity, me->Original_Gravity);
    EXPECT_EQ(me->state, P::DISABLE) << "not before the doors have opened";
    ASSERT_TRUE(run_until([&] { return me->state == P::NORMAL; }, 180));
    EXPECT_EQ(me->get_z_index(), Elevator01::FRONT_Z);
    run_frames(2);
    EXPECT_NEAR(me->get_global_position().y, target_y, 1.0) << "it stands on the ground floor";
    for (Elevator01* e : hotel_->Elevator_Array) {
        EXPECT_FALSE(e->is_Working);
        EXPECT_FALSE(e->is_Busy);
    }
}

// Runs both ways out of the menu on the same elevator, so the second pass also shows that the
// first left it usable. The checks follow without a frame between: the release is immediate.
TEST_F(ElevatorTest, TheExitAndTheCancelActionFreeTheElevator) {
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel);
        board(player(), 1);
        ASSERT_TRUE(elevator(1)->is_Busy);
        if (cancel)
            global().quit_current_UI();
        else
            elevator(1)->exit_elevator();
        EXPECT_FALSE(elevator(1)->is_Busy);
        EXPECT_FALSE(elevator(1)->menu()->is_visible());
        EXPECT_FALSE(global().in_UI);
        EXPECT_EQ(player()->state, P::NORMAL);
        run_frames(2);
    }
}

// Death in mid-ride ends it before any floor is reached, so layers, masks, gravity, visibility and
// drawing order must all be given back there and then.
TEST_F(ElevatorTest, ARiderWhoDiesOnTheWayGetsItsBodyBack) {
    Character_Player_Control* me = player();
    board(me, 1);
    elevator(1)->set_target_floor(3);
    ASSERT_TRUE(run_until([&] { return !me->is_visible(); }, 300));
    run_frames(5);
    // Only the flag is set. The ride has to look at it by itself while moving, within two frames.
    me->is_Dead = true;
    run_frames(2);
    EXPECT_FALSE(elevator(1)->is_riding());
    // The own player returns to PLAYER and must not end up on the network players' layer, which
    // the same restoring step uses for others.
    EXPECT_TRUE(me->get_collision_layer_bit(L::PLAYER));
    EXPECT_FALSE(me->get_collision_layer_bit(L::NETWORK_PLAYER));
    for (int bit : {L::ENEMY, L::GROUND, L::PROP, L::PLATFORM})
        EXPECT_TRUE(me->get_collision_mask_bit(bit)) << bit;
    EXPECT_TRUE(me->is_visible());
    EXPECT_DOUBLE_EQ(me->Gravity, me->Original_Gravity);
    EXPECT_TRUE(me->BulletTime_Available);
    EXPECT_EQ(me->get_z_index(), Elevator01::FRONT_Z);
    // With no ride left, each elevator is released, including the target he never reached.
    for (Elevator01* e : hotel_->Elevator_Array) {
        EXPECT_FALSE(e->is_Working);
        EXPECT_FALSE(e->is_Busy);
    }
}

// The other player goes from 1 to 3 and the own one, 20 frames later, from 3 to 2. The shorter
// ride ends first, so its end can be checked while the other still runs.
TEST_F(ElevatorTest, TwoOverlappingRidesEachEndWithTheirOwnRider) {
    Character_Player_Control* me = player();
    Character_Player_Basic* other = other_player();
    board(other, 1);
    elevator(1)->set_target_floor(3);
    run_frames(20);
    board(me, 3);
    EXPECT_TRUE(elevator(3)->is_Busy);
    elevator(3)->set_target_floor(2);
    const double floor2 = elevator(2)->get_global_position().y;
    const double floor3 = elevator(3)->get_global_position().y;
    ASSERT_TRUE(run_until([&] { return me->state == P::NORMAL; }, 600));
    EXPECT_NEAR(me->get_global_position().y, floor2, 1.0);
    ASSERT_TRUE(elevator(1)->is_riding());
    // The first ride to finish may not clear the shared working state; that has to wait for the
    // last one.
    for (Elevator01* e : hotel_->Elevator_Array) EXPECT_TRUE(e->is_Working) << "the other ride still runs";
    ASSERT_TRUE(run_until([&] { return other->state == P::NORMAL; }, 600));
    EXPECT_NEAR(other->get_global_position().y, floor3, 1.0);
    EXPECT_TRUE(other->get_collision_layer_bit(L::NETWORK_PLAYER));
    EXPECT_FALSE(other->get_collision_layer_bit(L::PLAYER));
    for (Elevator01* e : hotel_->Elevator_Array) {
        EXPECT_FALSE(e->is_Working);
        EXPECT_FALSE(e->is_Busy);
    }
}

// A rider arriving at an elevator someone else is using leaves that user be:
// one still in its menu, or riding away from it the other way.
TEST_F(ElevatorTest, ARiderArrivingAtAnElevatorInUseLeavesItsUserBe) {
    // Both passes send the other rider from 1 to 3, where the own player is in the way: once with
    // his menu still open, once just leaving for floor 1.
    for (bool riding : {false, true}) {
        SCOPED_TRACE(riding ? "riding away from it" : "in its menu");
        Character_Player_Control* me = player();
        Character_Player_Basic* other = other_player();
        board(other, 1);
        elevator(1)->set_target_floor(3);
        run_frames(20);
        // The ride away starts just before the other rider gets there.
        const double floor3 = elevator(3)->get_global_position().y;
        // Going up lowers y, so this waits until the other is less than 40 px below floor 3, about
        // 13 frames at 3 px each.
        if (riding) ASSERT_TRUE(run_until([&] { return other->get_global_position().y < floor3 + 40; }, 600));
        board(me, 3);
        if (riding) elevator(3)->set_target_floor(1);
        ASSERT_TRUE(run_until([&] { return other->state == P::NORMAL; }, 600));
        EXPECT_NEAR(other->get_global_position().y, elevator(3)->get_global_position().y, 1.0);
        // The arrival frees its own rider but not the elevator, which the own player still has in
        // use.
        EXPECT_TRUE(elevator(3)->is_Busy);
        // In the menu case he must still be held there, and his choice must still start a ride
        // after the other has stepped out.
        if (!riding) {
            EXPECT_EQ(me->state, P::DISABLE);
            elevator(3)->set_target_floor(1);
        }
        ASSERT_TRUE(run_until([&] { return me->state == P::NORMAL; }, 600));
        EXPECT_NEAR(me->get_global_position().y, elevator(1)->get_global_position().y, 1.0);
        // The second ride may not carry off the one who has already arrived: he is still on floor
        // 3.
        EXPECT_NEAR(other->get_global_position().y, elevator(3)->get_global_position().y, 1.0);
        // A second is allowed for the elevators to finish before all of them must be free again.
        run_frames(60);
        for (Elevator01* e : hotel_->Elevator_Array) {
            EXPECT_FALSE(e->is_Working);
            EXPECT_FALSE(e->is_Busy);
        }
        // The next pass makes a new second rider, so this one is removed and given a frame to go.
        other->queue_free();
        run_frames(1);
    }
}

}  // namespace
}  // namespace ff::game::test
