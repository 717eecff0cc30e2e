/*
 * Runs one ball game from the choice of teams to the prize and back. launch_game checks the two
 * team lists, start_game opens the boards, and goals go through score_on, which calls win when a
 * board reaches Win_Score. From there timers carry the flow: win_later starts Bonus_Timer, the
 * last coin starts Timer, and Timer resets the launcher so that a new launch can pass. Two flags
 * are shared along the way: Game_is_On lets goals count, and GameOver tells the next start_game to
 * clear the boards. Child nodes are looked up by name at the moment of use.
 */
#include "game/Maps/Side_Missions/Ball_Game_Basic.h"

#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/render/CPUParticles.h"
#include "engine/scene/Timer.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Maps/Side_Missions/Football_Game_Launcher.h"
#include "game/Maps/Side_Missions/Scoreboard.h"
#include "game/Maps/Side_Missions/Team_Selection_Area.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_Events.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/PlayerUI.h"

#include <cmath>

namespace ff::game {

FF_IMPLEMENT_CLASS(Ball_Game_Basic)

namespace {
// The ground's layout around its launcher, on a floor at y 0.
constexpr double BOARD_X = 420;
constexpr double BOARD_Y = -420;
constexpr double AREA_X = 900;
constexpr double SOUND_Y = -200;
constexpr double BONUS_PERIOD = 0.3;
constexpr double RESET_DELAY = 3;
constexpr double SALUTE_PERIOD = 1;

// Code below tests for Blue and takes the rest as Red, so a number such as 7 would count as Red if
// it got past this check.
bool valid_team(int team) { return team == Ball_Game_Basic::Blue || team == Ball_Game_Basic::Red; }

// Built with emitting off, so it stays idle until fire() restarts it. One-shot with explosiveness
// 1 sends the 60 particles out in a single burst; the repeats come from the salute timers.
CPUParticles* add_fireworks(Node* ground, const char* name, Vector2 at) {
    auto* fireworks = ground->add_new<CPUParticles>(name);
    fireworks->set_position(at);
    fireworks->set_amount(60);
    fireworks->set_lifetime(1.2);
    fireworks->set_one_shot(true);
    fireworks->set_explosiveness(1);
    fireworks->set_emitting(false);
    fireworks->direction = {0, -1};
    fireworks->spread = 60;
    fireworks->initial_velocity = 320;
    fireworks->scale_amount = 5;
    fireworks->color = Color::from_rgba8(255, 210, 80);
    return fireworks;
}
}  // namespace

// play_salute, award_bonus and stop_win_effect go through mirror_from_host under these same
// strings, which is why they are the ones registered CALL_FROM_HOST. A renamed method must change
// in both places.
void Ball_Game_Basic::bind(ClassInfo& c) {
    using B = Ball_Game_Basic;
    c.property("Win_Score", &B::Win_Score);
    c.property("Bonus_Num", &B::Bonus_Num);
    c.property("Bonus_Generated", &B::Bonus_Generated);
    c.property("Game_is_On", &B::Game_is_On);
    c.property("GameOver", &B::GameOver);
    c.property("Blue_Team_List", &B::Blue_Team_List);
    c.property("Red_Team_List", &B::Red_Team_List);
    c.property("Coin", &B::Coin);
    c.method("character_choose_team", &B::character_choose_team, CALL_SCRIPT);
    c.method("goal_L", &B::goal_L, CALL_SCRIPT);
    c.method("goal_R", &B::goal_R, CALL_SCRIPT);
    c.method("launch_game", &B::launch_game, CALL_SCRIPT);
    c.method("launch_game_real", &B::launch_game_real, CALL_SCRIPT);
    c.method("win", &B::win, CALL_SCRIPT);
    c.method("play_salute", &B::play_salute, CALL_FROM_HOST);
    c.method("award_bonus", &B::award_bonus, CALL_FROM_HOST);
    c.method("generate_coin", &B::generate_coin, CALL_SCRIPT);
    c.method("stop_win_effect", &B::stop_win_effect, CALL_FROM_HOST);
}

// The node names given here are the ones board(), team_area(), launcher() and timer() search for,
// so a renamed node drops out of the game's rules. With launcher_x 4160 the boards stand at 3740
// and 4580, the team areas at 3260 and 5060.
Ball_Game_Basic* Ball_Game_Basic::build_into(Ball_Game_Basic* ground, int launcher_mode, double launcher_x) {
    ground->add_new<Node2D>("Environment");
    ground->add_child(Scoreboard::build("Scoreboard", Team_Selection_Area::BLUE));
    ground->add_child(Scoreboard::build("Scoreboard2", Team_Selection_Area::RED));
    static_cast<Node2D*>(ground->get_node_or_null("Scoreboard"))->set_position({launcher_x - BOARD_X, BOARD_Y});
    static_cast<Node2D*>(ground->get_node_or_null("Scoreboard2"))->set_position({launcher_x + BOARD_X, BOARD_Y});
    auto* launcher = static_cast<Football_Game_Launcher*>(Football_Game_Launcher::build());
    // Must be set before the launcher enters the tree, since its _ready reads Mode once to pick
    // the picture.
    launcher->Mode = Football_Game_Launcher::Modes(launcher_mode);
    launcher->set_position({launcher_x, 0});
    ground->add_child(launcher);
    ground->add_new<Node2D>("Sound_Position")->set_position({launcher_x, SOUND_Y});
    ground->add_child(Team_Selection_Area::build("Team_Selection_Area", Blue));
    ground->add_child(Team_Selection_Area::build("Team_Selection_Area2", Red));
    static_cast<Node2D*>(ground->get_node_or_null("Team_Selection_Area"))->set_position({launcher_x - AREA_X, 0});
    static_cast<Node2D*>(ground->get_node_or_null("Team_Selection_Area2"))->set_position({launcher_x + AREA_X, 0});
    add_fireworks(ground, "Fireworks_L", {launcher_x - BOARD_X, BOARD_Y});
    add_fireworks(ground, "Fireworks_R", {launcher_x + BOARD_X, BOARD_Y});
    ground->add_new<Timer>("Salute_Timer_L", SALUTE_PERIOD);
    ground->add_new<Timer>("Salute_Timer_R", SALUTE_PERIOD);
    ground->add_new<Timer>("Bonus_Timer", BONUS_PERIOD);
    ground->add_new<Timer>("Timer", RESET_DELAY, true);
    return ground;
}

Ball_Game_Basic::Ball_Game_Basic() { set_name("Ball_Game_Basic"); }

void Ball_Game_Basic::_ready() {
    Node2D::_ready();
    register_sound_object(dynamic_cast<Node2D*>(get_node_or_null("Sound_Position")));
    for (bool first : {true, false})
        if (Team_Selection_Area* area = team_area(first))
            area->signal_Character_Choose_Team.connect(this, &Ball_Game_Basic::character_choose_team);
    // A client leaves this unconnected: working its launcher must not start a game that the host
    // has not checked.
    if (!NetWorkManager::is_client())
        if (Football_Game_Launcher* l = launcher()) l->signal_try_launch.connect(this, &Ball_Game_Basic::launch_game);
    if (Global* global = Global::get(); global && NetWorkManager::get_online())
        if (Character_Player_Control* player = global->get_player())
            if (Node* control = object_cast<Node>(player->Network_Player_Control))
                control->set("Multiplayer_Camera_Mode", false);
    const struct {
        const char* name;
        void (Ball_Game_Basic::*timeout)();
    } timers[] = {{"Timer", &Ball_Game_Basic::on_Timer_timeout},
                  {"Bonus_Timer", &Ball_Game_Basic::on_Bonus_Timer_timeout},
                  {"Salute_Timer_L", &Ball_Game_Basic::on_Salute_Timer_L_timeout},
                  {"Salute_Timer_R", &Ball_Game_Basic::on_Salute_Timer_R_timeout}};
    for (const auto& t : timers)
        if (Timer* tm = timer(t.name)) tm->signal_timeout.connect(this, t.timeout);
    // Virtual, so it is called here and not in the constructor, where C++ would run the empty base
    // version instead of the ground's own.
    connect_goals();
}

// ---- the ground's nodes ----------------------------------------------------------------

Scoreboard* Ball_Game_Basic::board(bool left) const {
    return dynamic_cast<Scoreboard*>(get_node_or_null(left ? "Scoreboard" : "Scoreboard2"));
}

Team_Selection_Area* Ball_Game_Basic::team_area(bool first) const {
    return dynamic_cast<Team_Selection_Area*>(get_node_or_null(first ? "Team_Selection_Area" : "Team_Selection_Area2"));
}

Football_Game_Launcher* Ball_Game_Basic::launcher() const {
    return dynamic_cast<Football_Game_Launcher*>(get_node_or_null("Football_Game_Launcher"));
}

Timer* Ball_Game_Basic::timer(const char* name) const { return dynamic_cast<Timer*>(get_node_or_null(name)); }

// Reaches this machine's player only. Without a player the notice is dropped silently.
void Ball_Game_Basic::notify(const String& key, const String& extra, const String& colour) const {
    if (Global* global = Global::get())
        if (Character_Player_Control* player = global->get_player())
            player->signal_UI_display_notification.emit(key, extra, colour);
}

void Ball_Game_Basic::play_sound(uint32_t id) { post_sound(id, get_node_or_null("Sound_Position")); }

// ---- teams and the launch ----------------------------------------------------------------

void Ball_Game_Basic::character_choose_team(int character_num, int team) {
    if (!valid_team(team)) {
        log_warning(cat("球赛队伍 ", team, " 无效，忽略"));
        return;
    }
    // Taking the number out of both lists first keeps it in one list and there once, so a player
    // who changes sides or picks the same side twice still counts as one in launch_game's sum.
    Blue_Team_List.erase(character_num);
    Red_Team_List.erase(character_num);
    (team == Blue ? Blue_Team_List : Red_Team_List).push_back(character_num);
}

// Offline the local player alone plays: he must be on a side, and one
// player can never make even sides.
void Ball_Game_Basic::launch_game() {
    Football_Game_Launcher* l = launcher();
    if (!l || l->Has_Launched) return;
    const NetWorkManager* net = NetWorkManager::get_online();
    const int64_t players = net ? net->Network_Player_List.size() : 1;
    // With four players online, 2 and 1 fails here, 3 and 1 passes here but fails the next check,
    // and 2 and 2 starts the game. An odd number of online players cannot pass both.
    if (Blue_Team_List.size() + Red_Team_List.size() != players) return refuse("K_Ball_Game_Error_2");
    if (net && Blue_Team_List.size() != Red_Team_List.size()) return refuse("K_Ball_Game_Error_1");
    // Virtual, so that a ground can add its own step to the launch; the football ground brings in
    // its ball there.
    launch_game_real();
}

void Ball_Game_Basic::refuse(const char* key) {
    if (Football_Game_Launcher* l = launcher()) l->alert();
    notify(key, "", "Red");
    log_info(cat("球赛不能开始：", key));
}

void Ball_Game_Basic::launch_game_real() { start_game("K_Ball_Game_Begin"); }

// GameOver separates two kinds of launch. After a win the boards are cleared and the fireworks
// stopped. Otherwise the early return keeps the scores, which the football ground needs: its
// launcher is worked again after a goal that does not win, and 3 to 2 must still be 3 to 2.
void Ball_Game_Basic::start_game(const char* notice) {
    notify(notice, "", "Yellow");
    if (Football_Game_Launcher* l = launcher()) l->launch();
    for (bool first : {true, false})
        if (Team_Selection_Area* area = team_area(first)) area->deactivate();
    Game_is_On = true;
    for (bool left : {true, false})
        if (Scoreboard* b = board(left)) b->activate();
    if (!GameOver) return;
    for (bool left : {true, false})
        if (Scoreboard* b = board(left)) b->reset();
    GameOver = false;
    stop_win_effect();
}

// ---- goals and the win -------------------------------------------------------------------

bool Ball_Game_Basic::score_on(Scoreboard* b, const char* side) {
    if (!b) return false;
    b->score();
    // An exact match, so win runs on the goal that reaches the limit: with Win_Score 12, a Score
    // of 11 plays on and 12 ends the game.
    if (b->Score != Win_Score) return false;
    win(side);
    return true;
}

// Scores on the left board, which is Blue's. Once win() has cleared Game_is_On, a late ball adds
// no point and makes no sound.
void Ball_Game_Basic::goal_L() {
    if (!Game_is_On) return;
    score_on(board(true), "L");
    play_sound(GOAL_SOUND);
}

void Ball_Game_Basic::goal_R() {
    if (!Game_is_On) return;
    score_on(board(false), "R");
    play_sound(GOAL_SOUND);
}

// Left stands for Blue and right for Red, matching the boards in build_into. Game_is_On drops at
// once so that no further goal counts, while GameOver stays set until the next start_game, the
// sign that the boards still show an old result.
void Ball_Game_Basic::win(const String& side) {
    if (side != "L" && side != "R") {
        log_warning(cat("球赛胜方 ", side, " 无效，忽略"));
        return;
    }
    const bool left = side == "L";
    Game_is_On = false;
    if (Scoreboard* b = board(left)) b->win();
    GameOver = true;
    play_salute();
    spawn(win_later(left ? Blue : Red));
}

// Waits BONUS_DELAY (1.5 s) after the win, then pays the team and reopens the team areas that
// start_game closed. Bonus_Generated must return to 0 before the timer runs, or a second game
// would find its coins already used up.
Task Ball_Game_Basic::win_later(int team) {
    co_await wait(BONUS_DELAY);
    Bonus_Generated = 0;
    if (Timer* t = timer("Bonus_Timer")) t->start();
    award_bonus(team);
    for (bool first : {true, false})
        if (Team_Selection_Area* area = team_area(first)) area->activate();
}

// The left side fires directly because its timer first ticks a whole period later. The right side
// follows after SECOND_SALUTE_DELAY, and both repeat until their timers are stopped.
void Ball_Game_Basic::play_salute() {
    if (!NetWorkManager::mirror_from_host(this, "play_salute", Array())) return;
    play_sound(SALUTE_SOUND);
    if (Timer* t = timer("Salute_Timer_L")) t->start();
    fire("L");
    spawn(second_salute_later(salute_run_));
}

Task Ball_Game_Basic::second_salute_later(int run) {
    co_await wait(SECOND_SALUTE_DELAY);
    // If stop_win_effect ran during the wait, the count has moved on, say from 0 to 1, and the
    // salute belongs to a finished celebration. Starting the right timer now would set fireworks
    // off over the next game.
    if (run != salute_run_) co_return;
    if (Timer* t = timer("Salute_Timer_R")) t->start();
    fire("R");
}

void Ball_Game_Basic::fire(const char* side) {
    // A one-shot emitter falls quiet after its burst, so each salute has to restart it.
    if (auto* fireworks = dynamic_cast<CPUParticles*>(get_node_or_null(cat("Fireworks_", side)))) fireworks->restart();
    play_sound(FIREWORK_SOUND);
}

void Ball_Game_Basic::on_Salute_Timer_L_timeout() { fire("L"); }
void Ball_Game_Basic::on_Salute_Timer_R_timeout() { fire("R"); }

void Ball_Game_Basic::stop_win_effect() {
    if (!NetWorkManager::mirror_from_host(this, "stop_win_effect", Array())) return;
    // Stopping the timers is not enough: a second salute still in its wait has not started its
    // timer yet, and only the changed count holds it back.
    ++salute_run_;
    for (const char* side : {"L", "R"}) {
        if (auto* fireworks = dynamic_cast<CPUParticles*>(get_node_or_null(cat("Fireworks_", side))))
            fireworks->set_emitting(false);
        if (Timer* t = timer(cat("Salute_Timer_", side).c_str())) t->stop();
    }
}

// ---- the prize --------------------------------------------------------------------------

// A client's lists stay empty: its own player's side is the host's mark.
bool Ball_Game_Basic::local_player_won(int team) const {
    const Global* global = Global::get();
    const Character_Player_Control* player = global ? global->get_player() : nullptr;
    if (!player) return false;
    if (NetWorkManager::is_client()) return int(player->Team) == team;
    return (team == Blue ? Blue_Team_List : Red_Team_List).has(player->Player_Num);
}

// Each machine pays its own player, so every winner gets the full BONUS of 3000 and not a share of
// it. The team is checked before mirroring, which keeps a bad number from being passed on to
// clients.
void Ball_Game_Basic::award_bonus(int win_team) {
    if (!valid_team(win_team)) {
        log_warning(cat("球赛奖励的队伍 ", win_team, " 无效，丢弃"));
        return;
    }
    if (!NetWorkManager::mirror_from_host(this, "award_bonus", Array{int64_t(win_team)})) return;
    if (!local_player_won(win_team)) return;
    GameData* data = GameData::get();
    if (!data) return;
    data->Money += BONUS;
    // Used without a null check because local_player_won has already returned false when there is
    // no Global or no player.
    Character_Player_Control* player = Global::get()->get_player();
    if (player->UI) player->UI->update_money();
    notify("K_Coin", std::to_string(BONUS), "Yellow");
    if (SoundUi* sound = SoundUi::get()) sound->play_checkout_counter_sound();
    log_info(cat("球赛获胜，奖励金币 ", BONUS));
}

// Drops one coin within COIN_SPREAD to either side of the ball position, at the fixed height
// COIN_Y. With the ball position at x 4160 that means x from 3712 to 4608. The random point is
// drawn once and used for both the spawn and the announcement, so the two agree.
void Ball_Game_Basic::generate_coin() {
    Football_Game_Launcher* l = launcher();
    const double mid = l ? l->ball_position().x : get_global_position().x;
    const Vector2 at{mid + Rng::global().randf_range(-COIN_SPREAD, COIN_SPREAD), COIN_Y};
    Node* coin = Global::spawn_in_scene(Coin, at, {}, false, this);
    NetWorkManager::announce_node(coin, "instance_node", Array{String("R7"), at});
}

// Drops one coin a tick. With Bonus_Num 10 and a period of 0.3 s the tenth falls 3 s after the
// start, and that same tick starts Timer and stops this one. A Bonus_Num of 0 drops nothing but
// still leads to the reset. A client makes no coins and stops its timer at the first tick.
void Ball_Game_Basic::on_Bonus_Timer_timeout() {
    Timer* bonus = timer("Bonus_Timer");
    if (!NetWorkManager::is_client()) {
        if (Bonus_Generated < Bonus_Num) {
            generate_coin();
            ++Bonus_Generated;
        }
        if (Bonus_Generated < Bonus_Num) return;
        if (Timer* reset = timer("Timer")) reset->start();
    }
    if (bonus) bonus->stop();
}

// Closes the circle by letting the launcher be worked again. After a win Bonus_Timer leads here;
// the football ground also starts this timer after an ordinary goal.
void Ball_Game_Basic::on_Timer_timeout() {
    if (Football_Game_Launcher* l = launcher()) l->reset();
}

}  // namespace ff::game
