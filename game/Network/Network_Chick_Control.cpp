/*
 * Turns a chick's signals into messages on the host and plays them back on a client's copy. The
 * side is picked once, in _ready: a client masks the body area, the host connects the relays, so a
 * copy that runs the same operations sends nothing back from here. From then on _physics_process
 * streams where the chick is owned and follows the stream elsewhere. The marks go from signal to
 * show_ method, then as a message to the copy's puppet_ method, which calls the chick.
 */
#include "game/Network/Network_Chick_Control.h"

#include "engine/physics/Area.h"
#include "game/Character/Character_Chick.h"
#include "game/Effects/Character_Land_Explode/Character_Land_Explode.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Weapon/WeaponSystem.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Network_Chick_Control)

void Network_Chick_Control::bind(ClassInfo& c) {
    using C = Network_Chick_Control;
    c.method("show_discover_mark", &C::show_discover_mark, CALL_SCRIPT);
    c.method("show_alert_mark", &C::show_alert_mark, CALL_SCRIPT);
    // The message finds its receiver by name, so these two strings must stay equal to those given
    // to send_puppet below.
    c.method("puppet_show_discover_mark", &C::puppet_show_discover_mark, CALL_FROM_HOST);
    c.method("puppet_show_alert_mark", &C::puppet_show_alert_mark, CALL_FROM_HOST);
}

Node* Network_Chick_Control::build() {
    auto* control = new Network_Chick_Control();
    control->set_name("Network_Chick_Control");
    return control;
}

Character_Chick* Network_Chick_Control::chick() const { return object_cast<Character_Chick>(Character); }

void Network_Chick_Control::_ready() {
    NetWork_Character_Control_Basic::_ready();
    Character_Chick* c = chick();
    if (!c) return;
    if (NetWorkManager::is_client()) {
        c->is_Client_Character = true;
        namespace L = Collision_Layers;
        // The host alone decides what reaches a chick: enemies, ground, smoke and the shots it hears.
        clear_body_bits({L::PLAYER, L::GROUND, L::NETWORK_PLAYER, L::ATTACK, L::DODGING_PLAYER, L::SMOKE});
    } else {
        connect_host_relays(c);
    }
}

// Base relays are connected through self(), typed as the class that declares them; the marks
// belong to this class and use `this`. A chick without a weapon system or a landing effect skips
// those connections.
void Network_Chick_Control::connect_host_relays(Character_Chick* c) {
    using B = NetWork_Character_Control_Basic;
    if (auto* gun = c->Has_Weapon_System ? object_cast<WeaponSystem>(c->Gun) : nullptr) {
        gun->signal_shoot.connect(self(), &B::shoot);
        gun->signal_real_reload.connect(self(), &B::reload);
    }
    c->signal_real_jump.connect(self(), &B::jump);
    c->signal_under_attack.connect(self(), &B::under_attack);
    c->signal_enter_on_ladder.connect(self(), &B::enter_on_ladder);
    c->signal_invisible_show.connect(self(), &B::puppet_invisible_show);
    c->signal_invisible_hide.connect(self(), &B::puppet_invisible_hide);
    c->signal_show_discover_mark.connect(this, &Network_Chick_Control::show_discover_mark);
    c->signal_show_alert_mark.connect(this, &Network_Chick_Control::show_alert_mark);
    if (auto* effect = object_cast<Character_Land_Explode>(c->Character_Land_Explode))
        effect->signal_land_explode.connect(self(), &B::land_explode);
}

void Network_Chick_Control::_physics_process(double delta) {
    NetWork_Character_Control_Basic::_physics_process(delta);
    Character_Chick* c = chick();
    if (!c || !NetWorkManager::get_online()) return;
    if (owned_here()) {
        // With Update_Countdown at 1, one physics frame goes unsent between two messages. The
        // return keeps the owner from following a stream as well.
        stream_counted();
        return;
    }
    follow_stream();
    // Runs even before the first stream arrives, while follow_stream still leaves the copy in
    // place.
    c->update_Aim();
}

void Network_Chick_Control::show_discover_mark() { send_puppet("puppet_show_discover_mark"); }
void Network_Chick_Control::show_alert_mark() { send_puppet("puppet_show_alert_mark"); }

void Network_Chick_Control::puppet_show_discover_mark() {
    if (Character_Chick* c = chick()) c->show_discover_mark();
}

void Network_Chick_Control::puppet_show_alert_mark() {
    if (Character_Chick* c = chick()) c->show_alert_mark();
}

}  // namespace ff::game
