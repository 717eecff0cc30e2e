// The exit online, the game as host of two players: the host's interaction
// shows the ready panel on every machine, the room changes only when both
// players stand in the exit, the last one out hides the panel, and an
// ordered hotel room keeps the exit shut.
#include "engine/scene/SceneRegistry.h"
#include "game/Building/Hotel.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Maps/Map_End_Hotel.h"
#include "game/Maps/Next_Map_Area.h"
#include "tests/game/Network/NetGameFixture.h"

namespace ff::game::test {

// A peer's copy of the exit: the panel calls that reach it.
class Exit_Recorder : public Node {
    // Registration gives the recorder methods with the names the exit calls, so a call addressed
    // by node path and method name lands here and is noted instead of playing a panel.
    FF_CLASS(Exit_Recorder, Node)
public:
    static void bind(ClassInfo& c) {
        c.method("show_get_ready_anim", &Exit_Recorder::show, CALL_FROM_HOST);
        c.method("hide_ready_anim", &Exit_Recorder::hide, CALL_FROM_HOST);
    }
    // Kept in order of arrival, so a test can tell a show followed by a hide from the reverse, and
    // a repeated call from a single one.
    std::vector<String> got;
    void show() { got.push_back("show"); }
    void hide() { got.push_back("hide"); }
};
FF_IMPLEMENT_CLASS(Exit_Recorder)

namespace {

// Builds the host's real exit, a matching recorder on each peer, and a second player. The tests
// then call the exit's handlers directly, so who stands inside is decided by those calls, not by
// physics.
class ExitOnlineTest : public NetGameFixture {
protected:
    void SetUp() override {
        NetGameFixture::SetUp();
        global().Start_Game();
        // Hosting begins only once the local player exists, because the player list below needs
        // its instance id.
        ASSERT_TRUE(run_until([&] { return global().get_player() != nullptr; }, 10));
        start_as_host();
        end_ = lay_in_scene<Map_End_Hotel>("Maps/Map_End_Hotel");
        ASSERT_NE(end_, nullptr);
        exit_ = static_cast<Next_Map_Area*>(end_->get_node("Hotel/Next_Map_Area"));
        // Each peer gets the same chain of node names as the host's scene: the end room's name,
        // then Hotel, then Next_Map_Area. A different name anywhere in the chain would leave the
        // recorder off the path of the exit's calls.
        for (NetPeer& p : peers)
            recorders_.push_back(p.m->scene->add_new<Node>(end_->get_name())
                                     ->add_new<Node>("Hotel")
                                     ->add_new<Exit_Recorder>("Next_Map_Area"));
        other_ = SceneRegistry::get().instance_as<Character_Player_Control>("Character/Character_Player");
        other_->is_Network_Player = true;
        other_->Player_Num = 2;
        // Far from the room, so this player cannot touch the exit by accident and change the ready
        // count.
        other_->set_position({-9000, -9000});
        global().get_current_scene()->add_child(other_);
        Dictionary& players = network().Network_Player_List;
        // The list is rebuilt from scratch so that exactly two players are known, 1 for the host
        // and 2 for the other.
        players.clear();
        players.set(1, global().get_player()->get_instance_id());
        players.set(2, other_->get_instance_id());
        run_frames(1);
    }
    Map_End_Hotel* end_ = nullptr;
    Next_Map_Area* exit_ = nullptr;
    Character_Player_Control* other_ = nullptr;
    std::vector<Exit_Recorder*> recorders_;
};

// Interacting only opens the wait. The first body entered brings the count to 1 and nothing moves;
// the second makes the exit ready and starts the change within the same call, so no frames are run
// before the checks.
TEST_F(ExitOnlineTest, TheRoomChangesOnlyWhenBothPlayersStandInTheExit) {
    Character_Player_Control* me = global().get_player();
    exit_->interact(me);
    // A few frames let the panel call travel to the peers before their recorders are read.
    run_frames(3);
    EXPECT_TRUE(exit_->is_Wait_for_Ready);
    EXPECT_TRUE(static_cast<CanvasItem*>(exit_->get_node("Control"))->is_visible());
    for (Exit_Recorder* r : recorders_) EXPECT_EQ(r->got, std::vector<String>{"show"});
    exit_->_on_Next_Map_Area_body_entered(me);
    EXPECT_EQ(exit_->Player_Ready_Num, 1);
    EXPECT_FALSE(exit_->is_Going_Next_Room);
    exit_->_on_Next_Map_Area_body_entered(other_);
    EXPECT_TRUE(exit_->is_Ready);
    EXPECT_TRUE(exit_->is_Going_Next_Room);
    // Exactly one log line shows that the change was started once, not once per player.
    EXPECT_EQ(log().count("进入下一张地图"), 1);
}

// The host is already inside when it interacts, so its leaving takes the count from 1 to 0 and
// ends the wait. Each peer must have received both calls, the show first.
TEST_F(ExitOnlineTest, TheLastPlayerOutHidesThePanel) {
    Character_Player_Control* me = global().get_player();
    exit_->_on_Next_Map_Area_body_entered(me);
    exit_->interact(me);
    exit_->_on_Next_Map_Area_body_exited(me);
    run_frames(3);
    EXPECT_FALSE(exit_->is_Wait_for_Ready);
    EXPECT_FALSE(static_cast<CanvasItem*>(exit_->get_node("Control"))->is_visible());
    EXPECT_EQ(exit_->Player_Ready_Num, 0);
    for (Exit_Recorder* r : recorders_) EXPECT_EQ(r->got, (std::vector<String>{"show", "hide"}));
    EXPECT_FALSE(exit_->is_Going_Next_Room);
}

TEST_F(ExitOnlineTest, AnOrderedHotelRoomKeepsTheExitShut) {
    // The flag sits on the hotel, the exit's parent, and is set before the interaction. The
    // refusal must be complete: no wait begins and no peer hears of a panel.
    static_cast<Hotel*>(end_->get_node("Hotel"))->has_Ordered_Room = true;
    exit_->interact(global().get_player());
    run_frames(3);
    EXPECT_FALSE(exit_->is_Wait_for_Ready);
    for (Exit_Recorder* r : recorders_) EXPECT_TRUE(r->got.empty());
}

}  // namespace
}  // namespace ff::game::test

#include "game/Character/Player_Camera.h"
#include "game/Maps/Camera_Mode_Change_Area.h"

namespace ff::game::test {
namespace {

// Uses the online fixture for its second player: the area must answer to the local player only.
// The side on which the player leaves, together with Mult_Left, picks the mode.
TEST_F(ExitOnlineTest, LeavingTheCameraAreaSetsTheLocalPlayersCameraMode) {
    Character_Player_Control* me = global().get_player();
    auto* camera = dynamic_cast<Player_Camera*>(me->Player_Camera);
    ASSERT_NE(camera, nullptr);
    struct Case {
        bool mult_left;
        double side;  // the player's x against the area's
        Player_Camera::Camera_Modes mode;
    };
    // With Mult_Left set, leaving to the right gives Solo and to the left gives Multi; with it
    // cleared, the two sides swap.
    const Case cases[] = {{true, 100, Player_Camera::Solo},
                          {true, -100, Player_Camera::Multi},
                          {false, 100, Player_Camera::Multi},
                          {false, -100, Player_Camera::Solo}};
    for (const Case& c : cases) {
        // The traced number carries the expected mode in its sign: 100 and true give 100, Solo,
        // while 100 and false give -100, Multi.
        SCOPED_TRACE(c.side * (c.mult_left ? 1 : -1));
        auto* area = static_cast<Camera_Mode_Change_Area*>(Camera_Mode_Change_Area::build({50, 50}));
        area->Mult_Left = c.mult_left;
        // The area is placed around the player rather than the player around the area. A side of
        // 100 puts the area 100 to the left, which leaves the player on its right.
        area->set_global_position({me->get_global_position().x - c.side, me->get_global_position().y});
        global().get_current_scene()->add_child(area);
        // Starts from the opposite mode, so the handler has to change it. The other player's exit
        // is tried first and must leave this starting mode alone.
        camera->Camera_Mode = c.mode == Player_Camera::Solo ? Player_Camera::Multi : Player_Camera::Solo;
        area->_on_Camera_Mode_Change_Area_body_exited(other_);
        EXPECT_NE(camera->Camera_Mode, c.mode) << "another machine's player is not this camera's";
        area->_on_Camera_Mode_Change_Area_body_exited(me);
        EXPECT_EQ(camera->Camera_Mode, c.mode);
        area->queue_free();
    }
}

}  // namespace
}  // namespace ff::game::test
