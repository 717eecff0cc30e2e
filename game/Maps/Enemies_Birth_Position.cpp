/*
 * Polls the local player's distance on a timer and, on the first tick with him in range, replaces
 * itself with an enemy at its own position. Enemy_Path and Equipment_Point must be filled in
 * before that tick, and the enemy is listed only if the parent is a Map_Brick.
 */
#include "game/Maps/Enemies_Birth_Position.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/Timer.h"
#include "game/Character/Character_Enemy.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Maps/Global.h"
#include "game/Maps/Map_Brick.h"
#include "game/Maps/Map_Start.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Enemies_Birth_Position)

void Enemies_Birth_Position::bind(ClassInfo& c) {
    c.property("Enemy_Path", &Enemies_Birth_Position::Enemy_Path);
    c.property("Equipment_Point", &Enemies_Birth_Position::Equipment_Point);
    c.method("create_enemy", &Enemies_Birth_Position::create_enemy, CALL_SCRIPT);
    c.method("_on_Timer_timeout", &Enemies_Birth_Position::_on_Timer_timeout, CALL_SCRIPT);
}

Enemies_Birth_Position::Enemies_Birth_Position() { set_name("Enemies_Birth_Position"); }

Node* Enemies_Birth_Position::build() {
    auto* point = new Enemies_Birth_Position();
    // The timer is a child of the point, so it goes when the point goes and cannot tick for a
    // freed one.
    auto* timer = point->add_new<Timer>("Timer", CHECK_PERIOD, false, true);
    timer->signal_timeout.connect(point, &Enemies_Birth_Position::_on_Timer_timeout);
    return point;
}

void Enemies_Birth_Position::_on_Timer_timeout() {
    const Global* global = Global::get();
    const Character_Player_Control* player = global ? global->get_player() : nullptr;
    if (player && get_global_position().distance_to(player->get_global_position()) < SPAWN_RANGE) create_enemy();
}

void Enemies_Birth_Position::create_enemy() {
    const Global* global = Global::get();
    auto* map = dynamic_cast<Map_Start*>(global ? global->get_current_scene() : nullptr);
    // Takes the place of the map's prop lists when the current scene is no Map_Start, so the enemy
    // still spawns there.
    const Array none;
    Character_Enemy* enemy = spawn_enemy(Enemy_Path, Equipment_Point, map ? map->Enemy_Available_Props_List : none,
                                         map ? map->Enemy_Preferred_Props_List : none, get_global_position())
                                 .enemy;
    // The enemy counts itself into the map's enemies; a bad path is logged by the recipe.
    if (auto* brick = dynamic_cast<Map_Brick*>(get_parent()); brick && enemy)
        brick->Enemy_List.push_back(Variant(enemy));
    // Reached whether or not an enemy came, so a bad path is tried once and not again on every
    // tick.
    queue_free();
}

}  // namespace ff::game
