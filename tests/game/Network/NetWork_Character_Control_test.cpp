// The characters' network controls with the game as one machine and a bare
// peer as the other: how a copy follows the stream, how often the host
// streams, what the enemies' moves send, and what a forged message gets.
#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_Chick.h"
#include "game/Character/Character_Enemy.h"
#include "game/Character/Enemy/Enemy_Bat.h"
#include "game/Character/Enemy/Enemy_Snapping_Turtle.h"
#include "game/Character/Enemy/Enemy_Wolf.h"
#include "game/Character/Enemy/GreyWolf_Jack/GreyWolf_Jack.h"
#include "game/Character/Enemy/Ninja_Cat/Ninja_Cat.h"
#include "game/Network/Network_Chick_Control.h"
#include "game/Network/Network_Enemy_Bat_Control.h"
#include "game/Network/Network_Enemy_Control.h"
#include "game/Network/Network_Player_Control.h"
#include "game/Character/Character_Player_Basic.h"
#include "engine/physics/StaticBody.h"
#include "engine/scene/Node2D.h"
#include "tests/game/Network/Network_Player_Body.h"
#include "tests/game/Network/Scene_Peer_Fixture.h"

#include <algorithm>

namespace ff::game::test {
namespace {

using net::MessageKind;

// Shared base for the tests below. Messages the game sends pile up in `sent_`, and the bare peer
// sends through `peer_->session`. Call `start(role)` before putting a character down, since the
// role decides whether it becomes the host's original or a client's copy.
class CharacterControlTest : public ScenePeerTest {
protected:
    // Sets the position before `add_child`, so the body enters the tree already at `at`. The scene
    // holds the body from then on; callers keep only a plain pointer.
    template <class T>
    T* put(const char* path, Vector2 at) {
        auto* body = SceneRegistry::get().instance_as<T>(path);
        body->set_position(at);
        scene_->add_child(body);
        return body;
    }
    // A missing or wrongly typed control fails the test but does not stop it, and null is
    // returned. Callers that go on to use the control need their own ASSERT.
    template <class C>
    C* control_of(Node* body, const char* name) {
        auto* c = dynamic_cast<C*>(body->get_node_or_null(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // How many messages `method` the game has sent to `target` since the last clear.
    int sent_to(const Node* target, const char* method) const {
        // Matches both the method and the node path, because different nodes can receive a method
        // of the same name. The target must be in the tree for its path to match.
        return int(std::count_if(sent_.begin(), sent_.end(), [&](const net::Message& m) {
            return m.method == method && m.path == target->get_path();
        }));
    }
    // The physics frames (from 1) on which the game streamed `control`, over `frames` frames.
    std::vector<int> stream_frames(const Node* control, const char* method, int frames) {
        // Clears `sent_` before each frame, so a hit belongs to that frame alone and several
        // messages in one frame count once. Anything recorded earlier is lost: check one-off
        // messages before calling this.
        std::vector<int> out;
        for (int f = 1; f <= frames; ++f) {
            sent_.clear();
            run_frames(1);
            if (sent_to(control, method) > 0) out.push_back(f);
        }
        return out;
    }
    // A chick on the map with its control, ready.
    Character_Chick* chick_ = nullptr;
    // Also fills `chick_`, which the tests read afterwards. The frames run before the lookup, so
    // the control has been set up by the time it is fetched.
    Network_Chick_Control* chick_with_control() {
        chick_ = put<Character_Chick>("Character/Character_Chick", {300, 300});
        run_frames(2);
        return control_of<Network_Chick_Control>(chick_, "Network_Chick_Control");
    }
    // A wolf on the map with its control, ready.
    Enemy_Wolf* wolf_ = nullptr;
    // Same pattern as the chick, filling `wolf_`, with three frames instead of two before the
    // lookup.
    Network_Enemy_Control* wolf_with_control() {
        wolf_ = put<Enemy_Wolf>("Character/Enemy/Enemy_Wolf", {300, 300});
        run_frames(3);
        return control_of<Network_Enemy_Control>(wolf_, "Network_Enemy_Control");
    }
    // True means only that the peer's session took the message for sending. The game handles it in
    // later frames, so callers follow up with `run_until` or `run_frames` before checking an
    // effect.
    bool peer_sends(MessageKind kind, const Node* target, const char* method, const Array& args) {
        return peer_->session->send(kind, target->get_path(), method, args);
    }
};

// ---- following ------------------------------------------------------------------------

TEST_F(CharacterControlTest, AClientsCopyIsPulledOnlyPastTenPixelsAndPutThereOnlyPastTwentySix) {
    start(Role::CLIENT);
    auto* control = chick_with_control();
    ASSERT_NE(control, nullptr);
    Character_Chick* chick = chick_;
    ASSERT_TRUE(chick->is_Client_Character);
    struct Case {
        double gap;
        double added;
        bool snapped;
    };
    // One case for each band of the gap: 8 px is under ten and changes nothing; 20 px adds 20 to
    // the velocity but leaves the chick at 300; 30 px adds 30 and also places it at 330.
    for (const Case c : {Case{8, 0, false}, Case{20, 20, false}, Case{30, 30, true}}) {
        SCOPED_TRACE(c.gap);
        const Vector2 at{300, 300};
        // Position and velocity are both reset for each case, because the pull adds to the
        // velocity and would otherwise carry over from the case before.
        chick->set_global_position(at);
        chick->Velocity = {};
        control->Character_Pos_On_Server = at + Vector2(c.gap, 0);
        // Called directly with no frame run in between, so the numbers checked are those of this
        // single step and not of movement or physics after it.
        control->update_position();
        EXPECT_NEAR(chick->Velocity.x, c.added, 1e-9);
        EXPECT_NEAR(chick->get_global_position().x, c.snapped ? 300 + c.gap : 300, 1e-9);
    }
}

TEST_F(CharacterControlTest, TheHostsStreamMovesTheCopyAndAForgedStreamIsDropped) {
    start(Role::CLIENT);
    auto* control = chick_with_control();
    ASSERT_NE(control, nullptr);
    Character_Chick* chick = chick_;
    ASSERT_TRUE(peer_sends(MessageKind::PUPPET, control, "remote_update_position",
                           Array{1, 2, Vector2(600, 250), Vector2(900, 250)}));
    // Delivery takes some frames, so the test waits for the stored host position to change before
    // it looks at the body.
    ASSERT_TRUE(run_until([&] { return control->Character_Pos_On_Server.x == 600; }, 10));
    run_frames(2);
    // The tolerance is wider than the ten pixels within which the copy is not pulled, so a copy
    // resting slightly off 600 still passes.
    EXPECT_NEAR(chick->get_global_position().x, 600, 12);
    EXPECT_EQ(chick->Move_Dir_H, Character_basics::Dir_H_Map::Left);
    // A direction outside the map, or a place that is no number, is not taken.
    log().clear();
    // Only the first argument, 7, is out of range; the position itself is a usable one. The stored
    // x staying at 600 instead of becoming 100 shows that the message is dropped whole, not taken
    // in part.
    ASSERT_TRUE(peer_sends(MessageKind::PUPPET, control, "remote_update_position",
                           Array{7, 2, Vector2(100, 100), Vector2()}));
    // Nothing is expected to change, so there is no condition to wait for; a fixed number of
    // frames gives the message time to arrive.
    run_frames(3);
    EXPECT_EQ(control->Character_Pos_On_Server.x, 600);
    EXPECT_TRUE(log().contains("remote_update_position"));
}

TEST_F(CharacterControlTest, WithAFifthOfTheStreamLostTheCopyStaysWithinTheSnapDistance) {
    start(Role::CLIENT);
    auto* control = chick_with_control();
    ASSERT_NE(control, nullptr);
    Character_Chick* chick = chick_;
    net::LinkConditions lossy;
    lossy.loss = 0.2;
    net_.set_conditions(lossy);
    // The host's chick walks right 3 px a frame; every other frame goes out, unreliably.
    double worst = 0;
    // The host moves 6 px between two sends. One lost message stretches that to four frames and 12
    // px, two in a row to 18 px, so the copy has to catch up from growing gaps. At f = 20, for
    // example, the host is at 360.
    for (int f = 0; f < 120; ++f) {
        const Vector2 host_at{300.0 + 3.0 * f, 300};
        if (f % 2 == 0)
            peer_->session->send(MessageKind::PUPPET, control->get_path(), "remote_update_position",
                                 Array{0, 2, host_at, host_at + Vector2(400, 0)}, false);
        run_frames(1);
        // The first eleven frames are left out, giving the stream time to start and the copy time
        // to settle behind it.
        if (f > 10) worst = std::max(worst, std::abs(chick->get_global_position().x - host_at.x));
    }
    // The bound is the control's own snap constant, so this check moves with it if the distance is
    // changed.
    EXPECT_LE(worst, NetWork_Character_Control_Basic::FOLLOW_SNAP);
}

// ---- how often the host streams ----------------------------------------------------

TEST_F(CharacterControlTest, AHostChickGoesOutEveryUpdateCountdownPlusOneFramesFromItsFirst) {
    start(Role::HOST);
    auto* chick = put<Character_Chick>("Character/Character_Chick", {300, 300});
    sent_.clear();
    std::vector<int> frames;
    // `stream_frames` needs a control to begin with, and here the chick has only just been added.
    // The control is therefore looked up anew after each frame, so that a stream on the very first
    // frame is counted too.
    for (int f = 1; f <= 6; ++f) {
        sent_.clear();
        run_frames(1);
        if (auto* c = dynamic_cast<Node*>(chick->get_node_or_null("Network_Chick_Control")))
            if (sent_to(c, "remote_update_position")) frames.push_back(f);
    }
    // A send every second frame, counting from the first: a countdown of one, plus the frame that
    // sends.
    EXPECT_EQ(frames, (std::vector<int>{1, 3, 5}));
    auto* control = control_of<Network_Chick_Control>(chick, "Network_Chick_Control");
    // The running countdown is zeroed along with the setting; a remainder from the old period
    // could otherwise delay the first send. With zero the period is 0 + 1, so every frame sends.
    control->Update_Countdown = 0;
    control->Current_Update_Countdown = 0;
    EXPECT_EQ(stream_frames(control, "remote_update_position", 4), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(CharacterControlTest, ABatIsStreamedEveryFrameWhateverItsCountdown) {
    start(Role::HOST);
    auto* bat = put<Enemy_Bat>("Character/Enemy/Enemy_Bat", {300, 200});
    run_frames(2);
    auto* control = control_of<Network_Enemy_Bat_Control>(bat, "Network_Enemy_Bat_Control");
    ASSERT_NE(control, nullptr);
    bat->activate();
    // By the chick's rule a countdown of 3 would send on every fourth frame. The bat must still
    // send on all four, and through its own method, `puppet_update_position_fly`.
    control->Update_Countdown = 3;
    EXPECT_EQ(stream_frames(control, "puppet_update_position_fly", 4), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(CharacterControlTest, ADeactivatedEnemySendsNothingUntilActivatedAndItsCopyStopsFollowing) {
    start(Role::HOST);
    auto* control = wolf_with_control();
    ASSERT_NE(control, nullptr);
    Enemy_Wolf* wolf = wolf_;
    wolf->activate();
    EXPECT_FALSE(stream_frames(control, "remote_update_position", 4).empty());
    // Cleared right before the switch so that exactly one `puppet_deactivate` can be counted. No
    // frame runs in between: the message has to go out within `deactivate()` itself.
    sent_.clear();
    wolf->deactivate();
    EXPECT_EQ(sent_to(control, "puppet_deactivate"), 1);
    // Comes after the count above because `stream_frames` empties `sent_`. Six frames cover
    // several send periods, so an empty result is not just a gap between two sends.
    EXPECT_TRUE(stream_frames(control, "remote_update_position", 6).empty());
    wolf->activate();
    EXPECT_EQ(sent_to(control, "puppet_activate"), 1);
    EXPECT_FALSE(stream_frames(control, "remote_update_position", 4).empty());
}

TEST_F(CharacterControlTest, AClientsEnemyStopsFollowingAtTheHostsDeactivate) {
    start(Role::CLIENT);
    auto* control = wolf_with_control();
    ASSERT_NE(control, nullptr);
    Enemy_Wolf* wolf = wolf_;
    ASSERT_TRUE(peer_sends(MessageKind::PUPPET, control, "puppet_deactivate", Array()));
    ASSERT_TRUE(run_until([&] { return !control->is_streaming(); }, 10));
    const double x = wolf->get_global_position().x;
    // 200 px is far beyond the snap distance, so a copy that still followed would visibly jump
    // there.
    const Vector2 away = wolf->get_global_position() + Vector2(200, 0);
    ASSERT_TRUE(peer_sends(MessageKind::PUPPET, control, "remote_update_position", Array{2, 2, away, Vector2()}));
    // Proves that the position arrived. Without this wait, the wolf standing still could simply
    // mean that the message was still on its way.
    ASSERT_TRUE(run_until([&] { return control->has_stream(); }, 10));
    run_frames(3);
    EXPECT_NEAR(wolf->get_global_position().x, x, 5);
    ASSERT_TRUE(peer_sends(MessageKind::PUPPET, control, "puppet_activate", Array()));
    ASSERT_TRUE(run_until([&] { return control->is_streaming(); }, 10));
    // No new position is sent after the activation. The wolf reaches x + 200 from the one received
    // while it was inactive, so that position must be kept and not thrown away.
    run_frames(2);
    EXPECT_NEAR(wolf->get_global_position().x, x + 200, 30);
}

// ---- the enemies' own moves --------------------------------------------------------

TEST_F(CharacterControlTest, AWolfsRollGoesOutAsPuppetRoll) {
    start(Role::HOST);
    auto* control = wolf_with_control();
    ASSERT_NE(control, nullptr);
    Enemy_Wolf* wolf = wolf_;
    sent_.clear();
    // Emitting the signal directly tests the link from signal to message without waiting for the
    // wolf to decide to roll. The message is expected at once, with no frame run.
    wolf->signal_real_roll.emit();
    EXPECT_EQ(sent_to(control, "puppet_roll"), 1);
    EXPECT_EQ(sent_to(control, "real_roll"), 0);
}

TEST_F(CharacterControlTest, TheCatsSwingFinishAndSparkAndTheBossAndTurtleMovesReachTheClients) {
    start(Role::HOST);
    auto* cat_ = put<Ninja_Cat>("Character/Enemy/Ninja_Cat/Ninja_Cat", {300, 300});
    auto* jack = put<GreyWolf_Jack>("Character/Enemy/GreyWolf_Jack/GreyWolf_Jack", {600, 300});
    auto* turtle = put<Enemy_Snapping_Turtle>("Character/Enemy/Enemy_Snapping_Turtle", {900, 300});
    run_frames(3);
    sent_.clear();
    cat_->signal_attack.emit();
    cat_->signal_attack_finish.emit();
    cat_->signal_generate_sword_spark.emit(Vector2(310, 290));
    jack->signal_enter_stage_two_begin.emit();
    jack->signal_inspire.emit();
    turtle->turtle_hide();
    // These messages are addressed to the characters themselves, unlike the wolf's roll, which
    // goes to its control node. The target passed to `sent_to` has to follow that difference.
    EXPECT_EQ(sent_to(cat_, "attack"), 1);
    EXPECT_EQ(sent_to(cat_, "attack_finish"), 1);
    // `sent_to` only counts, so the message is searched for by hand to read its argument: the
    // spark's position must travel unchanged. The ASSERT keeps the end iterator from being
    // dereferenced.
    auto spark = std::find_if(sent_.begin(), sent_.end(), [](const net::Message& m) { return m.method == "generate_sword_spark"; });
    ASSERT_NE(spark, sent_.end());
    EXPECT_EQ(spark->args[0].as_vector2(), Vector2(310, 290));
    EXPECT_EQ(sent_to(jack, "enter_stage_two_begin"), 1);
    EXPECT_EQ(sent_to(jack, "inspire"), 1);
    // Once, by the control, not once more by the turtle itself.
    EXPECT_EQ(sent_to(turtle, "turtle_hide"), 1);
}

TEST_F(CharacterControlTest, AClientsEnemyBodyAreaLosesTheHostsHitBits) {
    start(Role::CLIENT);
    auto* wolf = put<Enemy_Wolf>("Character/Enemy/Enemy_Wolf", {300, 300});
    auto* bat = put<Enemy_Bat>("Character/Enemy/Enemy_Bat", {600, 200});
    run_frames(3);
    auto* wolf_area = dynamic_cast<CollisionObject*>(wolf->get_node("BodyArea"));
    auto* bat_area = dynamic_cast<CollisionObject*>(bat->get_node("BodyArea"));
    ASSERT_TRUE(wolf_area && bat_area);
    // Wolf and bat have different bit lists, so each area is checked against its own. With these
    // bits off, the client's copy does not detect hits on those layers by itself.
    for (int b : {1, 3, 6, 14}) EXPECT_FALSE(wolf_area->get_collision_mask_bit(b)) << b;
    for (int b : {0, 1, 5, 6}) EXPECT_FALSE(bat_area->get_collision_mask_bit(b)) << b;
}

TEST_F(CharacterControlTest, AClientsChickBodyAreaLosesTheHostsHitBits) {
    start(Role::CLIENT);
    ASSERT_NE(chick_with_control(), nullptr);
    auto* area = dynamic_cast<CollisionObject*>(chick_->get_node("BodyArea"));
    ASSERT_NE(area, nullptr);
    // The chick has its own list again, longer than the wolf's or the bat's.
    for (int b : {0, 2, 5, 6, 11, 14}) EXPECT_FALSE(area->get_collision_mask_bit(b)) << b;
}

// ---- forged messages -------------------------------------------------------------------

TEST_F(CharacterControlTest, AClientStreamingAHostChickIsRefusedWhereTheHostAcceptsMessages) {
    start(Role::HOST);
    auto* control = chick_with_control();
    ASSERT_NE(control, nullptr);
    const Vector2 before = control->Character_Pos_On_Server;
    log().clear();
    // The peer plays as number 2 and the chick is the host's, so the call is refused on ownership;
    // the log text says that it is not player 2's to call. The arguments are valid, which leaves
    // the sender as the only reason.
    ASSERT_TRUE(peer_sends(MessageKind::REMOTE, control, "remote_update_position",
                           Array{0, 2, Vector2(900, 100), Vector2()}));
    run_frames(3);
    EXPECT_EQ(control->Character_Pos_On_Server, before);
    EXPECT_TRUE(log().contains("不归玩家2调用"));
}

TEST_F(CharacterControlTest, AHitOutsideTheFourTypesIsDroppedOnTheClient) {
    start(Role::CLIENT);
    auto* control = chick_with_control();
    ASSERT_NE(control, nullptr);
    Character_Chick* chick = chick_;
    const int health = chick->Current_Health;
    log().clear();
    // The third argument is the hit type; 9 lies outside the four types, so health must stay as it
    // was.
    ASSERT_TRUE(peer_sends(MessageKind::PUPPET, control, "puppet_under_attack", Array{3, Vector2(1, 0), 9, 1.0}));
    run_frames(3);
    EXPECT_EQ(chick->Current_Health, health);
    EXPECT_TRUE(log().contains("puppet_under_attack"));
    // The same hit with type 0 does lower the health. This shows that the first one was dropped
    // for its type and not because hits from the host fail to arrive.
    ASSERT_TRUE(peer_sends(MessageKind::PUPPET, control, "puppet_under_attack", Array{3, Vector2(1, 0), 0, 1.0}));
    ASSERT_TRUE(run_until([&] { return chick->Current_Health < health; }, 10));
}

}  // namespace
}  // namespace ff::game::test

namespace ff::game::test {
namespace {

// A client's own player (number 2) and its copy of the host's player, each with its control.
class PlayerCountdownTest : public CharacterControlTest {
protected:
    // Starts the client role before creating the bodies, so both are set up as a client's. The
    // host's body stands 700 px from the client's own, which leaves a clear distance for the
    // countdown test to close.
    void SetUp() override {
        CharacterControlTest::SetUp();
        start(Role::CLIENT);
        host_ = player_body(1, true, {1000, 300});
        own_ = player_body(2, false, {300, 300});
        run_frames(2);
        // The player list stores instance ids, not pointers, so the host's body is entered under
        // number 1 by its id.
        network().Network_Player_List.set(1, Variant(host_->get_instance_id()));
        own_control_ = control_of<Network_Player_Control>(own_, "Network_Player_Control");
        host_control_ = control_of<Network_Player_Control>(host_, "Network_Player_Control");
        ASSERT_TRUE(own_control_ && host_control_);
        own_control_->Multiplayer_Camera_Mode = true;
    }
    Character_Player_Basic* player_body(int n, bool network_player, Vector2 at) {
        return add_player_body(scene_, n, network_player, at);
    }
    // Calls the area handler directly with the host's `Character_Pos` node, so neither body has to
    // move and the distance between them stays under the test's control.
    void leave() { own_control_->on_server_area_exited(host_control_->get_node("Character_Pos")); }
    void come_back() { own_control_->on_server_area_entered(host_control_->get_node("Character_Pos")); }
    // One tick is 60 frames; the two extra make sure the n-th tick has passed without reaching the
    // next. `ticks(3)` runs 182 frames.
    void ticks(int n) { run_frames(n * 60 + 2); }
    // The range marker is read from the host's control, since the client's own control has no such
    // node.
    bool range_shown() { return host_control_->get_node_as<Node2D>("Sever_Player_Range")->is_visible(); }

    Character_Player_Basic* host_ = nullptr;
    Character_Player_Basic* own_ = nullptr;
    Network_Player_Control* own_control_ = nullptr;
    Network_Player_Control* host_control_ = nullptr;
};

TEST_F(PlayerCountdownTest, SixTicksOutOfReachPutTheClientBesideTheHostAndComingBackAtThreeStopsIt) {
    EXPECT_TRUE(own_->is_Client_Character);
    EXPECT_EQ(own_->get_node_or_null("Network_Player_Control/Sever_Player_Range"), nullptr);
    leave();
    EXPECT_TRUE(range_shown());
    ticks(3);
    // Counts down from 6, so three ticks leave 3.
    EXPECT_EQ(own_control_->Camera_Reset_Time_Left, 3);
    come_back();
    EXPECT_EQ(own_control_->Camera_Reset_Time_Left, 6);
    EXPECT_FALSE(range_shown());
    // Two more ticks with the value still at 6 show that coming back stopped the countdown and did
    // not merely restart it.
    ticks(2);
    EXPECT_EQ(own_control_->Camera_Reset_Time_Left, 6);
    leave();
    // Five ticks leave 1 and the player must not have moved yet. The sixth moves it beside the
    // host, sets the count back to 6 and hides the range.
    ticks(5);
    EXPECT_EQ(own_control_->Camera_Reset_Time_Left, 1);
    EXPECT_GT(std::abs(own_->get_global_position().x - host_->get_global_position().x), 100);
    ticks(1);
    EXPECT_NEAR(own_->get_global_position().x, host_->get_global_position().x, 1);
    EXPECT_EQ(own_control_->Camera_Reset_Time_Left, 6);
    EXPECT_FALSE(range_shown());
}

TEST_F(PlayerCountdownTest, ADeadClientPlayerLeavingTheHostsReachStartsNoCountdown) {
    // Must be set before `leave()`, as the exit handler is what would start the countdown.
    own_->is_Dead = true;
    leave();
    ticks(2);
    EXPECT_EQ(own_control_->Camera_Reset_Time_Left, 6);
    EXPECT_FALSE(range_shown());
}

TEST_F(PlayerCountdownTest, AStateOutsideThePlayersStatesIsDroppedWithItsLog) {
    log().clear();
    // 99 is not one of the player's states. The log line, which says that the state does not
    // exist, shows the message did arrive, so the unchanged state is a refusal and not a late
    // delivery.
    ASSERT_TRUE(peer_sends(MessageKind::PUPPET, host_control_, "puppet_change_state", Array{99}));
    run_frames(3);
    EXPECT_TRUE(log().contains("状态不存在: 99"));
    EXPECT_EQ(host_->state, Character_Player_Basic::NORMAL);
}

TEST_F(PlayerCountdownTest, EveryPlayerBodyAreaOnAClientLosesTheHostsHitBitsAndTakesTheHostsHit) {
    // Covers the client's own player as well as its copy of the host's: on a client neither may
    // detect these hits by itself.
    for (Character_Player_Basic* p : {own_, host_}) {
        auto* area = dynamic_cast<CollisionObject*>(p->get_node("BodyArea"));
        ASSERT_NE(area, nullptr);
        for (int b : {1, 2, 8, 9, 14}) EXPECT_FALSE(area->get_collision_mask_bit(b)) << b;
    }
    const int health = host_->Current_Health;
    // With the bits off, damage comes in through the host's message, so health must still fall
    // this way.
    ASSERT_TRUE(peer_sends(MessageKind::PUPPET, host_control_, "puppet_under_attack", Array{3, Vector2(1, 0), 0, 1.0}));
    ASSERT_TRUE(run_until([&] { return host_->Current_Health < health; }, 10));
}

TEST_F(PlayerCountdownTest, AHostsPathNamingAWallIsNeitherPickedUpNorShownAsTipsAndIsLogged) {
    // The wall really exists, so the paths below lead to a node. What gets them refused is the
    // kind of node, not a failed lookup.
    auto* wall = scene_->add_new<StaticBody>("Wall");
    run_frames(1);
    Node* props = host_->get_node_or_null("Prop_Manager");
    ASSERT_NE(props, nullptr);
    struct Case {
        const Node* target;
        const char* method;
        Array args;
        const char* line;
    };
    // The prop manager is given the wall's full path, the control's two methods just its name.
    // Each row also holds the log text expected: not a pickable object in the current scene, or
    // not an object that can be interacted with.
    for (const Case& c : {Case{props, "Pickup_coin_network", Array{String(wall->get_path())}, "不是当前场景中的可拾取物"},
                          Case{host_control_, "puppet_pickup_coin", Array{String("Wall")}, "不是当前场景中的可拾取物"},
                          Case{host_control_, "puppet_Receive_Tips", Array{"K_TIP", "K_TIP", "K_TIP", String("Wall")},
                               "不是可互动的物体: Wall"}}) {
        SCOPED_TRACE(c.method);
        log().clear();
        ASSERT_TRUE(peer_sends(MessageKind::PUPPET, c.target, c.method, c.args));
        ASSERT_TRUE(run_until([&] { return log().contains(c.line); }, 10));
        // A pickup that went through could remove the node, so the wall must still be found; the
        // tips case must likewise leave no interaction target on the host's player.
        EXPECT_EQ(scene_->get_node_or_null("Wall"), wall);
        EXPECT_EQ(object_cast<Node>(host_->Interact_Body), nullptr);
    }
}

}  // namespace
}  // namespace ff::game::test

namespace ff::game::test {
namespace {

// The game hosts; the peer is player 2, whose character the host also runs.
class PlayerRequestTest : public CharacterControlTest {
protected:
    Network_Player_Control* client_control_ = nullptr;
    Network_Player_Control* own_control_ = nullptr;
    // Player 2's body is marked as a network player and player 1's is not, matching who controls
    // each. Both controls are needed because the tests send the same request to each and compare
    // the outcome.
    void SetUp() override {
        CharacterControlTest::SetUp();
        start(Role::HOST);
        client_control_ = body_control(2, true, {600, 300});
        own_control_ = body_control(1, false, {300, 300});
        ASSERT_TRUE(client_control_ && own_control_);
    }
    // Adds the body and runs two frames before fetching the control, so what is returned has
    // already been through its first frames. It can be null, which `SetUp` checks.
    Network_Player_Control* body_control(int n, bool network_player, Vector2 at) {
        auto* body = add_player_body(scene_, n, network_player, at);
        run_frames(2);
        return control_of<Network_Player_Control>(body, "Network_Player_Control");
    }
};

TEST_F(PlayerRequestTest, AClientsInteractRunsOnTheHostsCopyOfItsOwnPlayerOnly) {
    log().clear();
    ASSERT_TRUE(peer_sends(MessageKind::MASTER, client_control_, "master_interact", Array()));
    ASSERT_TRUE(run_until([&] { return log().contains("客户端:Player2 尝试进行互动"); }, 10));
    // The accepted request has just logged the very text that must be absent after the next one,
    // so the log is emptied between the two.
    log().clear();
    ASSERT_TRUE(peer_sends(MessageKind::MASTER, own_control_, "master_interact", Array()));
    run_frames(3);
    EXPECT_FALSE(log().contains("尝试进行互动"));
    EXPECT_TRUE(log().contains("不归玩家2调用"));
}

TEST_F(PlayerRequestTest, AClientStreamingTheHostsPlayerIsDroppedOnTheHostAndNeverRelayed) {
    const Vector2 before = own_control_->Character_Pos_On_Server;
    sent_.clear();
    log().clear();
    ASSERT_TRUE(peer_sends(MessageKind::REMOTE, own_control_, "remote_update_position",
                           Array{0, 2, Vector2(2000, 100), Vector2()}));
    run_frames(3);
    EXPECT_EQ(own_control_->Character_Pos_On_Server, before);
    EXPECT_TRUE(log().contains("不归玩家2调用"));
    // `origin` is the player a message started from. A relayed stream would still carry 2, so no
    // message sent since the clear may have it.
    for (const net::Message& m : sent_) EXPECT_NE(m.origin, 2) << m.method;
    // Its own player's stream is taken.
    ASSERT_TRUE(peer_sends(MessageKind::REMOTE, client_control_, "remote_update_position",
                           Array{0, 2, Vector2(700, 300), Vector2()}));
    // The same kind of message for the peer's own player is accepted, so the refusal above depends
    // on whose player is named and not on the message kind.
    ASSERT_TRUE(run_until([&] { return client_control_->has_stream(); }, 10));
}

}  // namespace
}  // namespace ff::game::test
