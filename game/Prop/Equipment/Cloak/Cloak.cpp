/*
 * Turns the local player's "roll" presses and releases into hover, dash and interruption. Each
 * physics step reads the input first and then damps the velocity while in_Hold is set. hold(),
 * dodge() and interrupt() run the matching _real method here and then send it to the other
 * machines, so the state changes live in the _real methods. in_Hold also records that strength is
 * being drained, and in_Dodge blocks a new hover until the cooldown timer clears it.
 */
#include "game/Prop/Equipment/Cloak/Cloak.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/CPUParticles.h"
#include "engine/render/Light2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Prop/Equipment/Cloak/Dodge_Dir_Indicator.h"
#include "game/Prop/Equipment/Equipment_HP_Bar.h"
#include "game/Sound/Sound_Character.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/Backpack/Backpack_Field.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Cloak)

namespace {
constexpr Vector2 BAR_OFFSET{0, 16};
// A faint violet mist around the wearer while the cloak works.
constexpr int MIST_AMOUNT = 20;
// At 30 units a second for 0.5 seconds a particle drifts about 15 units, which keeps the mist
// close to the wearer.
constexpr double MIST_LIFETIME = 0.5;
constexpr double MIST_SPEED = 30;
constexpr double MIST_SIZE = 3;
}  // namespace

void Cloak::bind(ClassInfo& c) {
    using K = Cloak;
    c.property("Strength_Consume_Speed", &K::Strength_Consume_Speed);
    c.property("Layer_Num", &K::Layer_Num);
    c.property("is_Activated", &K::is_Activated);
    c.property("in_Hold", &K::in_Hold);
    c.property("in_Dodge", &K::in_Dodge);
    c.property("Dodge_Dir_Indicator", &K::Dodge_Dir_Indicator);
    c.method("hold", &K::hold, CALL_SCRIPT);
    c.method("dodge", &K::dodge, CALL_SCRIPT);
    c.method("interrupt", &K::interrupt, CALL_SCRIPT);
    // The wearer's machine moves its copies on the others.
    c.method("hold_real", &K::hold_real, CALL_SCRIPT | CALL_REMOTE);
    c.method("dodge_real", &K::dodge_real, CALL_SCRIPT | CALL_REMOTE);
    c.method("interrupt_real", &K::interrupt_real, CALL_SCRIPT | CALL_REMOTE);
}

Node* Cloak::build() {
    auto* cloak = new Cloak();
    cloak->add_new<Sprite>("Sprite")->set_texture_path("Picture/Prop/Equipment/Cloak.png");
    auto* mist = cloak->add_new<CPUParticles>("Particles2D");
    mist->set_amount(MIST_AMOUNT);
    mist->set_lifetime(MIST_LIFETIME);
    mist->spread = 180;
    mist->initial_velocity = MIST_SPEED;
    mist->gravity = Vector2();
    mist->scale_amount = MIST_SIZE;
    mist->set_color_ramp({{0, Color(0.6, 0.5, 0.9, 0.8)}, {1, Color(0.3, 0.2, 0.5, 0)}});
    mist->set_emitting(false);
    cloak->add_new<Light2D>("Light2D")->set_enabled(false);
    cloak->add_new<Timer>("Effect_Timer", EFFECT_SECONDS, true);
    cloak->add_new<Timer>("Dodge_Cooldown_Timer", DODGE_COOLDOWN, true);
    Equipment_HP_Bar::add_to(cloak, BAR_OFFSET);
    return cloak;
}

Cloak::Cloak() {
    set_name("Cloak");
    Prop_Name = "Cloak";
    // The index serves twice: the base _ready() looks up the data row with it, and
    // cloaks_in_backpack() matches fields against it.
    Prop_Data_Index = "S7";
    Prop_HP = 8;
}

void Cloak::_ready() {
    Equipment_Basic::_ready();
    if (auto* effect = dynamic_cast<Timer*>(get_node_or_null("Effect_Timer")))
        effect->signal_timeout.connect(this, &Cloak::end_effect);
    if (auto* cooldown = dynamic_cast<Timer*>(get_node_or_null("Dodge_Cooldown_Timer")))
        cooldown->signal_timeout.connect(this, &Cloak::end_cooldown);
}

Character_Player_Basic* Cloak::player() const { return dynamic_cast<Character_Player_Basic*>(owner()); }

// On a network player's copy this returns early, so is_Activated stays false and that copy neither
// reads input nor owns an arrow. Its hover still works, because hold_real() sets in_Hold without
// looking at is_Activated.
void Cloak::activate() {
    auto* local = dynamic_cast<Character_Player_Control*>(owner());
    if (!local || local->is_Network_Player) return;
    is_Activated = true;
    // The type needs its namespace here because the field of the same name hides it inside the
    // class.
    if (auto* arrow = SceneRegistry::get().instance_as<game::Dodge_Dir_Indicator>(INDICATOR_SCENE)) {
        arrow->Owner = local->get_instance_id();
        local->add_child(arrow);
        Dodge_Dir_Indicator = arrow->get_instance_id();
    }
    if (Equipment_HP_Bar* bar = hp_bar()) bar->set_HP(Max_Prop_HP, Prop_HP);
    paint_charges();
}

// Input comes before the hover, so a press damps the velocity in the same step and a release
// dashes without one more damped step.
void Cloak::_physics_process(double delta) {
    if (is_Activated) read_input();
    if (in_Hold) hover();
    Equipment_Basic::_physics_process(delta);
}

// "roll" itself, not the player's roll intent: the roll wants the floor, the hover the air.
void Cloak::read_input() {
    const Input& input = Input::get_singleton();
    Character_Player_Basic* p = player();
    if (!p) return;
    // A hover starts in the air with a charge and some strength left, and not during a dash or its
    // cooldown. The release counts only while hovering, so letting go after an interruption does
    // not dash.
    if (input.is_action_just_pressed("roll") && !in_Hold && Prop_HP > 0 && p->Current_Strength > 0 && !in_Dodge &&
        !p->on_Floor)
        hold();
    else if (input.is_action_just_released("roll") && in_Hold)
        dodge();
}

// The damping compounds: a speed of 300 falls to 30 after one step and to 3 after two. When
// strength runs out, the copy that reads the input ends the hover for all; the other copies wait
// for its interrupt_real message.
void Cloak::hover() {
    Character_Player_Basic* p = player();
    if (!p) return;
    if (p->Current_Strength > 0)
        p->Velocity *= HOVER_DAMPING;
    else if (is_Activated)
        interrupt();
}

void Cloak::hold() {
    hold_real();
    tell_others("hold_real");
}

// The strength rate is taken here and given back by the dash or the
// interruption, so every machine's copy of the wearer stays even.
void Cloak::hold_real() {
    // A repeated call must stop here, or the strength rate would be taken twice and given back
    // once.
    if (in_Hold) return;
    show_indicator(true);
    in_Hold = true;
    show_effect(true);
    if (Character_Player_Basic* p = player()) p->set_strength_change(-Strength_Consume_Speed);
}

void Cloak::dodge() {
    // Without a usable charge the release still has to end the hover and return the strength rate,
    // so it becomes an interruption.
    if (in_Dodge || Prop_HP <= 0) {
        interrupt();
        return;
    }
    dodge_real();
    tell_others("dodge_real");
}

void Cloak::dodge_real() {
    Character_Player_Basic* p = player();
    if (!p) return;
    // The mist that the hover switched on stays through the start of the dash; this timer's end
    // switches it off.
    if (auto* effect = dynamic_cast<Timer*>(get_node_or_null("Effect_Timer"))) effect->start();
    show_indicator(false);
    // Counted before the charge is spent below. Three cloaks give 3 - 1 = 2 layers and 2000 extra
    // speed, and the limit must be set before enter_dodge() starts the dash.
    Layer_Num = std::max(cloaks_in_backpack() - 1, 0);
    p->Max_Dodge_Speed = p->Original_Max_Dodge_Speed + LAYER_DODGE_SPEED * Layer_Num;
    const bool was_holding = in_Hold;
    in_Hold = false;
    log_info(cat(p->get_name(), "开始斗篷冲刺"));
    in_Dodge = true;
    p->enter_dodge();
    if (p->Audio_System) p->Audio_System->play_effect_sound(DODGE_SOUND);
    Prop_HP = std::max(Prop_HP - 1, 0);
    if (Equipment_HP_Bar* bar = hp_bar()) bar->update_HP(Prop_HP);
    reduce_field();
    start_cooldown();
    // The rate is returned only if this copy had taken it. A dash replayed on a copy that was not
    // hovering would otherwise leave its wearer gaining strength too fast.
    if (was_holding) p->set_strength_change(Strength_Consume_Speed);
    paint_charges();
}

void Cloak::interrupt() {
    interrupt_real();
    tell_others("interrupt_real");
}

// Costs no charge, but sets in_Dodge and starts the same cooldown as a dash, so the player cannot
// hover again at once.
void Cloak::interrupt_real() {
    show_indicator(false);
    log_info("斗篷悬停被打断");
    const bool was_holding = in_Hold;
    in_Hold = false;
    in_Dodge = true;
    start_cooldown();
    show_effect(false);
    Character_Player_Basic* p = player();
    if (p && was_holding) p->set_strength_change(Strength_Consume_Speed);
}

int Cloak::cloaks_in_backpack() const {
    const Character_Player_Basic* p = player();
    const auto* pack = p ? object_cast<BackpackUI>(p->Backpack) : nullptr;
    // A wearer without a reachable backpack counts as having this one cloak, which gives no layer
    // bonus.
    if (!pack) return 1;
    int n = 0;
    for (const Backpack_Field* f : pack->fields()) n += f->Status && f->Prop_Data_Index == Prop_Data_Index;
    return n;
}

void Cloak::start_cooldown() {
    if (auto* cooldown = dynamic_cast<Timer*>(get_node_or_null("Dodge_Cooldown_Timer"))) cooldown->start();
}

void Cloak::end_cooldown() { in_Dodge = false; }

void Cloak::end_effect() { show_effect(false); }

void Cloak::show_effect(bool on) {
    if (auto* particles = dynamic_cast<CPUParticles*>(get_node_or_null("Particles2D"))) particles->set_emitting(on);
    if (auto* light = dynamic_cast<Light2D*>(get_node_or_null("Light2D"))) light->set_enabled(on);
}

void Cloak::show_indicator(bool on) {
    auto* arrow = object_cast<game::Dodge_Dir_Indicator>(Dodge_Dir_Indicator);
    if (!arrow) return;
    if (on)
        arrow->activate();
    else
        arrow->deactivate();
}

void Cloak::update_HP() {
    Equipment_Basic::update_HP();
    paint_charges();
}

// The three replayed calls are accepted from the wearer's own machine, so one player cannot make
// another's cloak hover or dash.
bool Cloak::remote_call_allowed(const String& method, int sender) const {
    const bool owners = method == "hold_real" || method == "dodge_real" || method == "interrupt_real";
    return !owners || sent_by_owner(sender);
}

// Taken off mid-hover: the strength rate comes back and the arrow goes with it.
void Cloak::_exit_tree() {
    Character_Player_Basic* p = player();
    if (in_Hold && p) p->set_strength_change(Strength_Consume_Speed);
    in_Hold = false;
    if (auto* arrow = object_cast<Node>(Dodge_Dir_Indicator)) arrow->queue_free();
    Equipment_Basic::_exit_tree();
}

}  // namespace ff::game
