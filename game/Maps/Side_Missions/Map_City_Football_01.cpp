/*
 * Adds a single match ball to the shared game rules. A launch starts the game and makes the ball;
 * a goal scores, removes the ball and, if nobody has won, starts Timer so the launcher can be
 * worked for the next one. Current_Ball links these steps, as goals and removal apply to that ball
 * alone. The host scores and pushes its ball, while clients make and delete their own copies on
 * its messages.
 */
#include "game/Maps/Side_Missions/Map_City_Football_01.h"

#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Building/Football_Gate.h"
#include "game/Maps/Global.h"
#include "game/Maps/Side_Missions/Football_Game_Launcher.h"
#include "game/Maps/Side_Missions/Scoreboard.h"
#include "game/Network/NetWorkManager.h"

#include <cmath>

namespace ff::game {

FF_IMPLEMENT_CLASS(Map_City_Football_01)

namespace {
constexpr double LAUNCHER_X = 4160;
// Puts the gates at x 2260 and 6060.
constexpr double GATE_X = 1900;
}  // namespace

void Map_City_Football_01::bind(ClassInfo& c) {
    using F = Map_City_Football_01;
    c.property("Football", &F::Football);
    c.property("Goal_Effect", &F::Goal_Effect);
    c.property("Current_Ball", &F::Current_Ball);
    c.method("football_goal_L", &F::football_goal_L, CALL_SCRIPT);
    c.method("football_goal_R", &F::football_goal_R, CALL_SCRIPT);
    c.method("generate_goal_effect", &F::generate_goal_effect, CALL_FROM_HOST);
    c.method("generate_ball", &F::generate_ball, CALL_SCRIPT);
    c.method("generate_ball_network", &F::generate_ball_network, CALL_FROM_HOST);
    c.method("reset_ball", &F::reset_ball, CALL_SCRIPT);
    c.method("delete_ball", &F::delete_ball, CALL_FROM_HOST);
}

Node* Map_City_Football_01::build() {
    auto* ground = new Map_City_Football_01();
    build_into(ground, Football_Game_Launcher::Football, LAUNCHER_X);
    Node* environment = ground->get_node_or_null("Environment");
    for (bool right : {false, true})
        if (auto* gate = SceneRegistry::get().instance_as<Football_Gate>("Building/Football_Gate")) {
            gate->set_name(right ? "Football_Gate2" : "Football_Gate");
            gate->Gate_Dir = right ? Football_Gate::Right : Football_Gate::Left;
            gate->set_position({LAUNCHER_X + (right ? GATE_X : -GATE_X), 0});
            environment->add_child(gate);
        }
    return ground;
}

Map_City_Football_01::Map_City_Football_01() { set_name("Map_City_Football_01"); }

// A ball in the left gate is a goal for the right board, and the other way round.
void Map_City_Football_01::connect_goals() {
    const struct {
        const char* path;
        void (Map_City_Football_01::*goal)(Node*);
    } gates[] = {{"Environment/Football_Gate", &Map_City_Football_01::football_goal_R},
                 {"Environment/Football_Gate2", &Map_City_Football_01::football_goal_L}};
    for (const auto& g : gates) {
        if (auto* gate = dynamic_cast<Football_Gate*>(get_node_or_null(g.path)))
            gate->signal_goal.connect(this, g.goal);
        else
            log_warning(cat("足球场缺少 ", g.path));
    }
}

void Map_City_Football_01::football_goal_L(Node* ball) { football_goal(ball, true); }
void Map_City_Football_01::football_goal_R(Node* ball) { football_goal(ball, false); }

void Map_City_Football_01::football_goal(Node* ball, bool left_board) {
    // Only the current ball counts. reset_ball clears Current_Ball, so a ball that is queued for
    // deletion cannot score again if the gate reports it twice.
    if (!ball || !Game_is_On || ball->get_instance_id() != Current_Ball) return;
    Scoreboard* b = board(left_board);
    if (!b) return;
    b->score();
    if (auto* at = dynamic_cast<Node2D*>(ball)) generate_goal_effect(at->get_global_position());
    // win must come before reset_ball, which reads the GameOver flag set here to tell a won game
    // from an ordinary goal.
    if (b->Score == Win_Score) win(left_board ? "L" : "R");
    reset_ball();
    play_sound(GOAL_SOUND);
}

void Map_City_Football_01::generate_goal_effect(Vector2 pos) {
    // A NaN or infinite position is dropped before it is mirrored or used to place an effect.
    if (!std::isfinite(pos.x) || !std::isfinite(pos.y)) {
        log_warning("进球特效的位置无效，丢弃");
        return;
    }
    if (!NetWorkManager::mirror_from_host(this, "generate_goal_effect", Array{pos})) return;
    if (Global* global = Global::get()) global->instance_effect(Goal_Effect, pos);
}

// Hangs the ball on the current scene, or on this ground if there is none, and places it after
// add_child because a global position depends on the parent. Each machine stores the id of its own
// ball, which delete_ball later needs. Returns null if the scene cannot be made, leaving
// Current_Ball as it was.
Node* Map_City_Football_01::make_ball() {
    Football_Game_Launcher* l = launcher();
    const Vector2 at = l ? l->ball_position() : get_global_position();
    Node* ball = SceneRegistry::get().instance(Football);
    if (!ball) return nullptr;
    ball->set_name("Football_Goal");
    Global* global = Global::get();
    Node* scene = global ? global->get_current_scene() : nullptr;
    (scene ? scene : this)->add_child(ball);
    if (auto* b = dynamic_cast<Node2D*>(ball)) b->set_global_position(at);
    Current_Ball = ball->get_instance_id();
    return ball;
}

void Map_City_Football_01::generate_ball() {
    // Clients are told to make their copy first; the kick-off impulse is then given to the host's
    // or offline ball alone.
    if (NetWorkManager* net = NetWorkManager::get_online(); net && net->is_Server)
        net->puppet_rpc(this, "generate_ball_network", Array());
    if (auto* ball = dynamic_cast<RigidBody*>(make_ball())) ball->apply_central_impulse(KICK_OFF);
}

// The client's copy of the ball; the host's pushes it.
void Map_City_Football_01::generate_ball_network() {
    // Both conditions must hold: this machine is a client, and the call came in as a peer's
    // message. A local call would otherwise make a ball the host knows nothing of.
    if (!NetWorkManager::is_client() || !NetWorkManager::in_peer_call()) {
        log_warning("只有客户端按主机的消息生成足球");
        return;
    }
    if (!NetWorkManager::peer_call_in_scene(this, "generate_ball_network")) return;
    make_ball();
}

// After a win it stops at the GameOver check: Bonus_Timer will start the launcher's reset once the
// coins have fallen, and the salute timers must keep running. After any other goal the launcher is
// reset RESET_DELAY (3 s) later.
void Map_City_Football_01::reset_ball() {
    delete_ball();
    if (GameOver) return;
    if (Timer* t = timer("Timer")) t->start();
    for (const char* name : {"Salute_Timer_L", "Salute_Timer_R"})
        if (Timer* t = timer(name)) t->stop();
}

void Map_City_Football_01::delete_ball() {
    if (!NetWorkManager::mirror_from_host(this, "delete_ball", Array())) return;
    // The id casts to null if the ball is already gone, and the call then just clears
    // Current_Ball.
    if (Node* ball = object_cast<Node>(Current_Ball)) ball->queue_free();
    Current_Ball = ObjectId{};
}

// start_game goes first so that Game_is_On is set before a ball exists that could score.
void Map_City_Football_01::launch_game_real() {
    start_game("K开始比赛");
    generate_ball();
}

}  // namespace ff::game
