/*
 * Turns orders, outages and hits into a visible and audible alarm. alert() lights the lamp, shows
 * the range picture and starts a looping animation, whose method track calls warn() to reach the
 * Gunshots_Alert_Area child. The room alarm and the sound sit behind Alarm_Triggered, so a later
 * alert() brings back just the lamp, picture and pulses. Activated and is_Closed both gate
 * alert(): the buzzer needs power and must not be switched off. An off order, switch_off() and
 * power_outage() stop the alarm through stop_alert().
 */
#include "game/Building/Trap/Buzzer.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Weapon/Gunshots_Alert_Area.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Buzzer)

namespace {
constexpr Vector2 SIZE{28, 28};
constexpr double WARN_AT = 0.05;

// Red pulses, each warning the circle's enemies.
AnimationRef alert_animation() {
    auto anim = std::make_shared<Animation>();
    anim->length = Buzzer::ALERT_SECONDS;
    anim->loop = true;
    const int pulse = anim->add_value_track("Range", "modulate");
    anim->insert_value_key(pulse, 0, Variant(Color{1, 1, 1, 0.8}));
    anim->insert_value_key(pulse, Buzzer::ALERT_SECONDS, Variant(Color{1, 1, 1, 0.2}));
    const int calls = anim->add_method_track(".");
    // The animation lasts 1 s and loops, so warn() comes at 0.05 s, 1.05 s, 2.05 s and so on until
    // stop_alert(). The name is looked up as text and must match the one in bind().
    anim->insert_method_key(calls, WARN_AT, "warn");
    return anim;
}

AnimationPlayer* animation(const Node* buzzer) {
    return dynamic_cast<AnimationPlayer*>(buzzer->get_node_or_null("AnimationPlayer"));
}
}  // namespace

void Buzzer::bind(ClassInfo& c) {
    c.property("Alarm_Triggered", &Buzzer::Alarm_Triggered);
    c.method("alert", &Buzzer::alert, CALL_SCRIPT);
    c.method("stop_alert", &Buzzer::stop_alert, CALL_SCRIPT);
    c.method("warn", &Buzzer::warn, CALL_ANIMATION);
}

Node* Buzzer::build() {
    auto* buzzer = new Buzzer();
    add_machine_parts(buzzer, "Picture/Building/Trap/Buzzer.png", SIZE);
    auto* circle = Gunshots_Alert_Area::build();
    buzzer->add_child(circle);
    auto* range = buzzer->add_new<Sprite>("Range");
    range->set_texture_path("Picture/Building/Trap/Buzzer_Range.png");
    range->set_visible(false);
    buzzer->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Alert", alert_animation());
    return buzzer;
}

Buzzer::Buzzer() {
    set_name("Buzzer");
    set_collision_layer(Collision_Layers::bit(Collision_Layers::CABLE));
}

void Buzzer::alert() {
    if (!Activated || is_Closed) return;
    show_lamp(true);
    show_range(true);
    if (AnimationPlayer* player = animation(this)) player->play("Alert");
    if (Alarm_Triggered) return;
    // Returns early on a client, but the flag and the sound below still follow there.
    alert_room();
    log_info(cat(get_name(), " 触发警报"));
    Alarm_Triggered = true;
    play_sound(ALARM_SOUND);
}

// The bricks around its x raise their alarm; clients hear the host's enemies.
void Buzzer::alert_room() {
    const Global* global = Global::get();
    if (!global || !global->is_In_Mission_Map || NetWorkManager::is_client()) return;
    Node* scene = global->get_current_scene();
    if (scene && scene->has_method("alert")) scene->call("alert", Array{get_global_position().x});
    else log_warning(cat(get_name(), " 当前场景没有 alert，房间不报警"));
}

// Leaves the lamp and Alarm_Triggered as they are, so after an off order the next alert() pulses
// without the sound.
void Buzzer::stop_alert() {
    stop_sounds();
    if (AnimationPlayer* player = animation(this)) player->stop(true);
    show_range(false);
}

void Buzzer::show_range(bool on) {
    if (auto* range = dynamic_cast<CanvasItem*>(get_node_or_null("Range"))) range->set_visible(on);
}

void Buzzer::warn() {
    if (auto* circle = dynamic_cast<Gunshots_Alert_Area*>(get_node_or_null("Gunshots_Alert_Area"))) circle->warning();
}

void Buzzer::switch_on() {
    if (!is_Closed) return;
    show_lamp(true);
    is_Closed = false;
}

void Buzzer::switch_off() {
    if (is_Closed) return;
    show_lamp(false);
    is_Closed = true;
    stop_alert();
}

void Buzzer::recharge(Node* body) {
    // Incoming power reopens a buzzer that switch_off() closed; otherwise alert() would keep
    // returning early.
    switch_on();
    default_recharge(body);
}

void Buzzer::pass_order(bool flag, Node* body) {
    if (flag) alert();
    else stop_alert();
    default_pass_order(flag, body);
}

void Buzzer::power_outage() {
    stop_alert();
    Machine_Basic::power_outage();
}

// No spark: it is cut off at once.
void Buzzer::shut_down() {
    switch_off();
    power_outage();
}

// A hit that does not break the buzzer goes through alert() with its usual checks, so an unpowered
// or closed one takes it quietly.
void Buzzer::damage(int Power) {
    if (is_Dead) return;
    if (take_hit(Power)) dead();
    else alert();
}

void Buzzer::dead() { die(); }

}  // namespace ff::game
