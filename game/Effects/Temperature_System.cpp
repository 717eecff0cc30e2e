/*
 * Keeps one temperature and turns its changes into burning and freezing. increase_temperature()
 * and reduce_temperature() are the way in: offline or on the host they relay the change and apply
 * it through the _real methods, which run warm_steps() or cool_steps(). Those hold the value at
 * its limits and switch the burning and freeze children. For a character a timer also drifts the
 * value back towards 0 by the same way in, and another ends the burn.
 */
#include "game/Effects/Temperature_System.h"

#include "engine/core/Log.h"
#include "engine/scene/Timer.h"
#include "game/Effects/Burning_System.h"
#include "game/Effects/Freeze_System.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Temperature_System)

void Temperature_System::bind(ClassInfo& c) {
    using T = Temperature_System;
    c.property("Current_Temperature", &T::Current_Temperature);
    c.property("Max_Temperature", &T::Max_Temperature);
    c.property("Min_Temperature", &T::Min_Temperature);
    c.property("Recover_Time", &T::Recover_Time);
    c.property("Burning_Time", &T::Burning_Time);
    c.property("Ice_Scale", &T::Ice_Scale);
    c.property("is_Player", &T::is_Player);
    c.property("is_Character", &T::is_Character);
    c.property("is_Plant", &T::is_Plant);
    c.property("Particle_Shape", &T::Particle_Shape);
    c.property("Burning_Radius", &T::Burning_Radius);
    c.property("Burning_Height", &T::Burning_Height);
    c.property("is_Burning", &T::is_Burning);
    c.property("is_Frozen", &T::is_Frozen);
    c.property("Slowed_Down", &T::Slowed_Down);
    c.method("increase_temperature", &T::increase_temperature, CALL_SCRIPT);
    c.method("reduce_temperature", &T::reduce_temperature, CALL_SCRIPT);
    // Only the host's changes reach a client's copy.
    c.method("increase_temperature_real", &T::increase_temperature_real, CALL_FROM_HOST);
    c.method("reduce_temperature_real", &T::reduce_temperature_real, CALL_FROM_HOST);
    c.method("stop_burning", &T::stop_burning, CALL_SCRIPT);
    c.method("unfreeze", &T::unfreeze, CALL_SCRIPT);
    c.method("reset", &T::reset, CALL_SCRIPT);
    c.signal("start_burning", &T::signal_start_burning);
    c.signal("stop_burning", &T::signal_stop_burning);
}

Node* Temperature_System::build() {
    auto* node = new Temperature_System();
    // Only a first value: _ready() sets both wait times again, as Recover_Time and Burning_Time
    // may be changed after the build.
    node->add_new<Timer>("Recover_Timer", node->Recover_Time);
    node->add_new<Timer>("Burning_Timer", node->Burning_Time, true);
    node->add_child(Burning_System::build(SPREAD_SECONDS, HURT_SECONDS));
    node->add_child(Freeze_System::build(THAW_COOLDOWN_SECONDS));
    return node;
}

Temperature_System::Temperature_System() { set_name("Temperature_System"); }

// Lets a caller that knows only the body change its temperature by method name. A null body, or
// one without the node, logs a warning and the change is dropped.
void Temperature_System::pass_to_node(Node* body, const char* method, int value) {
    Node* node = body ? body->get_node_or_null("Temperature_System") : nullptr;
    if (!node) {
        log_warning(cat(body ? body->get_name() : String("?"), " 没有温度节点，", method, " 丢弃"));
        return;
    }
    node->call(method, Array{int64_t(value)});
}

void Temperature_System::_ready() {
    Node2D::_ready();
    burning_ = dynamic_cast<Burning_System*>(get_node_or_null("Burning_System"));
    freeze_ = dynamic_cast<Freeze_System*>(get_node_or_null("Freeze_System"));
    recover_timer_ = dynamic_cast<Timer*>(get_node_or_null("Recover_Timer"));
    burning_timer_ = dynamic_cast<Timer*>(get_node_or_null("Burning_Timer"));
    if (recover_timer_) {
        recover_timer_->wait_time = Recover_Time;
        recover_timer_->signal_timeout.connect(this, [this] { drift(); });
    }
    if (burning_timer_) {
        burning_timer_->wait_time = Burning_Time;
        burning_timer_->signal_timeout.connect(this, [this] { stop_burning(); });
    }
    if (burning_) {
        // The shape is handed over once, here, so it must be set before the node enters the scene.
        burning_->set_particle_shape(Particle_Shape);
        burning_->set_burning_shape(Burning_Radius, Burning_Height);
    }
    if (freeze_) freeze_->set_ice_scale();
    // Anything that is not a character stops here: its temperature does not drift back by itself.
    if (!is_Character) return;
    if (recover_timer_) recover_timer_->start();
    // Not every owner need have this signal, so it is looked for first.
    if (Node* owner = character(); owner && owner->has_signal("character_dead"))
        owner->connect("character_dead", this, "reset");
}

Node* Temperature_System::character() const { return is_Character ? get_parent() : nullptr; }

bool Temperature_System::character_flag(const char* name) const {
    // False for a non-character and for an owner that lacks the property, so callers can ask about
    // flags that only some characters have.
    const Node* owner = character();
    return owner && owner->get_class_info().find_property(name) && owner->get(name).as_bool();
}

// ---- changes: offline or on the host -------------------------------------------------

bool Temperature_System::send_change(const char* real_method, int value) {
    // A client changes nothing by itself; its copy moves when the host's call to the _real method
    // arrives.
    if (NetWorkManager::is_client()) return false;
    if (NetWorkManager* net = NetWorkManager::get_online()) net->puppet_rpc(this, real_method, Array{int64_t(value)});
    return true;
}

void Temperature_System::increase_temperature(int value) {
    if (send_change("increase_temperature_real", value)) increase_temperature_real(value);
}

void Temperature_System::reduce_temperature(int value) {
    if (send_change("reduce_temperature_real", value)) reduce_temperature_real(value);
}

bool Temperature_System::relayed_change_allowed(int value) const {
    // Local calls pass unchecked; the tests below are for calls that came from a peer.
    if (!NetWorkManager::in_peer_call()) return true;
    if (!NetWorkManager::peer_call_in_scene(this, "temperature")) return false;
    // Beyond the whole range in one go is no real source.
    const int span = Max_Temperature - Min_Temperature;
    // The limit is four times the range either way: with limits of -10 and 10 the span is 20, so
    // 80 passes and 81 is dropped.
    if (value < -span * 4 || value > span * 4) {
        log_warning(cat(get_name(), " 收到无效的体温变化：", value, "，丢弃"));
        return false;
    }
    return true;
}

void Temperature_System::increase_temperature_real(int value) {
    if (!relayed_change_allowed(value)) return;
    Current_Temperature += value;
    warm_steps();
}

void Temperature_System::reduce_temperature_real(int value) {
    if (!relayed_change_allowed(value)) return;
    Current_Temperature -= value;
    Node* owner = get_parent();
    log_info(cat(owner ? owner->get_name() : get_name(), "降低体温至：", Current_Temperature));
    cool_steps();
}

// The steps are separate tests, not a choice of one, because a big change can cross several at
// once. With limits of -10 and 10, a rise of 25 from -10 gives 15: the owner thaws, is freed from
// slowness, shows heat, is held at 10 and may ignite.
void Temperature_System::warm_steps() {
    if (Current_Temperature >= 0) {
        if (freeze_) {
            freeze_->set_cooling(false);
            freeze_->set_character_normal();
        }
        unfreeze();
    }
    // Heating shows from 1 and cooling from -1, so 0 is neutral.
    if (Current_Temperature >= 1 && burning_) burning_->set_heating(true);
    if (Current_Temperature >= Max_Temperature) {
        Current_Temperature = Max_Temperature;
        if (may_ignite()) ignite();
    }
}

void Temperature_System::cool_steps() {
    if (Current_Temperature <= 0) {
        if (burning_) burning_->set_heating(false);
        // A fire outlasts cooling until the value falls to 0. It is ended by hand here because
        // stop_burning() would send a further temperature change from inside this one.
        if (is_Burning) {
            if (burning_) burning_->stop_burning();
            if (burning_timer_) burning_timer_->stop();
            is_Burning = false;
            if (is_Character) signal_stop_burning.emit();
        }
    }
    if (Current_Temperature <= -1 && freeze_) {
        freeze_->set_cooling(true);
        freeze_->set_character_slow();
    }
    if (Current_Temperature <= Min_Temperature) {
        Current_Temperature = Min_Temperature;
        // Further cooling at the bottom does not freeze an owner that is already frozen.
        if (!is_Frozen && may_freeze()) {
            Node* owner = get_parent();
            log_info(cat(owner ? owner->get_name() : get_name(), "冻结"));
            if (freeze_) freeze_->freeze();
        }
    }
}

bool Temperature_System::may_ignite() const {
    if (!is_Character) return true;
    // Being armed keeps a character from burning but not from freezing; may_freeze() does not ask
    // about it.
    return !character_flag("is_Armed") && !character_flag("Covered_in_Shit");
}

bool Temperature_System::may_freeze() const {
    if (!is_Character) return !is_Plant;
    return !character_flag("Covered_in_Shit");
}

// Every heating that reaches the top starts the burn time again.
void Temperature_System::ignite() {
    if (burning_) burning_->start_burning();
    is_Burning = true;
    // Other things get no signal and no burn timer, so they burn until cooled to 0 or put out by
    // stop_burning().
    if (!is_Character) return;
    signal_start_burning.emit();
    if (burning_timer_) burning_timer_->start(Burning_Time);
}

void Temperature_System::drift() {
    // Uses the public methods so the host relays each step and a client's own timer changes
    // nothing. At 0 neither branch runs.
    if (Current_Temperature > 0) reduce_temperature(1);
    else if (Current_Temperature < 0) increase_temperature(1);
}

// ---- putting out and thawing ---------------------------------------------------------

void Temperature_System::stop_burning() {
    if (!is_Burning) return;
    if (burning_) burning_->stop_burning();
    if (burning_timer_) burning_timer_->stop();
    // Cleared before the temperature drops, so cool_steps() cannot end the same fire again and
    // emit the signal twice.
    is_Burning = false;
    // Takes off half, rounded towards zero: 15 loses 7 and stays at 8, still warm. On a client
    // this waits for the host's change.
    reduce_temperature(int(0.5 * Current_Temperature));
    if (is_Character) signal_stop_burning.emit();
}

void Temperature_System::unfreeze() {
    // warm_steps() calls this on every rise that ends at 0 or above, so an owner that is not
    // frozen must pass through untouched.
    if (!is_Frozen) return;
    if (freeze_) freeze_->unfreeze();
    is_Frozen = false;
}

// Connected to the owner's character_dead. Each call does nothing unless its state holds, so it
// may be run at any temperature.
void Temperature_System::reset() {
    stop_burning();
    unfreeze();
}

}  // namespace ff::game
