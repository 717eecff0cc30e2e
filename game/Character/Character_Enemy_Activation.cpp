// The enemy's waking and sleeping: the host (or an offline game) checks each
// second whether a player is near; only an awake enemy's tree ticks and its
// physics-frame work runs, and only the awake are in Enemy_Activated_List.
#include "game/Character/Character_Enemy.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Area.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Character/AI/Character_AI/AI.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game {

namespace {
// The feelers a sleeper has no use for: its sight and its ladder tests. Its
// hearing stays on, so a shot still turns it.
void set_feelers(Node* enemy, bool on) {
    for (const char* name : {"Visual", "Ladder_Test"})
        if (Node* holder = enemy->get_node_or_null(name))
            for (Node* child : holder->get_children())
                if (auto* area = dynamic_cast<Area*>(child)) area->monitoring = on;
}

void unlist(ObjectId id) {
    Global* global = Global::get();
    if (!global) return;
    auto& list = global->Enemy_Activated_List;
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
}
}  // namespace

// A client follows the host's activation through the control node.
void Character_Enemy::start_activation_timer() {
    if (NetWorkManager::is_client()) return;
    Activate_Timer = add_new<Timer>("Activate_Timer", ACTIVATE_CHECK_SECONDS);
    Activate_Timer->signal_timeout.connect(this, &Character_Enemy::activate_check);
    Activate_Timer->start();
}

void Character_Enemy::on_whole_ready() {
    if (NetWorkManager* net = NetWorkManager::get_online()) {
        if (!Network_Control.empty())
            if (Node* control = SceneRegistry::get().instance(Network_Control)) add_child(control);
        is_Client_Character = !net->is_Server;
    }
    if (Always_Activated) activate();
    else deactivate();
}

void Character_Enemy::activate() {
    if (is_Activated || is_Disabled || is_Dead) return;
    signal_activate.emit();
    is_Activated = true;
    if (AI) AI->activate();
    set_physics_process(true);
    set_feelers(this, true);
    if (Global* global = Global::get()) global->Enemy_Activated_List.push_back(get_instance_id());
}

void Character_Enemy::deactivate() {
    if (!is_Activated || in_Airdrop || Always_Activated) return;
    signal_deactivate.emit();
    is_Activated = false;
    set_physics_process(false);
    set_feelers(this, false);
    if (AI) AI->deactivate();
    stay();
    stay_Vertical();
    unlist(get_instance_id());
}

// Death ends the waking for good, whatever holds it awake.
void Character_Enemy::sleep_for_good() {
    if (!is_Activated) return;
    is_Activated = false;
    if (AI) AI->deactivate();
    unlist(get_instance_id());
}

bool Character_Enemy::player_in_range() const {
    const Global* global = Global::get();
    if (!global) return false;
    const Vector2 at = get_global_position();
    for (ObjectId id : global->carried_players())
        if (auto* player = object_cast<Node2D>(id); player && at.distance_to(player->get_global_position()) < ACTIVATE_RANGE)
            return true;
    return false;
}

void Character_Enemy::activate_check() {
    if (player_in_range()) activate();
    else deactivate();
}

void Character_Enemy::set_parachute() {
    in_Airdrop = true;
    Gravity = 0;
    auto* canopy = SceneRegistry::get().instance(PARACHUTE_SCENE);
    if (!canopy) {
        // No canopy to land it: it falls as it is.
        log_warning(cat(get_name(), " 找不到降落伞场景，直接落下"));
        in_Airdrop = false;
        Gravity = Original_Gravity;
    } else {
        canopy->set("Goods", Variant(get_instance_id()));
        add_child(canopy);
        canopy->call("set_enemy_side");
        Parachute = canopy->get_instance_id();
    }
    activate();
}

}  // namespace ff::game
