/*
 * Shocks characters of other camps as they enter its sensor, and switches itself off when its
 * charges run out. on_body_entered() picks the victims and EMP_hit() harms, stuns and pays.
 * switch_on() and shut_down() keep is_On, the aura and the sensor in step and pass the change to
 * clients. update_HP() brings an empty coil back once it has charges again.
 */
#include "game/Prop/Equipment/Tesla_Coil/Tesla_Coil.h"

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Character/Character_basics.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Prop/Equipment/Equipment_HP_Bar.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Tesla_Coil)

namespace L = Collision_Layers;

namespace {
constexpr Vector2 BAR_OFFSET{0, 10};
constexpr double ANIMATION_SECONDS = 0.3;
// See-through, so the wearer shows through its aura.
constexpr double AURA_ALPHA = 0.35;
}  // namespace

void Tesla_Coil::bind(ClassInfo& c) {
    c.property("EMP_Time", &Tesla_Coil::EMP_Time);
    c.property("Power", &Tesla_Coil::Power);
    c.property("is_On", &Tesla_Coil::is_On);
    c.method("EMP_hit", &Tesla_Coil::EMP_hit, CALL_SCRIPT);
    // The coil's state is the host's: clients take it only from the host.
    c.method("shut_down", &Tesla_Coil::shut_down, CALL_FROM_HOST);
    c.method("switch_on", &Tesla_Coil::switch_on, CALL_FROM_HOST);
}

Node* Tesla_Coil::build() {
    auto* coil = new Tesla_Coil();
    coil->add_new<Sprite>("Sprite")->set_texture_path("Picture/Prop/Equipment/Tesla_Coil.png");
    auto* aura = coil->add_new<Sprite>("Aura");
    aura->set_texture_path("Picture/Prop/Equipment/Tesla_Aura.png");
    aura->set_self_modulate(Color(1, 1, 1, AURA_ALPHA));
    Equipment_HP_Bar::add_to(coil, BAR_OFFSET);
    auto* sensor = coil->add_new<Area>("Shock_Area");
    sensor->set_collision_layer(0);
    sensor->set_collision_mask(L::bit(L::PLAYER) | L::bit(L::ENEMY) | L::bit(L::NETWORK_PLAYER));
    // Nothing is sensed until switch_on(), after activate() has connected the signal and knows the
    // owner.
    sensor->monitoring = false;
    sensor->add_new<CollisionShape>("CollisionShape2D", Shape2D::circle(SHOCK_RADIUS));
    auto* player = coil->add_new<AnimationPlayer>("AnimationPlayer");
    player->add_animation("Show", fade_animation("Sprite", ANIMATION_SECONDS, 0, 1));
    coil->add_new<AnimationPlayer>("Flash_AnimationPlayer")
        ->add_animation("Flash", fade_animation("Aura", ANIMATION_SECONDS, 1, 0.3));
    return coil;
}

Tesla_Coil::Tesla_Coil() {
    set_name("Tesla_Coil");
    Prop_Name = "Tesla_Coil";
    Prop_Data_Index = "L13";
    Prop_HP = 5;
}

void Tesla_Coil::activate() {
    Character_basics* o = owner();
    // A client's copy loses its sensor but still goes on to the switch below, so its aura matches
    // its charges.
    if (!o || o->is_Client_Character) {
        switch_sensor("Shock_Area", false);
    } else {
        if (auto* sensor = dynamic_cast<Area*>(get_node_or_null("Shock_Area")))
            sensor->signal_body_entered.connect(this, &Tesla_Coil::on_body_entered);
        if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) player->play("Show");
        if (Equipment_HP_Bar* bar = hp_bar()) bar->set_HP(Max_Prop_HP, Prop_HP);
    }
    // A coil may be put on with no charges left, and it then has to start dark.
    if (Prop_HP > 0) switch_on();
    else shut_down();
}

void Tesla_Coil::on_body_entered(Node* body) {
    auto* c = dynamic_cast<Character_basics*>(body);
    // A shock comes from entering: a character that stays inside is not shocked again by a timer.
    // The wearer stands in the middle of the sensor and is ruled out by name as well as by camp.
    if (!c || c == owner() || int(c->get("Camp").as_int()) == owner_camp() || !acts_here()) return;
    EMP_hit(c);
}

void Tesla_Coil::EMP_hit(Node* body) {
    auto* victim = dynamic_cast<Character_basics*>(body);
    // Scripts can call this directly, so charges and is_On are checked here and not left to the
    // sensor's handler.
    if (!victim || Prop_HP <= 0 || !is_On) return;
    // Points from the coil to the victim, and is handed to hurt() as the direction of the hit.
    const Vector2 dir = (victim->get_global_position() - get_global_position()).normalized();
    victim->hurt(Power, dir, ELECTRIC_HIT, 1);
    // With EMP_Time at 0.3, a victim of Metal_Level 0 is stunned for 0.3 seconds and one of level
    // 2 for 0.3 + 0.6 = 0.9.
    victim->EMP_shock(EMP_Time + EMP_Time * victim->Metal_Level);
    if (auto* flash = dynamic_cast<AnimationPlayer*>(get_node_or_null("Flash_AnimationPlayer"))) flash->play("Flash");
    // The charge must go before the bar is redrawn and before the test for empty: a shock at 1
    // leaves 0, shows it, and shuts the coil down in the same call.
    Prop_HP -= 1;
    if (Equipment_HP_Bar* bar = hp_bar()) bar->update_HP(Prop_HP);
    if (is_Player) reduce_field();
    if (Prop_HP <= 0) shut_down();
}

void Tesla_Coil::show_aura(bool on) {
    if (auto* aura = dynamic_cast<CanvasItem*>(get_node_or_null("Aura"))) aura->set_visible(on);
}

void Tesla_Coil::shut_down() {
    // With is_On false, EMP_hit() refuses even if an entry signal still arrives.
    is_On = false;
    show_aura(false);
    switch_sensor("Shock_Area", false);
    tell_clients("shut_down");
}

// A client's copy shows the coil on; only the host's sensor looks.
void Tesla_Coil::switch_on() {
    // Set before the sensor is enabled, so a body reported straight away is not refused by
    // EMP_hit().
    is_On = true;
    show_aura(true);
    const Character_basics* o = owner();
    if (o && !o->is_Client_Character) switch_sensor("Shock_Area", true);
    tell_clients("switch_on");
}

void Tesla_Coil::update_HP() {
    Equipment_Basic::update_HP();
    // The is_On test keeps a coil that is already running from being switched on, and announced to
    // clients, at every change of charges.
    if (Prop_HP > 0 && !is_On) switch_on();
}

}  // namespace ff::game
