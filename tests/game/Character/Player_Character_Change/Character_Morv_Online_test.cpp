// The Morv form online, the game as the host and two bare peers: a client's
// arrow and draw reach that client's copy on the host, and nobody else's
// machine may send them.
#include "engine/input/Input.h"
#include "engine/net/Codec.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_Player_Control.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Character/Player_Character_Change/Character_Morv.h"
#include "game/Maps/Global.h"
#include "game/Prop/Weapon/Bullet.h"
#include "tests/game/Network/NetGameFixture.h"

#include <limits>

namespace ff::game::test {

// Stands for the form on another machine, counting what reaches it.
class Peer_Morv : public Node {
    FF_CLASS(Peer_Morv, Node)
public:
    // Messages are delivered by method name, so these names have to match the form's own for a
    // recorder under the form's path to receive what the form sends.
    static void bind(ClassInfo& c) {
        c.method("play_shoot_aim", &Peer_Morv::play_shoot_aim, CALL_REMOTE);
        c.method("stop_shoot_aim", &Peer_Morv::stop_shoot_aim, CALL_REMOTE);
        c.method("shoot_arrow_real", &Peer_Morv::shoot_arrow_real, CALL_REMOTE);
    }
    int draws = 0, stops = 0;
    std::vector<Vector2> arrows;
    void play_shoot_aim() { ++draws; }
    void stop_shoot_aim() { ++stops; }
    void shoot_arrow_real(Vector2 pos, Vector2) { arrows.push_back(pos); }
};
FF_IMPLEMENT_CLASS(Peer_Morv)

namespace {

class MorvOnlineTest : public NetGameFixture {
protected:
    // The copy's number, camp and network flag are set before it enters the scene, and the form is
    // put on only once it stands there. Player_Num 2 decides who may speak for the form: peers[0]
    // plays player 2 and is heard, peers[1] is player 3 and is refused.
    void SetUp() override {
        NetGameFixture::SetUp();
        start_as_host();
        scene_ = global().get_current_scene();
        ASSERT_NE(scene_, nullptr);
        // Player 2's copy on the host, in the form.
        copy_ = new Character_Player_Basic();
        copy_->set_name("Player2");
        copy_->Player_Num = 2;
        copy_->Camp = 3;
        copy_->is_Network_Player = true;
        scene_->add_child(copy_);
        copy_->change_character("Character/Player_Character_Change/Character_Morv");
        form_ = object_cast<Character_Morv>(copy_->Current_Character_Node);
        ASSERT_NE(form_, nullptr);
        run_frames(1);
    }
    // The result tells only that the message went out, not that the host accepted it; the messages
    // that get dropped return true here as well. What the host made of them shows after a few
    // frames.
    bool send_from(int peer, const char* method, const Array& args = Array()) {
        return peers[peer].session().send(net::MessageKind::REMOTE, form_->get_path(), method, args);
    }
    // rfind with position 0 can match only at the very start, so this keeps the bullets whose name
    // begins with "Arrow".
    std::vector<Bullet*> arrows() const {
        std::vector<Bullet*> found;
        for (Node* child : scene_->get_children())
            if (auto* b = dynamic_cast<Bullet*>(child); b && b->get_name().rfind("Arrow", 0) == 0) found.push_back(b);
        return found;
    }

    Node* scene_ = nullptr;
    Character_Player_Basic* copy_ = nullptr;
    Character_Morv* form_ = nullptr;
};

TEST_F(MorvOnlineTest, TheClientsArrowAppearsOnTheHostUnderItsCamp) {
    ASSERT_TRUE(send_from(0, "shoot_arrow_real", Array{Vector2(100, 500), Vector2(400, 500)}));
    run_frames(3);
    ASSERT_EQ(arrows().size(), 1u);
    // The message carries just a start and an aim point, so the camp has to come from the copy on
    // the host. Both points have y 500, which makes the flight level and the rotation 0.
    EXPECT_EQ(arrows()[0]->Camp, 3);
    EXPECT_NEAR(arrows()[0]->get_rotation(), 0, 1e-9);
}

TEST_F(MorvOnlineTest, AnArrowOrDrawFromAnotherMachineOrAtNoPlaceIsDropped) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ASSERT_TRUE(send_from(1, "shoot_arrow_real", Array{Vector2(100, 500), Vector2(400, 500)}));
    ASSERT_TRUE(send_from(1, "play_shoot_aim"));
    run_frames(3);
    // The codec carries no such number; a call from this machine is checked too.
    form_->shoot_arrow_real(Vector2(nan, 500), Vector2(400, 500));
    // Covers both refused arrows: the one with good points from the wrong player, and the one with
    // a NaN start called on this machine. The log lines below show that each was turned away for
    // its own reason.
    EXPECT_TRUE(arrows().empty());
    EXPECT_FALSE(form_->Animation_Player->is_playing());
    // Refused before the host could relay it to anyone.
    EXPECT_TRUE(log().contains("Character_Morv.\"shoot_arrow_real\" 不归玩家3"));
    EXPECT_TRUE(log().contains("Character_Morv.\"play_shoot_aim\" 不归玩家3"));
    EXPECT_TRUE(log().contains("弓箭的位置或瞄准点无效"));
}

TEST_F(MorvOnlineTest, TheCopyDrawsAndLetsGoAsItsPlayerSaysWithoutItsControls) {
    // Read after SetUp has put the form on, so the comparison at the end covers what drawing and
    // letting go do to the roll connections, not the change of form itself.
    const int rolls = copy_->signal_roll_pressed.connection_count();
    ASSERT_TRUE(send_from(0, "play_shoot_aim"));
    run_frames(6);
    EXPECT_TRUE(form_->Animation_Player->is_playing());
    EXPECT_EQ(form_->Animation_Player->get_assigned_animation(), "Pull");
    // Letting go plays the pull backwards instead of cutting it off, so the position has to fall
    // below this one.
    const double at = form_->Animation_Player->get_current_animation_position();
    ASSERT_TRUE(send_from(0, "stop_shoot_aim"));
    run_frames(4);
    EXPECT_LT(form_->Animation_Player->get_current_animation_position(), at);
    // The copy's own pull through its release keys no arrow of its own.
    ASSERT_TRUE(send_from(0, "play_shoot_aim"));
    run_frames(60);
    EXPECT_TRUE(arrows().empty());
    EXPECT_EQ(copy_->signal_roll_pressed.connection_count(), rolls);
}

// The game joins as player 2, its own player in the form.
class MorvClientTest : public NetGameFixture {
protected:
    void SetUp() override {
        NetGameFixture::SetUp();
        start_as_client();
        Node* scene = global().get_current_scene();
        ASSERT_NE(scene, nullptr);
        player_ = SceneRegistry::get().instance_as<Character_Player_Control>("Character/Character_Player");
        ASSERT_NE(player_, nullptr);
        player_->Player_Num = 2;
        // Aims right, so the arrow has to start to the right of the player, as the last check
        // expects.
        player_->Controller_Aim = {1, 0};
        scene->add_child(player_);
        run_frames(1);
        player_->change_character("Character/Player_Character_Change/Character_Morv");
        form_ = object_cast<Character_Morv>(player_->Current_Character_Node);
        ASSERT_NE(form_, nullptr);
        for (NetPeer& p : peers) {
            auto* rec = p.m->home->add_new<Peer_Morv>("Character_Morv");
            // The recorder answers at the path the form has on this machine, so the form must
            // already exist when the path is read.
            p.m->dispatcher.add_root(rec, form_->get_path());
            recorders_.push_back(rec);
        }
    }
    void TearDown() override {
        // Input is a singleton and keeps its state between tests; a test that stops at a failed
        // ASSERT would otherwise leave "shoot" held for the next one.
        Input::get_singleton().action_release("shoot");
        NetGameFixture::TearDown();
    }
    Character_Player_Control* player_ = nullptr;
    Character_Morv* form_ = nullptr;
    std::vector<Peer_Morv*> recorders_;
};

TEST_F(MorvClientTest, TheOwnFormSendsItsDrawsAndItsArrowToEveryOtherMachine) {
    Input::get_singleton().action_press("shoot");
    // The cast drops any fraction of a frame; the 4 extra frames make up for that and carry the
    // pull past its release.
    run_frames(int(Character_Morv::PULL_RELEASE_SECONDS * 60) + 4);
    Input::get_singleton().action_release("shoot");
    // Pressed again with no frame after the release, and it must still count as a new draw. The
    // long hold gives a draw and an arrow, the five-frame one a draw and a stop: two draws, one
    // stop and one arrow at each machine.
    Input::get_singleton().action_press("shoot");
    run_frames(5);
    Input::get_singleton().action_release("shoot");
    run_frames(4);
    for (Peer_Morv* rec : recorders_) {
        EXPECT_EQ(rec->draws, 2);
        EXPECT_EQ(rec->stops, 1);
        ASSERT_EQ(rec->arrows.size(), 1u);
        EXPECT_GT(rec->arrows[0].x, player_->get_global_position().x);
    }
}

}  // namespace
}  // namespace ff::game::test
