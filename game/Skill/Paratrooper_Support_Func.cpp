/*
 * Turns one call for support into a series of spawns driven by the physics process. Both public
 * calls fill the enemy and prop lists and hand over to start_drop, which sets the counter and
 * position and switches the process on; drop_one then runs once a frame until the counter reaches
 * 0. The lists stay in the node between calls and are read at each spawn, so changing them during
 * a drop changes the enemies still to come.
 */
#include "game/Skill/Paratrooper_Support_Func.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "game/Character/Character_Enemy.h"
#include "game/Maps/Global.h"
#include "game/Maps/Map_Start.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Paratrooper_Support_Func)

void Paratrooper_Support_Func::bind(ClassInfo& c) {
    using P = Paratrooper_Support_Func;
    c.property("Map_Enemy_Generate_List", &P::Map_Enemy_Generate_List);
    c.property("Generate_Amount", &P::Generate_Amount);
    c.property("Generate_Pos", &P::Generate_Pos);
    c.property("Enemy_List", &P::Enemy_List);
    c.property("Enemy_Available_Props_List", &P::Enemy_Available_Props_List);
    c.property("Enemy_Preferred_Props_List", &P::Enemy_Preferred_Props_List);
    c.property("Marching_Command", &P::Marching_Command);
    c.property("Marching_Pos", &P::Marching_Pos);
    c.method("call_paratrooper_support", &P::call_paratrooper_support, CALL_SCRIPT);
    c.method("call_paratrooper_support_2", &P::call_paratrooper_support_2, CALL_SCRIPT);
}

Paratrooper_Support_Func::Paratrooper_Support_Func() { set_name("Paratrooper_Support_Func"); }

Node* Paratrooper_Support_Func::build() {
    auto* node = new Paratrooper_Support_Func();
    node->set_physics_process(false);
    return node;
}

// A true result also means Global exists, so the caller may use Global::get() without a check.
bool Paratrooper_Support_Func::in_mission_map() const {
    const Global* global = Global::get();
    if (global && global->is_In_Mission_Map) return true;
    log_warning("不在任务地图中，伞兵支援呼叫失败");
    return false;
}

void Paratrooper_Support_Func::call_paratrooper_support(Vector2 pos, int num) {
    if (!in_mission_map()) return;
    // The member Map_Start hides the class of the same name in here, so the casts have to say
    // "class Map_Start".
    auto* map = dynamic_cast<class Map_Start*>(Global::get()->get_current_scene());
    // A stored map is kept while it lives; one that is gone is replaced by the current scene, if
    // that is a map.
    if (!object_cast<class Map_Start>(Map_Start) && map) Map_Start = map->get_instance_id();
    map = object_cast<class Map_Start>(Map_Start);
    if (map) {
        // The menu itself, so entries the room adds later are drawn too.
        if (Map_Enemy_Generate_List.empty()) Map_Enemy_Generate_List = map->Map_Enemy_Generate_List;
        // The menu is taken only while the list is empty, but the prop lists are replaced at each
        // call that finds a map.
        Enemy_Available_Props_List = map->Enemy_Available_Props_List;
        Enemy_Preferred_Props_List = map->Enemy_Preferred_Props_List;
    }
    start_drop(pos, num);
}

void Paratrooper_Support_Func::call_paratrooper_support_2(Vector2 pos, int num, const Array& enemy_list,
                                                          const Array& a_prop_list, const Array& p_prop_list) {
    if (!in_mission_map()) return;
    Map_Enemy_Generate_List = enemy_list;
    Enemy_Available_Props_List = a_prop_list;
    Enemy_Preferred_Props_List = p_prop_list;
    start_drop(pos, num);
}

// A call during a drop replaces what is left of it.
void Paratrooper_Support_Func::start_drop(Vector2 pos, int num) {
    // An empty list also ends a drop that was still running.
    if (Map_Enemy_Generate_List.empty()) {
        log_warning("空投敌人列表为空");
        Generate_Amount = 0;
        set_physics_process(false);
        return;
    }
    // A negative num counts as 0: with -2 nothing drops and the process is switched off.
    Generate_Amount = std::max(num, 0);
    Generate_Pos = pos;
    set_physics_process(Generate_Amount > 0);
    log_info(cat("呼叫伞兵支援：", Generate_Amount, " 名，位置 ", Variant(pos).as_string()));
}

void Paratrooper_Support_Func::_physics_process(double delta) {
    if (Generate_Amount > 0) drop_one();
    // Tested after the drop, so the frame that spawns the last enemy also stops the process.
    if (Generate_Amount <= 0) set_physics_process(false);
    Node2D::_physics_process(delta);
}

void Paratrooper_Support_Func::drop_one() {
    const Dictionary entry = Rng::global().pick(Map_Enemy_Generate_List).as_dictionary();
    Character_Enemy* enemy = spawn_enemy(entry.get("Enemy_Path").as_string(), int(entry.get("Equipment_Point").as_int()),
                                         Enemy_Available_Props_List, Enemy_Preferred_Props_List, Generate_Pos,
                                         Enemy_Entry::Parachute)
                                 .enemy;
    // Counted and moved on before the null check, so a failed spawn costs its place instead of
    // being tried again without end. Three drops from (1000, 500) go to (1000, 500), (1128, 436)
    // and (1256, 372).
    --Generate_Amount;
    Generate_Pos += STAIR_STEP;
    if (!enemy) return;
    Enemy_List.push_back(Variant(enemy));
    if (Marching_Command) {
        // The orders are set before activate(), so the enemy wakes with them in place.
        enemy->Always_Activated = true;
        enemy->Marching_Command = true;
        enemy->Marching_Pos = Marching_Pos;
        enemy->activate();
    }
}

}  // namespace ff::game
