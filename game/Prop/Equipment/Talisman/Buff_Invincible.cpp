/*
 * Sits as a child on the protected character and zeroes its Hurt_Power whenever the before-hurt
 * signal fires. _ready() hooks up the signal, moves the buff onto the character's body and starts
 * the sound and animations. A one-second timer counts Current_Duration down and ends the buff at
 * zero.
 */
#include "game/Prop/Equipment/Talisman/Buff_Invincible.h"

#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Sound/Sound_Character.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Buff_Invincible)

namespace {
constexpr double SHOW_SECONDS = 0.5;
}  // namespace

void Buff_Invincible::bind(ClassInfo& c) {
    c.method("set_hurt_value", &Buff_Invincible::set_hurt_value, CALL_SCRIPT);
}

Node* Buff_Invincible::build() {
    auto* buff = new Buff_Invincible();
    buff->add_new<Sprite>("Sprite")->set_texture_path("Picture/Prop/Equipment/Invincible.png");
    buff->add_new<Sprite>("Sprite2")->set_texture_path("Picture/Prop/Equipment/Talisman.png");
    auto* player = buff->add_new<AnimationPlayer>("AnimationPlayer");
    player->add_animation("play", fade_animation("Sprite", SHOW_SECONDS, 0, 1));
    auto* talisman = buff->add_new<AnimationPlayer>("Talisman_AnimationPlayer");
    talisman->add_animation("show_talisman", fade_animation("Sprite2", SHOW_SECONDS, 1, 0));
    // Counts the buff down a second at a time, as the buff row shows it.
    buff->add_new<Timer>("Timer", 1.0, false, true)->signal_timeout.connect(buff, &Buff_Invincible::tick);
    return buff;
}

Buff_Invincible::Buff_Invincible() {
    set_name("Buff_Invincible");
    Buff_Name = "Invincible";
    Duration = 3;
}

void Buff_Invincible::_ready() {
    // The base class sets itself up first, before this buff looks at its parent.
    Buff_Basic::_ready();
    auto* owner = dynamic_cast<Character_basics*>(get_parent());
    // The signal belongs to the player class, so the cast decides whether there is anything to
    // connect; other characters get the visuals and sound.
    if (auto* player = dynamic_cast<Character_Player_Basic*>(owner))
        player->signal_before_hurt.connect(this, &Buff_Invincible::set_hurt_value);
    if (auto* second = dynamic_cast<CanvasItem*>(get_node_or_null("Sprite2"))) second->hide();
    // Both nodes are children of the character, so the shape's local position can be copied as it
    // is. Without an owner or a shape the buff keeps its own position.
    if (auto* shape = owner ? dynamic_cast<Node2D*>(owner->get_node_or_null("CollisionShape2D")) : nullptr)
        set_position(shape->get_position());
    if (auto* p = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) p->play("play");
    if (auto* p = dynamic_cast<AnimationPlayer*>(get_node_or_null("Talisman_AnimationPlayer"))) p->play("show_talisman");
    if (owner && owner->Audio_System) owner->Audio_System->play_effect_sound(SHOW_SOUND);
}

void Buff_Invincible::set_hurt_value(int) {
    // The announced power is ignored because the result is zero whatever it was. This has to run
    // during the signal, before the owner applies the hit.
    if (auto* owner = dynamic_cast<Character_basics*>(get_parent())) owner->Hurt_Power = 0;
}

void Buff_Invincible::tick() {
    // From a Current_Duration of 3 the ticks leave 2, 1 and 0, and the third calls dead(). The
    // test is <= so that a duration which is not a whole number, such as 2.5, ends too.
    Current_Duration -= 1;
    if (Current_Duration <= 0) dead();
}

}  // namespace ff::game
