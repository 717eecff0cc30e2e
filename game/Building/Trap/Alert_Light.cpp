/*
 * Runs a warning lamp that lights, turns its beam and rings for a set time. alert() starts
 * pictures, light, animation, timer and sound together, and the timer's timeout leads to
 * end_alert(), which undoes them. In_Alert marks the time between, and leaving the tree also stops
 * the sound.
 */
#include "game/Building/Trap/Alert_Light.h"

#include "engine/render/Light2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_Effect.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Alert_Light)

namespace {
constexpr double TURN_SECONDS = 0.6;

AnimationRef turn() {
    auto anim = std::make_shared<Animation>();
    anim->length = TURN_SECONDS;
    anim->loop = true;
    const int track = anim->add_value_track("Alert_L", "rotation");
    anim->insert_value_key(track, 0, Variant(0.0));
    // A full turn in radians, so the end looks like the start and the loop shows no jump.
    anim->insert_value_key(track, TURN_SECONDS, Variant(6.283185307179586));
    return anim;
}

// Gives null for a child that is missing or of another type, so callers skip that part and the
// rest of the lamp still works.
template <class T>
T* part(const Node* lamp, const char* name) {
    return dynamic_cast<T*>(lamp->get_node_or_null(name));
}
}  // namespace

void Alert_Light::bind(ClassInfo& c) {
    c.property("In_Alert", &Alert_Light::In_Alert);
    c.method("alert", &Alert_Light::alert, CALL_FROM_HOST);
}

Node* Alert_Light::build() {
    auto* lamp = new Alert_Light();
    lamp->add_new<Sprite>("Sprite")->set_texture_path("Picture/Building/Trap/Alert_Light.png");
    lamp->add_new<Sprite>("Alert_on")->set_texture_path("Picture/Building/Trap/Alert_Light_On.png");
    lamp->add_new<Sprite>("Alert_L")->set_texture_path("Picture/Building/Trap/Alert_Light_Beam.png");
    auto* light = lamp->add_new<Light2D>("Light2D");
    light->set_color(Color{1, 0.2, 0.2, 1});
    lamp->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Alert", turn());
    lamp->add_new<Timer>("Duration_Timer", DURATION_SECONDS, true);
    lamp->add_new<Sound_Effect>("Sound_Effect");
    return lamp;
}

Alert_Light::Alert_Light() { set_name("Alert_Light"); }

void Alert_Light::_ready() {
    Node2D::_ready();
    // build() leaves the lit pictures visible, so the lamp has to be darkened before its first
    // alert.
    show_alert(false);
    if (auto* timer = part<Timer>(this, "Duration_Timer")) timer->signal_timeout.connect(this, [this] { end_alert(); });
}

void Alert_Light::alert() {
    // An alert while already lit is dropped before anything is mirrored, so it neither restarts
    // the timer nor sends a message. A false result from mirror_from_host() also leaves the lamp
    // unchanged.
    if (In_Alert || !NetWorkManager::mirror_from_host(this, "alert", Array())) return;
    In_Alert = true;
    show_alert(true);
    if (auto* animation = part<AnimationPlayer>(this, "AnimationPlayer")) animation->play("Alert");
    if (auto* timer = part<Timer>(this, "Duration_Timer")) timer->start();
    if (auto* sound = part<Sound_Effect>(this, "Sound_Effect")) sound->play_sound(ALARM_SOUND);
}

// Sends no message of its own: a lamp that ran alert() started its own timer and ends by it.
void Alert_Light::end_alert() {
    show_alert(false);
    if (auto* animation = part<AnimationPlayer>(this, "AnimationPlayer")) animation->stop();
    // From here on a new alert() is accepted.
    In_Alert = false;
    stop_ringing();
}

void Alert_Light::_exit_tree() {
    // A lamp removed in mid-alert never reaches its timeout, so the ringing is stopped here,
    // before the base class handles the exit.
    stop_ringing();
    Node2D::_exit_tree();
}

void Alert_Light::stop_ringing() {
    if (auto* sound = part<Sound_Effect>(this, "Sound_Effect")) sound->stop();
}

// The unlit "Sprite" is left alone and stays visible in both states.
void Alert_Light::show_alert(bool on) {
    for (const char* name : {"Alert_on", "Alert_L"})
        if (auto* picture = part<CanvasItem>(this, name)) picture->set_visible(on);
    if (auto* light = part<Light2D>(this, "Light2D")) light->set_enabled(on);
}

}  // namespace ff::game
