/*
 * Turns a wave order into enemies, one at a time, on the physics step. start_attack stores the
 * count and target and switches the step on; _physics_process counts down the interval, calls
 * generate_enemy and switches itself off once the count is spent. The enemy menu and prop lists
 * are read from the map behind Map, which must be set before the first spawn.
 */
#include "game/Maps/Map_Jungle/Jungle_Defense_Maps/Enemy_Generate_Pos.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "game/Character/Character_Enemy.h"
#include "game/Maps/Map_Jungle/Jungle_Defense_Maps/Jungle_Defense_Maps_1.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Enemy_Generate_Pos)

void Enemy_Generate_Pos::bind(ClassInfo& c) {
    c.property("Current_Enemy_Troop_Num", &Enemy_Generate_Pos::Current_Enemy_Troop_Num);
    c.property("Enemy_Generate_Interval", &Enemy_Generate_Pos::Enemy_Generate_Interval);
    c.property("Target_Pos", &Enemy_Generate_Pos::Target_Pos);
    c.method("start_attack", &Enemy_Generate_Pos::start_attack, CALL_SCRIPT);
    c.method("stop_attack", &Enemy_Generate_Pos::stop_attack, CALL_SCRIPT);
    c.method("generate_enemy", &Enemy_Generate_Pos::generate_enemy, CALL_SCRIPT);
}

Enemy_Generate_Pos::Enemy_Generate_Pos() { set_name("Enemy_Generate_Pos"); }

Node* Enemy_Generate_Pos::build() { return new Enemy_Generate_Pos(); }

void Enemy_Generate_Pos::_ready() {
    Node2D::_ready();
    // A point stays idle until start_attack, although Current_Enemy_Troop_Num does not start at
    // zero.
    set_physics_process(false);
}

void Enemy_Generate_Pos::start_attack(int num, Vector2 pos) {
    // An order of zero or less is ignored and leaves a running wave as it is.
    if (num <= 0) return;
    Current_Enemy_Troop_Num = num;
    Target_Pos = pos;
    set_physics_process(true);
}

void Enemy_Generate_Pos::stop_attack() { set_physics_process(false); }

void Enemy_Generate_Pos::_physics_process(double delta) {
    // With the interval at 0, a wave of two makes enemies on steps 1 and 61 and stops on step 121.
    // The interval is then 60 again, so the next wave's first enemy comes on its 60th step.
    if (--Enemy_Generate_Interval <= 0) {
        if (Current_Enemy_Troop_Num > 0) {
            generate_enemy();
            // Counted down even when no enemy came of it, so a point without a map or menu still
            // finishes its wave.
            --Current_Enemy_Troop_Num;
        } else {
            stop_attack();
        }
        Enemy_Generate_Interval = GENERATE_INTERVAL;
    }
    Node2D::_physics_process(delta);
}

void Enemy_Generate_Pos::generate_enemy() {
    auto* map = object_cast<Jungle_Defense_Maps_1>(Map);
    // The menu must hold a record before pick is called on it.
    if (!map || map->Enemy_Generate_List.empty()) {
        log_warning(cat(get_name(), " 没有防守地图的敌人菜单，不生成敌人"));
        return;
    }
    const Dictionary record = Rng::global().pick(map->Enemy_Generate_List).as_dictionary();
    Character_Enemy* enemy = spawn_enemy(record.get("Enemy_Path").as_string(),
                                         int(record.get("Equipment_Point").as_int()), map->Enemy_Available_Props_List,
                                         map->Enemy_Preferred_Props_List, get_global_position(),
                                         Enemy_Entry::Marching, Target_Pos)
                                 .enemy;
    if (!enemy) return;
    map->Enemy_List.push_back(Variant(enemy));
    log_info(cat(get_name(), " 生成敌人：", enemy->get_name()));
}

}  // namespace ff::game
