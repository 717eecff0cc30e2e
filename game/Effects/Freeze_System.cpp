/*
 * Runs the frozen state of the Temperature_System it hangs under, whose own parent is the owner.
 * is_Frozen, Slowed_Down and the temperature live on that parent; the thaw progress and the
 * cooldown live here. freeze() shows the ice and marks the parent, struggle_to_thaw() adds
 * progress that _physics_process drains again, and unfreeze() clears the mark and starts the
 * cooldown that blocks the next freeze.
 */
#include "game/Effects/Freeze_System.h"

#include "engine/core/Log.h"
#include "engine/render/CPUParticles.h"
#include "engine/render/Light2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "game/Effects/Temperature_System.h"
#include "game/Prop/Weapon/Bullet.h"

#include <cmath>
#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Freeze_System)

namespace {
constexpr Color ICE_COLOR{0.6, 0.85, 1, 1};
constexpr double COOLING_RADIUS_PER_SCALE = 20;
// The freeze's own hit: an ice blow in place.
constexpr int FREEZE_POWER = 1;
constexpr int ICE_HIT = 2;
constexpr double FREEZE_FORCE = 0.8;
constexpr double SHOW_SECONDS = 0.2;
// The light grows as the ice gives.
constexpr double LIGHT_PER_THAW = 0.25;
constexpr double LIGHT_BASE = 5;
// The block stands on the owner's feet, its origin.
constexpr double ICE_HALF_HEIGHT = 20;

AnimationRef ice_animation(bool shown) {
    auto anim = std::make_shared<Animation>();
    anim->length = SHOW_SECONDS;
    const int track = anim->add_value_track("Ice", "modulate");
    anim->insert_value_key(track, 0, Variant(Color{1, 1, 1, shown ? 0.0 : 1.0}));
    anim->insert_value_key(track, SHOW_SECONDS, Variant(Color{1, 1, 1, shown ? 1.0 : 0.0}));
    const int visible = anim->add_value_track("Ice", "visible", Animation::UPDATE_DISCRETE);
    // When showing, the ice turns visible at 0 so that the fade-in is seen; when hiding, it turns
    // invisible only at 0.2 s, after the fade-out.
    anim->insert_value_key(visible, shown ? 0 : SHOW_SECONDS, Variant(shown));
    return anim;
}

Sprite* add_picture(Node* parent, const String& name, const char* path) {
    auto* sprite = parent->add_new<Sprite>(name);
    sprite->set_texture_path(path);
    sprite->set_centered(true);
    sprite->hide();
    return sprite;
}

// A burst throws its 24 particles at once in all directions; otherwise 12 drift slowly. Both start
// silent: set_cooling() switches the drift on, and unfreeze() restarts the burst.
CPUParticles* add_cold(Node* parent, const String& name, bool burst) {
    auto* p = parent->add_new<CPUParticles>(name);
    p->set_amount(burst ? 24 : 12);
    p->set_lifetime(burst ? 0.5 : 0.8);
    p->set_one_shot(burst);
    if (burst) p->set_explosiveness(1);
    p->spread = burst ? 180 : 30;
    p->initial_velocity = burst ? 120 : 10;
    p->color = ICE_COLOR;
    p->scale_amount = burst ? 3 : 2;
    p->emission_shape = CPUParticles::EmissionShape::SPHERE;
    p->set_emitting(false);
    return p;
}
}  // namespace

void Freeze_System::bind(ClassInfo& c) {
    using F = Freeze_System;
    c.property("Ice_Scale", &F::Ice_Scale);
    c.property("Thaw_Max_Value", &F::Thaw_Max_Value);
    c.property("Thaw_Value", &F::Thaw_Value);
    c.property("Struggle_Strength", &F::Struggle_Strength);
    c.property("in_Cooldown", &F::in_Cooldown);
    c.method("freeze", &F::freeze, CALL_SCRIPT);
    c.method("unfreeze", &F::unfreeze, CALL_SCRIPT);
    c.method("struggle_to_thaw", &F::struggle_to_thaw, CALL_SCRIPT);
    c.method("set_character_slow", &F::set_character_slow, CALL_SCRIPT);
    c.method("set_character_normal", &F::set_character_normal, CALL_SCRIPT);
    c.method("set_ice_scale", &F::set_ice_scale, CALL_SCRIPT);
}

Node* Freeze_System::build(double cooldown_seconds) {
    auto* ice = new Freeze_System();
    add_picture(ice, "Ice", ICE_PICTURE);
    add_picture(ice, "Crack", CRACK_PICTURE);
    add_cold(ice, "Cooling", false);
    add_cold(ice, "Ice_Burst", true);
    auto* light = ice->add_new<Light2D>("Light2D");
    light->set_color(ICE_COLOR);
    light->set_enabled(false);
    auto* animation = ice->add_new<AnimationPlayer>("AnimationPlayer");
    animation->add_animation("Freeze", ice_animation(true));
    animation->add_animation("unFreeze", ice_animation(false));
    ice->add_new<Timer>("Cooldown_Timer", cooldown_seconds, true);
    return ice;
}

Freeze_System::Freeze_System() { set_name("Freeze_System"); }

void Freeze_System::_ready() {
    Node2D::_ready();
    animation_ = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
    cooldown_ = dynamic_cast<Timer*>(get_node_or_null("Cooldown_Timer"));
    // The only place here that clears in_Cooldown, so without this timer the first thaw would
    // block every later freeze().
    if (cooldown_) cooldown_->signal_timeout.connect(this, [this] { in_Cooldown = false; });
    // Ticks are needed only while a player struggles; freeze() turns them on and unfreeze() off.
    set_physics_process(false);
}

// Null under any other kind of parent, which the public methods treat as nothing to do.
Temperature_System* Freeze_System::temperature() const { return dynamic_cast<Temperature_System*>(get_parent()); }

Node* Freeze_System::owner() const {
    Node* t = get_parent();
    return t ? t->get_parent() : nullptr;
}

void Freeze_System::set_ice_scale() {
    if (Temperature_System* t = temperature()) Ice_Scale = t->Ice_Scale;
    for (const char* name : {"Ice", "Crack"})
        if (auto* picture = dynamic_cast<Node2D*>(get_node_or_null(name))) {
            picture->set_scale(Ice_Scale);
            // The picture is centred, so it is raised by half its scaled height to keep its foot
            // at the origin: at scale 1.5 it sits at y = -30.
            picture->set_position({0, -ICE_HALF_HEIGHT * Ice_Scale.y});
        }
    if (auto* cooling = dynamic_cast<CPUParticles*>(get_node_or_null("Cooling")))
        cooling->emission_sphere_radius = COOLING_RADIUS_PER_SCALE * Ice_Scale.x;
}

void Freeze_System::set_cooling(bool on) {
    if (auto* cooling = dynamic_cast<CPUParticles*>(get_node_or_null("Cooling"))) cooling->set_emitting(on);
}

// ---- slowing -------------------------------------------------------------------------

void Freeze_System::set_character_slow() {
    Temperature_System* t = temperature();
    Node* character = t ? t->character() : nullptr;
    // Slowed_Down lets the character's call through once per slowing, so repeated cooling does not
    // call it again. set_character_normal() relies on the same flag to undo only a slowing made
    // here.
    if (!character || t->Slowed_Down) return;
    t->Slowed_Down = true;
    character->call("set_character_slow");
    log_info(cat(character->get_name(), "减速"));
}

void Freeze_System::set_character_normal() {
    Temperature_System* t = temperature();
    Node* character = t ? t->character() : nullptr;
    if (!character || !t->Slowed_Down) return;
    t->Slowed_Down = false;
    character->call("set_character_normal_speed");
}

// ---- freezing and thawing ------------------------------------------------------------

// The ice hit lands before the mark, or it would thaw the owner at once.
void Freeze_System::freeze() {
    Temperature_System* t = temperature();
    if (in_Cooldown || !t) return;
    log_info("冰冻");
    if (animation_) animation_->play("Freeze");
    // A character flagged is_Client_Character gets the ice and the mark but not the hit.
    if (Node* character = t->character(); character && !t->character_flag("is_Client_Character"))
        character->call("hurt", Array{int64_t(FREEZE_POWER), Vector2{}, int64_t(ICE_HIT), double(FREEZE_FORCE)});
    if (t->is_Player) {
        // Starts from zero, so progress left from an earlier freeze does not help.
        Thaw_Value = 0;
        set_physics_process(true);
    }
    set_light(true);
    t->is_Frozen = true;
}

void Freeze_System::unfreeze() {
    Temperature_System* t = temperature();
    if (!t || !t->is_Frozen) return;
    log_info("解冻");
    if (auto* crack = dynamic_cast<CanvasItem*>(get_node_or_null("Crack"))) crack->hide();
    if (animation_) animation_->play("unFreeze");
    if (auto* burst = dynamic_cast<CPUParticles*>(get_node_or_null("Ice_Burst"))) burst->restart();
    set_light(false);
    // Cleared before the calls below reach other objects, so if one leads back here the check at
    // the top returns.
    t->is_Frozen = false;
    in_Cooldown = true;
    if (cooldown_) cooldown_->start();
    if (t->is_Character) raise_after_thaw();
    set_physics_process(false);
    if (t->is_Player) Bullet::call_if_present(owner(), "exit_frozen_state");
}

// Out of the ice a little warmer than the freezing point.
void Freeze_System::raise_after_thaw() {
    Temperature_System* t = temperature();
    // Half the minimum's size, rounded. With Min_Temperature -50, v is 25: a body at -25 or colder
    // is warmed by 25, and one at -20 is left alone. The parent must exist, which unfreeze() has
    // checked.
    const int v = int(std::lround(std::abs(0.5 * t->Min_Temperature)));
    if (t->Current_Temperature > -v) return;
    log_info(cat("体温提升", v));
    t->increase_temperature(v);
}

void Freeze_System::set_light(bool on) {
    if (auto* light = dynamic_cast<Light2D*>(get_node_or_null("Light2D"))) light->set_enabled(on);
}

void Freeze_System::struggle_to_thaw() {
    Temperature_System* t = temperature();
    if (!t || !t->is_Frozen) return;
    Thaw_Value += Struggle_Strength;
    // Thaws through the parent's unfreeze(), not the one here. Progress drains by 1 each physics
    // tick, so with a strength of 10 a struggle every ten ticks gains nothing.
    if (Thaw_Value >= Thaw_Max_Value) t->unfreeze();
}

void Freeze_System::_physics_process(double delta) {
    auto* crack = dynamic_cast<CanvasItem*>(get_node_or_null("Crack"));
    // The drain stops once the value is below 0: from 2 the crack shows for three ticks (2, 1, 0),
    // then hides at -1 and the value stays there.
    if (Thaw_Value >= 0) {
        if (crack) crack->show();
        // Progress 20 gives a scale of 0.25 * 20 + 5 = 10.
        if (auto* light = dynamic_cast<Light2D*>(get_node_or_null("Light2D"))) light->set_texture_scale(LIGHT_PER_THAW * Thaw_Value + LIGHT_BASE);
        --Thaw_Value;
    } else if (crack) {
        crack->hide();
    }
    Node2D::_physics_process(delta);
}

}  // namespace ff::game
