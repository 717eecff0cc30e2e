// The defense map's enemies and its end: the enemy menu, one wave per
// timeout, the alarm lamps, and the win that pays the crates still standing.
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/scene/Timer.h"
#include "game/Building/Helicopter.h"
#include "game/Building/Trap/Alert_Light.h"
#include "game/Character/Character_Enemy.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Maps/Map_Jungle/Jungle_Defense_Maps/Defense_Map_Goods.h"
#include "game/Maps/Map_Jungle/Jungle_Defense_Maps/Enemy_Generate_Pos.h"
#include "game/Maps/Map_Jungle/Jungle_Defense_Maps/Jungle_Defense_Maps_1.h"
#include "game/Network/NetWorkManager.h"
#include "game/Skill/Paratrooper_Support_Func.h"
#include "game/UI/PlayerUI.h"
#include "game/UI/Player_UI/Defense_Map_Countdown.h"

namespace ff::game {

namespace {
using M = Jungle_Defense_Maps_1;
// Both drops start at y = -2000, far above the floor, which the scene puts at y = 600.
constexpr Vector2 DROP_L{1920, -2000};
constexpr Vector2 DROP_R{3136, -2000};
// Key into All_Enemy_Data, needed only when remove_turtle() leaves the room without a kind.
constexpr const char* RAT = "Enemy_Rat";
// Enemies that give up at the win.
constexpr int FLEE_FEAR = 100;

// Null while there is no Global, so win() tests the result at each use.
Character_Player_Control* local_player() {
    Global* global = Global::get();
    return global ? global->get_player() : nullptr;
}

// Null both for a missing node and for one of another type, since dynamic_cast passes null
// through; callers need just one test.
Timer* timer_of(Node* map, const char* name) { return dynamic_cast<Timer*>(map->get_node_or_null(name)); }
}  // namespace

// Equipment goes to the first records in full.
void Jungle_Defense_Maps_1::choose_strategy() {}

// The order matters: the pool is built from Available_Enemy_List, so the turtle has to go first,
// and the menu is drawn from that pool. Enemy_Number goes in as the number of records asked for
// and comes out as the number drawn.
void Jungle_Defense_Maps_1::set_enemy() {
    choose_strategy();
    Enemy_Number = int(Rng::global().randi_range(MIN_RECORDS, MAX_RECORDS));
    remove_turtle();
    Enemy_Pool = weighted_enemy_pool(Available_Enemy_List, Enemy_Generation_Strategy);
    create_enemy_generate_list();
    // The draw can return fewer records than asked, or more once the budget buys repeats. The real
    // count is kept because start_attack() uses it as the ceiling for a wave.
    Enemy_Number = int(Enemy_Generate_List.size());
    log_info(cat("防守地图敌人数量：", Enemy_Number));
    for (const Variant& record : Enemy_Generate_List) Map_Enemy_Generate_List.push_back(record);
}

// The defense maps never field the turtle; with nothing left, rats come.
void Jungle_Defense_Maps_1::remove_turtle() {
    // The break follows the removal at once, so the loop does not go on over indices that have
    // just shifted.
    for (int64_t i = 0; i < Available_Enemy_List.size(); ++i)
        if (Available_Enemy_List[i].as_dictionary().get("Name").as_string() == TURTLE) {
            Available_Enemy_List.remove(i);
            log_info("防守地图不出现乌龟，已移除");
            break;
        }
    // An empty kind list would give the menu nothing to draw from. The rat row fills it, provided
    // the game data holds one.
    if (!Available_Enemy_List.empty()) return;
    const GameData* data = GameData::get();
    const Variant* rat = data ? data->All_Enemy_Data.find(RAT) : nullptr;
    log_warning("防守地图没有可用的敌人种类，改用老鼠");
    if (rat) Available_Enemy_List.push_back(*rat);
}

// The strength budget is passed by reference, so Enemy_Strength_Point holds what is left after the
// draw.
void Jungle_Defense_Maps_1::create_enemy_generate_list() {
    Enemy_Generate_List = draw_enemy_menu(Enemy_Pool, Enemy_Number, Enemy_Strength_Point);
}

Enemy_Generate_Pos* Jungle_Defense_Maps_1::wave_point(bool left) {
    return object_cast<Enemy_Generate_Pos>(left ? Enemy_Generate_Pos_L : Enemy_Generate_Pos_R);
}

Vector2 Jungle_Defense_Maps_1::drop_point(bool left) const { return left ? DROP_L : DROP_R; }

// One wave: picks a crate as the goal and a side to come from, sends ground troops and perhaps
// paratroopers, lights that side's lamps, then enlarges the next wave and restarts the countdown.
void Jungle_Defense_Maps_1::start_attack() {
    log_info(cat("防守地图敌人进攻，人数：", Enemy_Troop_Num));
    // With no crates there is nothing to march on. This return comes before
    // restart_attack_timer(), so the call starts no further countdown.
    if (Goods_List.empty()) return;
    auto* target = object_cast<Node2D>(Rng::global().pick(Goods_List).as_object_id());
    const Vector2 pos = target ? target->get_global_position() : Vector2{};
    // One toss decides the side for the drop, the ground point and the lamps, so the warning
    // matches where the enemies appear.
    const bool left = Rng::global().randi_range(0, 1) == 0;
    int ground = Enemy_Troop_Num;
    // The roll is 1 to 10 inclusive, so the odds count in tenths: a value of 3 would mean three
    // waves in ten.
    if (Rng::global().randi_range(1, 10) <= PARATROOPER_ODDS) {
        if (auto* support = dynamic_cast<Paratrooper_Support_Func*>(get_node_or_null("Paratrooper_Support_Func"))) {
            support->Marching_Pos = pos;
            support->call_paratrooper_support(drop_point(left), PARATROOPERS);
        } else {
            log_warning("防守地图缺少伞兵支援");
        }
        // Paratroopers are part of the wave, not an extra: if 6 troops were due and 2 dropped, 4
        // would come on foot.
        ground -= PARATROOPERS;
    }
    if (Enemy_Generate_Pos* point = wave_point(left))
        point->start_attack(ground, pos);
    else
        log_warning("防守地图缺少敌人出生点");
    alert_light(left);
    // Grows by one a wave until it reaches the menu size: with Enemy_Number 8, a wave of 7 is
    // followed by 8, then 8 again.
    Enemy_Troop_Num = std::min(Enemy_Number, Enemy_Troop_Num + 1);
    restart_attack_timer();
}

void Jungle_Defense_Maps_1::restart_attack_timer() {
    Timer* attack = timer_of(this, "Attack_Timer");
    if (!attack) return;
    // Either the timer's own wait_time or the map's Attack_Time sets the next wave, as
    // restart_on_wait_time() decides. Hold_Timer is only read below, for the log.
    attack->start(restart_on_wait_time() ? attack->wait_time : Attack_Time);
    if (!restart_on_wait_time()) log_info(cat("下一波敌人倒计时：", Attack_Time));
    if (Timer* hold = timer_of(this, "Hold_Timer")) log_info(cat("防守剩余时间：", hold->get_time_left()));
}

void Jungle_Defense_Maps_1::alert_light(bool left) {
    Node* lamps = get_node_or_null(left ? "Alert_L" : "Alert_R");
    if (!lamps) return;
    for (Node* n : lamps->get_children())
        if (auto* lamp = dynamic_cast<Alert_Light*>(n)) lamp->alert();
}

// Closes the mission once: passes the win on, disarms the enemies, pays the crates, then shows the
// summary and stops the waves.
void Jungle_Defense_Maps_1::win() {
    if (Has_Won) {
        log_warning("防守地图已经胜利，重复的胜利已忽略");
        return;
    }
    // Set before anything is sent or paid, so a repeated call returns above and cannot pay the
    // crates twice.
    Has_Won = true;
    // Only the online host forwards the win; a client that runs win() does not send it on.
    if (NetWorkManager* net = NetWorkManager::get_online(); net && net->is_Server)
        net->remote_rpc(this, "win", Array());
    disarm_enemies();
    Dictionary summary;
    // Must come before open_summary(), which shows the totals collected here.
    pay_goods(summary);
    if (Character_Player_Control* player = local_player()) {
        if (player->UI && player->UI->Defense_Map_Countdown_UI) player->UI->Defense_Map_Countdown_UI->stop_countdown();
    }
    open_summary(summary);
    if (Character_Player_Control* player = local_player()) player->WeaponAvailable = false;
    // Without this stop the running countdown could still send a wave after the win.
    if (Timer* attack = timer_of(this, "Attack_Timer")) attack->stop();
    log_info("防守成功");
}

// The survivors give up and flee unarmed; the spawning wave goes on.
void Jungle_Defense_Maps_1::disarm_enemies() {
    // Ids that no longer resolve to an enemy are skipped.
    for (const Variant& v : Enemy_List)
        if (auto* enemy = object_cast<Character_Enemy>(v.as_object_id())) {
            enemy->increase_feal(FLEE_FEAR);
            enemy->WeaponAvailable = false;
        }
}

// Adds each standing crate's amount to the player's stock and totals it by kind in `summary`.
// Coins go through add_money() and are left out of the summary.
void Jungle_Defense_Maps_1::pay_goods(Dictionary& summary) {
    GameData* data = GameData::get();
    if (!data) return;
    for (const Variant& v : Goods_List) {
        auto* goods = object_cast<Defense_Map_Goods>(v.as_object_id());
        if (!goods) continue;
        const String& kind = goods->Resources;
        const int num = goods->Resources_Num;
        if (kind == "Coin") {
            data->add_money(num);
            continue;
        }
        // Diamond is the last branch, so any kind other than Coin, Alloy, Chip or Herb is added
        // there, while the summary keeps the crate's own kind as its key.
        int* store = kind == "Alloy" ? &data->Alloy : kind == "Chip" ? &data->Chip : kind == "Herb" ? &data->Herb : &data->Diamond;
        *store += num;
        // Crates of one kind add up: Alloy crates of 5 and 7 store 0 + 5 = 5, then 5 + 7 = 12.
        summary.set(kind, summary.get(kind, int64_t(0)).as_int() + num);
    }
}

void Jungle_Defense_Maps_1::open_summary(const Dictionary& summary) {
    Helicopter::open_summary(Level_Summary_UI, &summary);
}

}  // namespace ff::game
