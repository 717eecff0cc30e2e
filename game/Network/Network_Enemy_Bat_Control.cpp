/*
 * Replaces the common enemy wiring and position stream with a flight message of direction, facing,
 * friction, falling and place. The inherited _physics_process still decides when stream or follow
 * runs, so a deactivated bat sends nothing. Sleep, wake, attack and death go by name from the
 * host's signal to the same-named receiver on the client's control, which calls the bat.
 */
#include "game/Network/Network_Enemy_Bat_Control.h"

#include "game/Character/Enemy/Enemy_Bat.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Network/NetWorkManager.h"

#include <cmath>

namespace ff::game {

FF_IMPLEMENT_CLASS(Network_Enemy_Bat_Control)

namespace {

// Gives an empty string when the values fit, else the reason for refusal. Facing must be exactly 1
// or -1, so 0 or 2 is refused, as is a direction or position holding NaN or infinity.
String flight_fault(Vector2 Fly_Dir, int Dircetion, Vector2 position) {
    const bool fits = (Dircetion == 1 || Dircetion == -1) && Fly_Dir.is_finite() && position.is_finite();
    return fits ? String() : cat("朝向或位置无效: ", Dircetion);
}

}  // namespace

void Network_Enemy_Bat_Control::bind(ClassInfo& c) {
    using B = Network_Enemy_Bat_Control;
    c.method("puppet_update_position_fly", &B::puppet_update_position_fly, CALL_FROM_HOST);
    c.method("go_sleep", &B::go_sleep, CALL_FROM_HOST);
    c.method("awake", &B::awake, CALL_FROM_HOST);
    c.method("attack", &B::attack, CALL_FROM_HOST);
}

Node* Network_Enemy_Bat_Control::build() {
    auto* control = new Network_Enemy_Bat_Control();
    control->set_name("Network_Enemy_Bat_Control");
    return control;
}

Enemy_Bat* Network_Enemy_Bat_Control::bat() const { return object_cast<Enemy_Bat>(Character); }

Vector2* Network_Enemy_Bat_Control::character_velocity() const {
    Enemy_Bat* b = bat();
    return b ? &b->Velocity : nullptr;
}

// The bat carries no gun, prop, ladder or landing: only its own moves travel.
void Network_Enemy_Bat_Control::initialize() {
    // The enemy control's initialize is left uncalled on purpose of the wiring here: calling it
    // too would connect activation, hits and death a second time and send those messages twice.
    Enemy_Bat* b = bat();
    if (!b) return;
    namespace L = Collision_Layers;
    if (NetWorkManager::is_client()) {
        clear_body_bits({L::PLAYER, L::ENEMY, L::NETWORK_PLAYER, L::ATTACK});
        return;
    }
    connect_activation(b->signal_activate, b->signal_deactivate);
    b->signal_under_attack.connect(self(), &NetWork_Character_Control_Basic::under_attack);
    relay_to_enemy(b->signal_character_dead, "Dead");
    relay_to_enemy(b->signal_go_sleep, "go_sleep");
    relay_to_enemy(b->signal_awake, "awake");
    relay_to_enemy(b->signal_attack, "attack");
}

// Every frame, whatever Update_Countdown says: a bat turns too fast for gaps.
void Network_Enemy_Bat_Control::stream() {
    NetWorkManager* net = NetWorkManager::get_online();
    Enemy_Bat* b = bat();
    if (!net || !b) return;
    // The order of this array is the parameter order of puppet_update_position_fly; value_fault
    // also reads it by index.
    net->puppet_rpc_unreliable(this, "puppet_update_position_fly",
                               Array{b->Fly_Dir, b->Dircetion, b->Friction, b->is_Falling, b->get_global_position()});
}

void Network_Enemy_Bat_Control::follow() { follow_stream(); }

void Network_Enemy_Bat_Control::puppet_update_position_fly(Vector2 Fly_Dir, int Dircetion, bool Friction,
                                                           bool is_Falling, Vector2 position) {
    Enemy_Bat* b = bat();
    // Checked before anything is written, so a refused message leaves the copy's last flight state
    // and stream position as they were.
    if (const String why = flight_fault(Fly_Dir, Dircetion, position); !why.empty())
        return refuse("puppet_update_position_fly", why);
    if (!b) return;
    b->Fly_Dir = Fly_Dir;
    b->Dircetion = Dircetion;
    b->Friction = Friction;
    b->is_Falling = is_Falling;
    take_stream(position);
}

String Network_Enemy_Bat_Control::value_fault(const String& method, const Array& args) const {
    if (method != "puppet_update_position_fly") return Network_Enemy_Control::value_fault(method, args);
    // Indexes 0, 1 and 4 are direction, facing and position in the array that stream sends; a
    // reordered array needs new indexes here.
    return flight_fault(args[0].as_vector2(), int(args[1].as_int()), args[4].as_vector2());
}

void Network_Enemy_Bat_Control::go_sleep() { call_enemy("go_sleep"); }
void Network_Enemy_Bat_Control::awake() { call_enemy("awake"); }
void Network_Enemy_Bat_Control::attack() { call_enemy("attack"); }

}  // namespace ff::game
