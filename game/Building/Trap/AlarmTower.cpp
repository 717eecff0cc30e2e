/*
 * Switches a siren on and off and calls paratroopers the first time it sounds. Orders and power
 * cuts all end in switch_on() or switch_off(), which share one pattern: return if already in that
 * state, ask host_decides(), then change is_Closed, siren and animation inside a Deciding scope.
 * Has_Called_Support outlasts switching off, so later alarms only sound.
 */
#include "game/Building/Trap/AlarmTower.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Network/NetWorkManager.h"
#include "game/Skill/Paratrooper_Support_Func.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(AlarmTower)

namespace {
constexpr Vector2 SIZE{32, 96};
constexpr double SPIN_SECONDS = 0.8;

// Mirrors the siren at 0.4 seconds and back at 0.8, which looks like spinning. The last key equals
// the first, so the loop joins without a jump.
AnimationRef alarm_animation() {
    auto anim = std::make_shared<Animation>();
    anim->length = SPIN_SECONDS;
    anim->loop = true;
    const int track = anim->add_value_track("Alarm_Sprite", "scale");
    anim->insert_value_key(track, 0, Variant(Vector2{1, 1}));
    anim->insert_value_key(track, SPIN_SECONDS / 2, Variant(Vector2{-1, 1}));
    anim->insert_value_key(track, SPIN_SECONDS, Variant(Vector2{1, 1}));
    return anim;
}

template <class T>
T* part(const Node* tower, const char* name) {
    return dynamic_cast<T*>(tower->get_node_or_null(name));
}
}  // namespace

void AlarmTower::bind(ClassInfo& c) {
    c.property("Has_Called_Support", &AlarmTower::Has_Called_Support);
    c.method("call_paratrooper_support", &AlarmTower::call_paratrooper_support, CALL_SCRIPT);
    c.method("switch_on", &AlarmTower::switch_on, CALL_FROM_HOST);
    c.method("switch_off", &AlarmTower::switch_off, CALL_FROM_HOST);
}

Node* AlarmTower::build() {
    auto* tower = new AlarmTower();
    add_machine_parts(tower, "Picture/Building/Trap/AlarmTower.png", SIZE);
    auto* siren = tower->add_new<Sprite>("Alarm_Sprite");
    siren->set_texture_path("Picture/Building/Trap/AlarmTower_Siren.png");
    siren->set_position({0, -SIZE.y / 2 - 8});
    tower->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Alarm", alarm_animation());
    // Added only if the registry can supply it; call_paratrooper_support() copes with a tower that
    // has none.
    if (Node* launcher = SceneRegistry::get().instance("Skill/Paratrooper_Support_Func")) tower->add_child(launcher);
    return tower;
}

AlarmTower::AlarmTower() {
    set_name("AlarmTower");
    set_collision_layer(Collision_Layers::bit(Collision_Layers::CABLE));
    Activated = true;
    // Starts open so that switch_off() in _ready() gets past its is_Closed check and really hides
    // the siren.
    is_Closed = false;
}

void AlarmTower::initialize() {}

// Every machine silences its own tower as the room is built: no message.
void AlarmTower::_ready() {
    Machine_Basic::_ready();
    Deciding step(this);
    switch_off();
}

void AlarmTower::switch_on() {
    if (!is_Closed || !host_decides("switch_on")) return;
    Deciding step(this);
    is_Closed = false;
    if (auto* siren = part<CanvasItem>(this, "Alarm_Sprite")) siren->show();
    if (auto* animation = part<AnimationPlayer>(this, "AnimationPlayer")) animation->play("Alarm");
    // The siren and animation above run at every switch-on, the call below just once.
    if (Has_Called_Support) return;
    Has_Called_Support = true;
    call_paratrooper_support();
}

void AlarmTower::call_paratrooper_support() {
    // A client may run switch_on() too, but the drop is left to the host or the offline game, so
    // the troops are not called twice.
    if (NetWorkManager::is_client()) return;
    auto* launcher = part<Paratrooper_Support_Func>(this, "Paratrooper_Support_Func");
    if (!launcher) {
        log_warning(cat(get_name(), " 没有伞兵支援节点，不呼叫伞兵"));
        return;
    }
    // A tower at (1000, 500) gives a first drop point of (872, -200).
    launcher->call_paratrooper_support(get_global_position() + DROP_OFFSET, PARATROOPERS);
}

void AlarmTower::switch_off() {
    if (is_Closed || !host_decides("switch_off")) return;
    Deciding step(this);
    is_Closed = true;
    if (auto* siren = part<CanvasItem>(this, "Alarm_Sprite")) siren->hide();
    if (auto* animation = part<AnimationPlayer>(this, "AnimationPlayer")) animation->stop();
}

// Switches the tower itself first, then gives the same order to the base class's default handling.
void AlarmTower::pass_order(bool flag, Node* body) {
    if (flag) switch_on();
    else switch_off();
    default_pass_order(flag, body);
}

// Silences the siren while the tower can still be switched, then lets the base class handle the
// lost power.
void AlarmTower::power_outage() {
    switch_off();
    Machine_Basic::power_outage();
}

// EMP-proof.
void AlarmTower::shut_down() {}

}  // namespace ff::game
