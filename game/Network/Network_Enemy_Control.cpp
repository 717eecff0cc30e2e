/*
 * Connects an enemy's signals to messages on the host and carries those messages out on a client's
 * copy. _ready calls the virtual initialize, which masks the body area on a client or connects the
 * relays on the host. Both sides then share one per-frame gate, streaming_, switched by
 * activation: the host stops sending and the client stops following. Events travel through this
 * control's own receivers, or straight to the enemy by send_to_character.
 */
#include "game/Network/Network_Enemy_Control.h"

#include "game/Character/AI/AI_Character.h"
#include "game/Character/Character_Enemy.h"
#include "game/Character/Prop_Use_System.h"
#include "game/Effects/Character_Land_Explode/Character_Land_Explode.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Weapon/WeaponSystem.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Network_Enemy_Control)

void Network_Enemy_Control::bind(ClassInfo& c) {
    using E = Network_Enemy_Control;
    // Names are what messages and script calls look up: a string sent by send_puppet must be bound
    // here or in a base class. Relays are marked for script, receivers for calls from the host.
    c.method("initialize", &E::initialize, CALL_SCRIPT);
    c.method("activate", &E::activate, CALL_SCRIPT);
    c.method("deactivate", &E::deactivate, CALL_SCRIPT);
    c.method("start_use_prop", &E::start_use_prop, CALL_SCRIPT);
    c.method("puppet_activate", &E::puppet_activate, CALL_FROM_HOST);
    c.method("puppet_deactivate", &E::puppet_deactivate, CALL_FROM_HOST);
    c.method("puppet_roll", &E::puppet_roll, CALL_FROM_HOST);
    c.method("use_prop", &E::use_prop, CALL_FROM_HOST);
    c.method("Dead", &E::Dead, CALL_FROM_HOST);
}

Node* Network_Enemy_Control::build() {
    auto* control = new Network_Enemy_Control();
    control->set_name("Network_Enemy_Control");
    return control;
}

void Network_Enemy_Control::_ready() {
    NetWork_Character_Control_Basic::_ready();
    // Virtual, so a derived control's version runs here, after the base start-up.
    initialize();
}

void Network_Enemy_Control::connect_activation(Signal<>& activated, Signal<>& deactivated) {
    activated.connect(this, &Network_Enemy_Control::activate);
    deactivated.connect(this, &Network_Enemy_Control::deactivate);
}

void Network_Enemy_Control::initialize() {
    auto* enemy = object_cast<Character_Enemy>(Character);
    if (!enemy) return;
    namespace L = Collision_Layers;
    if (NetWorkManager::is_client()) {
        // The host alone decides what reaches an enemy.
        clear_body_bits({L::ENEMY, L::LADDER, L::ATTACK, L::SMOKE});
        // No relay is connected on a client; otherwise a copy carrying out the host's message
        // could fire the same signal and relay it again.
        return;
    }
    using B = NetWork_Character_Control_Basic;
    if (auto* gun = enemy->Has_Weapon_System ? object_cast<WeaponSystem>(enemy->Gun) : nullptr) {
        gun->signal_shoot.connect(self(), &B::shoot);
        gun->signal_real_reload.connect(self(), &B::reload);
    }
    // The prop system is looked up as a child by name, and is skipped if the enemy has none or the
    // node is of another type.
    if (auto* use = enemy->Has_Prop_System ? dynamic_cast<Prop_Use_System*>(enemy->get_node_or_null("Prop_Use_System"))
                                           : nullptr)
        use->signal_start_use_prop.connect(this, &Network_Enemy_Control::start_use_prop);
    connect_activation(enemy->signal_activate, enemy->signal_deactivate);
    enemy->signal_real_jump.connect(self(), &B::jump);
    // Connected to this class's roll, which sends puppet_roll; the client's receiver then calls
    // roll_dodge on the enemy.
    enemy->signal_real_roll.connect(this, &Network_Enemy_Control::roll);
    enemy->signal_under_attack.connect(self(), &B::under_attack);
    if (auto* effect = object_cast<Character_Land_Explode>(enemy->Character_Land_Explode))
        effect->signal_land_explode.connect(self(), &B::land_explode);
    relay_to_enemy(enemy->signal_character_dead, "Dead");
    relay_to_enemy(enemy->signal_enter_on_ladder, "enter_on_ladder");
    enemy->signal_invisible_show.connect(self(), &B::puppet_invisible_show);
    enemy->signal_invisible_hide.connect(self(), &B::puppet_invisible_hide);
}

void Network_Enemy_Control::_physics_process(double delta) {
    NetWork_Character_Control_Basic::_physics_process(delta);
    // streaming_ starts true, so an enemy streams from its first frame until a deactivation,
    // without waiting for an activate signal.
    if (!streaming_ || !NetWorkManager::get_online()) return;
    if (owned_here()) stream();
    else follow();
}

void Network_Enemy_Control::stream() { stream_counted(); }

void Network_Enemy_Control::follow() {
    follow_stream();
    // Aim is refreshed after the pull, so it works from the copy's new place.
    if (auto* enemy = object_cast<AI_Character>(Character)) enemy->update_Aim();
}

void Network_Enemy_Control::send_to_character(const char* method, const Array& args) {
    NetWorkManager* net = NetWorkManager::get_online();
    // Sends on the server alone, and to the enemy node rather than this control, so `method` must
    // be one the enemy itself offers.
    if (Node* enemy = object_cast<Node>(Character); net && net->is_Server && enemy) net->puppet_rpc(enemy, method, args);
}

void Network_Enemy_Control::call_enemy(const char* method, const Array& args) {
    // The id is resolved at each call, so a message that arrives after the enemy is gone does
    // nothing.
    if (Object* enemy = object_from_id(Character)) enemy->call(method, args);
}

// ---- relays, on the host ----------------------------------------------------------------

void Network_Enemy_Control::activate() {
    streaming_ = true;
    send_puppet("puppet_activate");
}

// Stops the host's position stream as well as telling the clients; activate starts both again.
void Network_Enemy_Control::deactivate() {
    streaming_ = false;
    send_puppet("puppet_deactivate");
}

void Network_Enemy_Control::start_use_prop() { send_puppet("use_prop"); }
void Network_Enemy_Control::roll() { send_puppet("puppet_roll"); }

// ---- receivers, on a client -------------------------------------------------------------

void Network_Enemy_Control::puppet_activate() {
    // Set before the enemy is called, so following is already on while its activate runs.
    streaming_ = true;
    call_enemy("activate");
}

void Network_Enemy_Control::puppet_deactivate() {
    streaming_ = false;
    call_enemy("deactivate");
}

void Network_Enemy_Control::puppet_roll() { call_enemy("roll_dodge"); }

void Network_Enemy_Control::use_prop() {
    auto* enemy = object_cast<Node>(Character);
    // Calls the prop system child, not the enemy; without an enemy or that child the message has
    // no effect.
    if (Node* use = enemy ? enemy->get_node_or_null("Prop_Use_System") : nullptr) use->call("use_prop");
}

void Network_Enemy_Control::Dead() { call_enemy("Dead"); }

}  // namespace ff::game
