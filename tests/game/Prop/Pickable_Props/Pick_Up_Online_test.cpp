// Loose bodies and pick-ups online, over the in-memory transport: the game as
// one machine, a bare engine machine as the other. The host reports each
// body's motion every 4th step and a client corrects only what strays; the
// receivers that change money, diamonds, bodies or parachutes take only the
// host and only pick-ups of the current scene.
#include "engine/net/MemoryTransport.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Character/Prop_Manager.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Pickable_Props/Coin.h"
#include "game/Prop/Pickable_Props/Magazine.h"
#include "game/Prop/Pickable_Props/Pickable_Weapon/Pickable_Weapon.h"
#include "game/Prop/Pickable_Props/Props_Pick.h"
#include "tests/game/GameFixture.h"
#include "tests/support/NetMachine.h"
#include "tests/support/Spy_Transport.h"

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace ff::game::test {
namespace {

using Role = net::NetSession::Role;
using net::MessageKind;
using net::NetSession;

constexpr uint16_t PORT = 7931;
constexpr Vector2 BODY_AT{400, -300};

class LooseOnlineTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        run_frames(1);
        scene_ = global().get_current_scene();
        ASSERT_NE(scene_, nullptr);
        player_ = SceneRegistry::get().instance_as<Character_Player_Control>("Character/Character_Player");
        scene_->add_child(player_);
        props_ = dynamic_cast<Prop_Manager*>(player_->get_node_or_null("Prop_Manager"));
        ASSERT_NE(props_, nullptr);
        // Ties the in-memory network to the engine's frames: each poll advances it, so messages
        // travel only while frames run.
        auto* clock = root()->add_new<ff::test::NetPoller>("NetworkClock");
        clock->poll = [this] { net_.advance(); };
    }
    void start(Role game_role) {
        // Wraps the game's own end of the connection, so sent_ holds what the game sends and not
        // what the peer does. Each message is stored with the value of frame_ at that moment.
        auto spy = [this](std::unique_ptr<net::Transport> t) {
            return std::make_unique<ff::test::Spy>(std::move(t), [this](const net::Message& m) {
                sent_.push_back(m);
                sent_frames_.push_back(frame_);
            });
        };
        // In both roles the listening end is made before the connecting one, because the client
        // needs a listener on PORT.
        if (game_role == Role::HOST) {
            ASSERT_TRUE(network().start_session(Role::HOST, spy(net_.listen(PORT, NetSession::PEER_SLOTS))));
            peer_ = ff::test::add_net_machine(root(), "Peer", Role::CLIENT, net_.connect(PORT));
        } else {
            peer_ = ff::test::add_net_machine(root(), "Peer", Role::HOST, net_.listen(PORT, NetSession::PEER_SLOTS));
            ASSERT_TRUE(network().start_session(Role::CLIENT, spy(net_.connect(PORT))));
        }
        // Mounts the peer's scene under the path of the game's scene, so paths sent by the game
        // resolve on the peer as well.
        peer_->dispatcher.add_root(peer_->scene, scene_->get_path());
        // Both ends must have joined before a test sends. A failed ASSERT here returns only from
        // this helper, which is why the tests check HasFatalFailure() after calling it.
        ASSERT_TRUE(run_until(
            [&] { return network().In_Online_Game && peer_->session->state() == NetSession::State::JOINED; }, 60));
    }
    // Sends from the peer with the node's path in the game. The message is under way on return, so
    // the caller has to run frames before looking at the result.
    void peer_sends(Node* node, MessageKind kind, const String& method, const Array& args) {
        ASSERT_TRUE(peer_->session->send(kind, node->get_path(), method, args));
    }
    // A weightless body hanging still, so only the reports move it.
    Network_Rigidbody* add_body() {
        auto* body = new Network_Rigidbody();
        body->set_name("Crate");
        body->gravity_scale = 0;
        // Kept awake: a body that hangs still would otherwise be free to fall asleep and stop
        // stepping.
        body->can_sleep = false;
        body->add_child(new CollisionShape(Shape2D::rectangle({20, 20})));
        body->set_position(BODY_AT);
        scene_->add_child(body);
        return body;
    }
    // frame_ goes up after the frame has run, so messages sent in the first step carry the
    // starting number. Frames run through run_until are not counted.
    void step(int n) {
        for (int i = 0; i < n; ++i, ++frame_) run_frames(1);
    }
    // sent_ and sent_frames_ are parallel lists joined by index, so whoever needs the frame
    // numbers must clear both together.
    std::vector<int> frames_of(const char* method) const {
        std::vector<int> out;
        for (size_t i = 0; i < sent_.size(); ++i)
            if (sent_[i].method == method) out.push_back(sent_frames_[i]);
        return out;
    }

    // Declared before peer_, so it is destroyed after it and outlives the transport that the
    // peer's session holds.
    net::MemoryNetwork net_{SEED};
    std::unique_ptr<ff::test::NetMachine> peer_;
    Node* scene_ = nullptr;
    Character_Player_Control* player_ = nullptr;
    Prop_Manager* props_ = nullptr;
    std::vector<net::Message> sent_;
    std::vector<int> sent_frames_;
    int frame_ = 0;
};

TEST_F(LooseOnlineTest, TheHostReportsOnTheFirstStepAndEveryFourthAfter) {
    start(Role::HOST);
    ASSERT_FALSE(HasFatalFailure());
    add_body();
    // Drops the joining traffic, so the list starts with what the body causes.
    sent_.clear();
    sent_frames_.clear();
    // Fourteen steps are just enough: a first report at step 1 is followed by 5, 9 and 13, and
    // counting starts at 0.
    step(14);
    const std::vector<int> at = frames_of("rigidbody_update_position");
    ASSERT_GE(at.size(), 4u);
    EXPECT_LE(at[0], 1);
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(at[i] - at[i - 1], 4);
}

TEST_F(LooseOnlineTest, OfflineABodyNeverCountsTowardsAReport) {
    Network_Rigidbody* body = add_body();
    // More than the four steps between two reports, so a countdown running offline would have
    // moved.
    step(5);
    EXPECT_EQ(body->Current_Sync_Countdown, 0);
    EXPECT_FALSE(body->is_Server);
}

TEST_F(LooseOnlineTest, AClientBodyTakesTheReportOnlyBeyondTwelvePixels) {
    start(Role::CLIENT);
    ASSERT_FALSE(HasFatalFailure());
    Network_Rigidbody* body = add_body();
    step(2);
    const Vector2 v{0, 30};
    // Exactly 12 px away is still within tolerance. The whole report is ignored, its velocity of
    // 30 included, so the body keeps hanging still.
    peer_sends(body, MessageKind::PUPPET, "rigidbody_update_position",
               Array{v, 0.0, Transform2D::from(0, BODY_AT + Vector2(12, 0))});
    step(5);
    EXPECT_NEAR(body->get_global_position().x, BODY_AT.x, 1e-3);
    EXPECT_NEAR(body->get_linear_velocity().y, 0, 1e-6);

    // Half a pixel more and both position and velocity are taken over. The velocity points
    // straight down, so x stays at the reported value while the body moves on.
    peer_sends(body, MessageKind::PUPPET, "rigidbody_update_position",
               Array{v, 0.0, Transform2D::from(0, BODY_AT + Vector2(12.5, 0))});
    ASSERT_TRUE(run_until([&] { return body->get_global_position().x > BODY_AT.x + 12; }, 10));
    EXPECT_NEAR(body->get_global_position().x, BODY_AT.x + 12.5, 1e-3);
    EXPECT_NEAR(body->get_linear_velocity().y, 30, 1e-3);
}

TEST_F(LooseOnlineTest, AReportWithoutFiniteValuesIsDropped) {
    start(Role::CLIENT);
    ASSERT_FALSE(HasFatalFailure());
    Network_Rigidbody* body = add_body();
    step(2);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The codec carries no such value; the receiver holds the line too.
    body->rigidbody_update_position(Vector2(0, 0), nan, Transform2D::from(0, BODY_AT + Vector2(100, 0)));
    // One bad component is enough to drop the report along with its valid transform, which would
    // have moved the body by 100 px.
    body->rigidbody_update_position(Vector2(nan, 0), 0, Transform2D::from(0, BODY_AT + Vector2(100, 0)));
    EXPECT_EQ(log().count("收到无效的位置同步"), 2);
    step(5);
    EXPECT_NEAR(body->get_global_position().x, BODY_AT.x, 1e-3);
}

TEST_F(LooseOnlineTest, TheHostRefusesPickUpsAndReportsFromAClient) {
    start(Role::HOST);
    ASSERT_FALSE(HasFatalFailure());
    Network_Rigidbody* body = add_body();
    // Read before the forged calls, because the player may own diamonds already.
    const int diamonds = game_data().Diamond;
    peer_sends(props_, MessageKind::MASTER, "Pickup_Diamond_network", Array());
    peer_sends(props_, MessageKind::MASTER, "pick_up_complete", Array{true, "A0", true});
    peer_sends(body, MessageKind::MASTER, "rigidbody_update_position",
               Array{Vector2(), 0.0, Transform2D::from(0, BODY_AT + Vector2(100, 0))});
    auto* chip = SceneRegistry::get().instance_as<Props_Pick>("Prop/Pickable_Props/Resources/Chip");
    scene_->add_child(chip);
    // Hangs the body on a parachute, so that release_goods would have something to change; the
    // static mode checked at the end shows that it still hangs.
    body->set_parachute();
    peer_sends(chip, MessageKind::MASTER, "dead", Array());
    peer_sends(body, MessageKind::MASTER, "release_goods", Array());
    step(10);
    EXPECT_EQ(game_data().Diamond, diamonds);
    // One refusal for each of the five calls sent above: diamond, pick-up, motion report, dead and
    // release_goods.
    EXPECT_EQ(log().count("只接受主机的调用"), 5);
    EXPECT_FALSE(chip->is_queued_for_deletion());
    EXPECT_EQ(body->get_mode(), RigidBody::MODE_STATIC);
}

TEST_F(LooseOnlineTest, AHostsMirroredCoinMustNameACoinOfTheCurrentScene) {
    start(Role::CLIENT);
    ASSERT_FALSE(HasFatalFailure());
    auto* coin = SceneRegistry::get().instance_as<Coin>("Prop/Pickable_Props/Resources/Coin");
    coin->set_position(BODY_AT);
    scene_->add_child(coin);
    const int money = game_data().Money;
    // Two wrong targets: the player is in the current scene but is no coin, and the second path
    // lies outside that scene. Each is logged and pays nothing.
    peer_sends(props_, MessageKind::PUPPET, "Pickup_coin_network", Array{player_->get_path()});
    peer_sends(props_, MessageKind::PUPPET, "Pickup_coin_network", Array{String("/root/Global")});
    step(10);
    EXPECT_EQ(game_data().Money, money);
    EXPECT_EQ(log().count("不是当前场景中的可拾取物"), 2);
    peer_sends(props_, MessageKind::PUPPET, "Pickup_coin_network", Array{coin->get_path()});
    // Dead_Countdown shows that the coin counts as taken while the object still exists, so the
    // pointer can be read here.
    ASSERT_TRUE(run_until([&] { return coin->Dead_Countdown; }, 10));
    // The 25 are paid once; the two refused calls have added nothing to the sum.
    EXPECT_EQ(game_data().Money, money + 25);
}

TEST_F(LooseOnlineTest, OnAClientNeitherLitterListGrowsAndItsOwnDeadSendsNothing) {
    start(Role::CLIENT);
    ASSERT_FALSE(HasFatalFailure());
    // The global lists may hold entries already, so their sizes are compared with these and not
    // with zero.
    const size_t guns = global().Pickable_Gun_List.size(), magazines = global().Magazine_Lsit.size();
    scene_->add_child(SceneRegistry::get().instance("Prop/Magazine"));
    scene_->add_child(SceneRegistry::get().instance("Prop/Pickable_Props/Pickable_Weapon/Pistol_pick"));
    auto* chip = SceneRegistry::get().instance_as<Props_Pick>("Prop/Pickable_Props/Resources/Chip");
    scene_->add_child(chip);
    step(2);
    EXPECT_EQ(global().Pickable_Gun_List.size(), guns);
    EXPECT_EQ(global().Magazine_Lsit.size(), magazines);
    sent_.clear();
    // Called locally on the client: its own chip disappears, yet no message of that name may leave
    // the machine, as that word belongs to the host.
    chip->dead();
    step(3);
    EXPECT_TRUE(frames_of("dead").empty());
    EXPECT_EQ(scene_->get_node_or_null("Chip"), nullptr);
}

TEST_F(LooseOnlineTest, TheHostTellsTheClientsWhenAnItemIsTaken) {
    start(Role::HOST);
    ASSERT_FALSE(HasFatalFailure());
    auto* chip = SceneRegistry::get().instance_as<Props_Pick>("Prop/Pickable_Props/Resources/Chip");
    scene_->add_child(chip);
    // Lets the chip enter the scene and settle before it is taken.
    step(1);
    chip->dead();
    step(2);
    // Exactly one message: none would leave the chip lying on the clients, and two would address a
    // chip already gone.
    EXPECT_EQ(frames_of("dead").size(), 1u);
}

}  // namespace
}  // namespace ff::game::test
