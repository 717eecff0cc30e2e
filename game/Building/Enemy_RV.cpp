/*
 * Unloads a fixed number of rats the first time a player comes within range, on the host or in an
 * offline game. The timer polls for a nearby player; the first hit stops it and runs the unloading
 * loop. Generated_Enemy_Number is the shared guard: once it reaches Enemy_Number, a further call
 * spawns nothing.
 */
#include "game/Building/Enemy_RV.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/scene/Timer.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Character/Character_Enemy.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Maps/Global.h"
#include "game/Maps/Map_Start.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Enemy_RV)

namespace {
constexpr Vector2 BODY_SIZE{360, 180};
// The rats come with no points of equipment.
constexpr int RAT_POINTS = 0;
}  // namespace

void Enemy_RV::bind(ClassInfo& c) {
    c.property("Enemy_Number", &Enemy_RV::Enemy_Number);
    c.property("Generated_Enemy_Number", &Enemy_RV::Generated_Enemy_Number);
    c.method("create_enemy", &Enemy_RV::create_enemy, CALL_SCRIPT);
    c.method("_on_Timer_timeout", &Enemy_RV::_on_Timer_timeout, CALL_SCRIPT);
}

Enemy_RV::Enemy_RV() { set_name("Enemy_RV"); }

Node* Enemy_RV::build() {
    auto* rv = new Enemy_RV();
    Fixture_Parts::add_box(rv, "Sprite", BODY_SIZE, Color::from_rgba8(90, 96, 80), {0, -BODY_SIZE.y / 2});
    rv->add_new<Node2D>("Unload_Position")->set_position(UNLOAD_AT);
    rv->add_new<Timer>("Timer", CHECK_PERIOD);
    return rv;
}

void Enemy_RV::_ready() {
    Node2D::_ready();
    // A client returns before the timer is connected or started here, so it never decides to
    // unload by itself.
    if (NetWorkManager::is_client()) return;
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Timer"))) {
        timer->signal_timeout.connect(this, &Enemy_RV::_on_Timer_timeout);
        timer->start();
    }
}

void Enemy_RV::_on_Timer_timeout() {
    if (!player_near()) return;
    // Stopped before the spawning, so the range check does not go on once the rats are out.
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Timer"))) timer->stop();
    create_enemy();
}

// This machine's own player is tried first, then the players listed for the network, whose entries
// are object ids. An id that does not resolve to a player is skipped. The distance must be below
// UNLOAD_RANGE, so a player at exactly 1000 does not count.
bool Enemy_RV::player_near() const {
    const Global* global = Global::get();
    const Character_Player_Control* own = global ? global->get_player() : nullptr;
    if (own && get_global_position().distance_to(own->get_global_position()) < UNLOAD_RANGE) return true;
    if (NetWorkManager* net = NetWorkManager::get_online())
        for (const Variant& player : net->Network_Player_List.keys())
            if (const auto* other = object_cast<Character_Player_Basic>(net->Network_Player_List.get(player).as_object_id()))
                if (get_global_position().distance_to(other->get_global_position()) < UNLOAD_RANGE) return true;
    return false;
}

void Enemy_RV::create_enemy() {
    if (NetWorkManager::is_client() || Generated_Enemy_Number >= Enemy_Number) return;
    const Global* global = Global::get();
    // Outside a Map_Start scene the cast gives null, and the rats are spawned with empty prop
    // lists.
    auto* map = dynamic_cast<Map_Start*>(global ? global->get_current_scene() : nullptr);
    const Array none;
    auto* point = dynamic_cast<Node2D*>(get_node_or_null("Unload_Position"));
    const Vector2 at = point ? point->get_global_position() : get_global_position();
    while (Generated_Enemy_Number < Enemy_Number) {
        // Counted before the spawn, so the loop ends after Enemy_Number turns whatever the spawner
        // does.
        ++Generated_Enemy_Number;
        // Only x is scattered. For an unscaled vehicle at x 1000 the unloading point is at 840, so
        // the rats appear between 790 and 890, all at the same height.
        const Vector2 where{at.x + Rng::global().randf_range(-UNLOAD_SPREAD, UNLOAD_SPREAD), at.y};
        spawn_enemy(Enemy_Path, RAT_POINTS, map ? map->Enemy_Available_Props_List : none,
                    map ? map->Enemy_Preferred_Props_List : none, where, Enemy_Entry::At_Once);
    }
    log_info(cat(get_name(), " 卸下敌人 ", Generated_Enemy_Number));
}

}  // namespace ff::game
