/*
 * Runs the defense mission's start, its timers and its loss. _ready sets the enemy budget, gathers
 * the crates and spawn points and connects three timers. create_level prepares the enemies, then
 * create_level_in_step waits for the clients, fills the crates and calls create_level_complete,
 * which the host also sends to the clients. The hold timer then leads to win, while each lost
 * crate comes in through goods_destroyed and the last one leads to game_over. Level_Completed and
 * Has_Lost keep the start and the loss from running twice.
 */
#include "game/Maps/Map_Jungle/Jungle_Defense_Maps/Jungle_Defense_Maps_1.h"

#include <cmath>

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/Timer.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Maps/Global.h"
#include "game/Maps/Map_Jungle/Jungle_Defense_Maps/Defense_Map_Goods.h"
#include "game/Maps/Map_Jungle/Jungle_Defense_Maps/Enemy_Generate_Pos.h"
#include "game/Network/NetWorkManager.h"
#include "game/Network/Network_Player_Control.h"
#include "game/UI/PlayerUI.h"
#include "game/UI/Player_UI/Defense_Map_Countdown.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Jungle_Defense_Maps_1)

namespace {
using M = Jungle_Defense_Maps_1;
NetWorkManager* online_host() {
    NetWorkManager* net = NetWorkManager::get_online();
    return net && net->is_Server ? net : nullptr;
}

int threat_level() {
    const Global* global = Global::get();
    return global ? global->Threat_level : 0;
}

Character_Player_Control* local_player() {
    Global* global = Global::get();
    return global ? global->get_player() : nullptr;
}

// Null when the player, its UI or the countdown is missing, so callers need a single test.
Defense_Map_Countdown* countdown() {
    Character_Player_Control* player = local_player();
    return player && player->UI ? player->UI->Defense_Map_Countdown_UI : nullptr;
}
}  // namespace

void Jungle_Defense_Maps_1::bind(ClassInfo& c) {
    c.property("Hold_Time", &M::Hold_Time);
    c.property("Attack_Time", &M::Attack_Time);
    c.property("Enemy_Strength_Point", &M::Enemy_Strength_Point);
    c.property("Enemy_Number", &M::Enemy_Number);
    c.property("Enemy_Troop_Num", &M::Enemy_Troop_Num);
    c.property("Enemy_Pool", &M::Enemy_Pool);
    c.property("Enemy_Generate_List", &M::Enemy_Generate_List);
    c.property("Goods_List", &M::Goods_List);
    c.property("Enemy_List", &M::Enemy_List);
    c.property("Level_Summary_UI", &M::Level_Summary_UI);
    // The host sends this by name from create_level_complete, so the two strings must match.
    c.method("create_level_complete", &M::create_level_complete, CALL_FROM_HOST);
    c.method("win", &M::win, CALL_FROM_HOST);
    c.method("set_enemy", &M::set_enemy, CALL_SCRIPT);
    c.method("create_enemy_generate_list", &M::create_enemy_generate_list, CALL_SCRIPT);
    c.method("choose_strategy", &M::choose_strategy, CALL_SCRIPT);
    c.method("start_attack", &M::start_attack, CALL_SCRIPT);
    c.method("alert_light", &M::alert_light, CALL_SCRIPT);
    c.method("goods_destroyed", &M::goods_destroyed, CALL_SCRIPT);
    c.method("game_over", &M::game_over, CALL_SCRIPT);
}

Jungle_Defense_Maps_1::Jungle_Defense_Maps_1() { set_name("Jungle_Defense_Maps_1"); }

Node* Jungle_Defense_Maps_1::build() { return build_scene(new Jungle_Defense_Maps_1(), 2); }

void Jungle_Defense_Maps_1::_ready() {
    Map_Start::_ready();
    set_physics_process(false);
    // The budget is rounded to the nearest whole number: threat 3 gives 6 + 4.2 = 10.2, so 10, and
    // threat 4 gives 11.6, so 12. Later changes of the threat level do not alter it.
    Enemy_Strength_Point = int(std::lround(BASE_STRENGTH + STRENGTH_PER_THREAT * threat_level()));
    Goods_List.clear();
    if (Node* crates = get_node_or_null("Treasure_Position"))
        for (Node* n : crates->get_children())
            if (auto* goods = dynamic_cast<Defense_Map_Goods*>(n)) {
                // Crates must be both connected and listed: an unlisted one would not count as
                // standing, and an unconnected one would stay in the list after its loss.
                goods->signal_dead.connect(this, &M::goods_destroyed);
                Goods_List.push_back(Variant(goods));
            }
    if (Node* points = get_node_or_null("Enemy_Generate_Pos"))
        for (Node* n : points->get_children())
            if (auto* point = dynamic_cast<Enemy_Generate_Pos*>(n)) point->Map = get_instance_id();
    if (Node* left = point_named("Enemy_Generate_Pos")) Enemy_Generate_Pos_L = left->get_instance_id();
    if (Node* right = point_named("Enemy_Generate_Pos2")) Enemy_Generate_Pos_R = right->get_instance_id();
    if (auto* attack = dynamic_cast<Timer*>(get_node_or_null("Attack_Timer"))) {
        attack->wait_time = Attack_Time;
        attack->signal_timeout.connect(this, &M::start_attack);
    }
    // Shares start_attack with Attack_Timer, so the first wave takes the same path as those after
    // it.
    if (auto* begin = dynamic_cast<Timer*>(get_node_or_null("Begin_Timer")))
        begin->signal_timeout.connect(this, &M::start_attack);
    if (auto* hold = dynamic_cast<Timer*>(get_node_or_null("Hold_Timer")))
        hold->signal_timeout.connect(this, &M::hold_time_up);
    if (NetWorkManager::get_online())
        if (Character_Player_Control* player = local_player())
            if (auto* control = object_cast<Network_Player_Control>(player->Network_Player_Control))
                control->Multiplayer_Camera_Mode = false;
}

// Looks among the children of "Enemy_Generate_Pos" because the left point has the same name as
// that parent; a lookup from the map itself would find the parent.
Enemy_Generate_Pos* Jungle_Defense_Maps_1::point_named(const char* name) {
    Node* points = get_node_or_null("Enemy_Generate_Pos");
    return points ? dynamic_cast<Enemy_Generate_Pos*>(points->get_node_or_null(name)) : nullptr;
}

void Jungle_Defense_Maps_1::create_level() {
    // Emptied before step 0 begins to wait, so reports left from before this level do not stand in
    // it.
    if (NetWorkManager* net = online_host()) net->Network_Ready_List = Array();
    Current_Step = 0;
    set_process(true);
    set_player();
    choose_enemy();
    set_enemy_available_prop_list();
    set_enemy();
}

// Step 0 repeats until the clients are ready, and the call after that fills the crates and starts
// the level. A client goes no further than its report.
void Jungle_Defense_Maps_1::create_level_in_step() {
    if (Current_Step == 0) {
        if (NetWorkManager::is_client()) {
            report_ready_to_host();
            // The client has nothing more to step through; its level starts when the host's
            // create_level_complete arrives.
            set_process(false);
            return;
        }
        if (!clients_ready()) {
            // This branch runs again on each call while waiting, so the flag keeps the log to one
            // line.
            if (!Waiting_Logged) log_info("防守地图等待客户端就绪");
            Waiting_Logged = true;
            return;
        }
        ++Current_Step;
        return;
    }
    // Filled before the start is sent, so the host's messages about the crates go out ahead of
    // create_level_complete.
    for (const Variant& v : Goods_List)
        if (auto* goods = object_cast<Defense_Map_Goods>(v.as_object_id())) goods->set_resources();
    create_level_complete();
    set_process(false);
}

void Jungle_Defense_Maps_1::create_level_complete() {
    if (Level_Completed) {
        log_warning("防守地图已开始，重复的开始已忽略");
        return;
    }
    Level_Completed = true;
    // On a client online_host gives null, so the host's message is not sent on again.
    if (NetWorkManager* net = online_host()) net->remote_rpc(this, "create_level_complete", Array());
    if (Global* global = Global::get()) global->Set_Camera_Limit(MAP_LENGTH);
    spawn(complete_next_frame());
}

Task Jungle_Defense_Maps_1::complete_next_frame() {
    co_await next_frame();
    if (Defense_Map_Countdown* ui = countdown())
        ui->set_countdown(Hold_Time);
    else
        log_warning("没有防守倒计时界面");
    // Started even without a countdown on screen, since this timer and not the display ends the
    // mission.
    if (auto* hold = dynamic_cast<Timer*>(get_node_or_null("Hold_Timer"))) hold->start(Hold_Time);
    // Clients run the countdown and hold timer for themselves, but without Begin_Timer they start
    // no waves, and they do not emit signal_map_ready.
    if (NetWorkManager::is_client()) co_return;
    if (auto* begin = dynamic_cast<Timer*>(get_node_or_null("Begin_Timer"))) begin->start();
    signal_map_ready.emit();
}

// A client's defense ends on the host's word only.
void Jungle_Defense_Maps_1::hold_time_up() {
    if (!NetWorkManager::is_client()) win();
}

void Jungle_Defense_Maps_1::game_over() {
    // Stopped first, so the hold time cannot run out after the loss and lead to win.
    if (auto* hold = dynamic_cast<Timer*>(get_node_or_null("Hold_Timer"))) hold->stop();
    if (Defense_Map_Countdown* ui = countdown()) ui->stop_countdown();
    if (Global* global = Global::get()) global->Game_Over_real();
    log_info("防守失败：货物全部被摧毁");
}

// Runs wherever dead_real does, on clients as well as the host, so each side keeps its own list
// and shows its own notice. With two crates standing, the first loss leaves one in the list and
// the second brings game_over.
void Jungle_Defense_Maps_1::goods_destroyed(Node* goods) {
    // The crate passes itself in the signal and is freed only a frame later, so it can still be
    // matched against the list here.
    Goods_List.erase(Variant(goods));
    if (Character_Player_Control* player = local_player())
        player->signal_UI_display_notification.emit(GOODS_LOST, "", "Red");
    // A won mission only loses the crate: its summary stands.
    if (Goods_List.empty() && !Has_Won && !Has_Lost) {
        // Set before game_over, so a further call with an empty list cannot end the mission again.
        Has_Lost = true;
        game_over();
    }
}

}  // namespace ff::game
