/*
 * Softens hits and knock-back for a player. The start-up cuts Force_Strength and connects
 * set_hurt_value() to the player's before-hurt signal; from then on each hit is answered by
 * rewriting the owner's Hurt_Power. The first real hit opens an invincible window, shown by the
 * shell and the light, and invincible_over() closes it.
 */
#include "game/Prop/Drug/Buff_Tough.h"

#include "engine/core/Log.h"
#include "engine/render/Light2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "game/Character/Character_Player_Basic.h"

#include <cmath>
#include <memory>

namespace ff::game {
namespace {

constexpr int TOUGH_SECONDS = 30;
constexpr const char* SHELL_PICTURE = "Picture/Props/Drug/Tough_Shell.png";
constexpr double SHOW_SECONDS = 0.2;

// The shell pops out from a smaller size.
AnimationRef show_animation() {
    auto anim = std::make_shared<Animation>();
    anim->length = SHOW_SECONDS;
    const int scale = anim->add_value_track("Sprite", "scale");
    anim->insert_value_key(scale, 0, Variant(Vector2(0.6, 0.6)));
    anim->insert_value_key(scale, SHOW_SECONDS, Variant(Vector2(1, 1)));
    return anim;
}

// A fifth; a whole strength stays whole.
double softened(double strength) {
    // A whole strength goes through integer division, so 10 gives 20 / 10 = 2, 7 gives 14 / 10 =
    // 1, and 0 to 4 give 0. A strength of 2.5 is not whole and gives 0.5.
    if (strength == std::floor(strength)) return double(int64_t(2 * strength) / 10);
    return 0.2 * strength;
}

}  // namespace

FF_IMPLEMENT_CLASS(Buff_Tough)

void Buff_Tough::bind(ClassInfo& c) {
    c.property("Force_Strength_Fix", &Buff_Tough::Force_Strength_Fix);
    c.property("in_Invincible", &Buff_Tough::in_Invincible);
    c.property("Invincible_Time", &Buff_Tough::Invincible_Time);
    c.method("set_hurt_value", &Buff_Tough::set_hurt_value, CALL_SCRIPT);
}

Node* Buff_Tough::build() {
    auto* buff = make<Buff_Tough>("Buff_Tough", "Tough", TOUGH_SECONDS);
    auto* shell = buff->add_new<Sprite>("Sprite");
    shell->set_texture_path(SHELL_PICTURE);
    shell->hide();
    buff->add_new<Light2D>("Light2D")->set_enabled(false);
    buff->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("show", show_animation());
    return buff;
}

Buff_Tough::Buff_Tough() = default;

void Buff_Tough::_ready() {
    Buff_Basic::_ready();
    invincible_timer_ = add_new<Timer>("Invincible_Timer", Invincible_Time, true);
    invincible_timer_->signal_timeout.connect(this, &Buff_Tough::invincible_over);
    auto* player = dynamic_cast<Character_Player_Basic*>(owner());
    // On any other carrier the signal stays unconnected and Force_Strength_Fix stays 0, so
    // end_effect() gives nothing back.
    if (!player) {
        log_warning(cat(get_name(), " 只能给玩家角色"));
        return;
    }
    player->signal_before_hurt.connect(this, &Buff_Tough::set_hurt_value);
    const double before = player->Force_Strength;
    player->Force_Strength = softened(before);
    Force_Strength_Fix = before - player->Force_Strength;
    set_position(body_position());
}

// With the default window of 1 second, a hit of power 5 counts as 1 and starts the timer; another
// 0.4 seconds later counts as 0. That second hit does not restart the timer, so steady fire cannot
// stretch the window. A power below 1 leaves Hurt_Power as it is.
void Buff_Tough::set_hurt_value(int power) {
    Character_basics* o = owner();
    if (power < 1 || !o) return;
    if (in_Invincible) {
        o->Hurt_Power = 0;
        log_info(cat(o->get_name(), "坚韧：抵消伤害"));
        return;
    }
    o->Hurt_Power = 1;
    in_Invincible = true;
    invincible_timer_->start();
    if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) player->play("show");
    show_shell(true);
    log_info(cat(o->get_name(), "坚韧：伤害减少为1"));
}

void Buff_Tough::invincible_over() {
    in_Invincible = false;
    show_shell(false);
}

void Buff_Tough::show_shell(bool on) {
    if (auto* shell = dynamic_cast<Sprite*>(get_node_or_null("Sprite"))) shell->set_visible(on);
    if (auto* light = dynamic_cast<Light2D*>(get_node_or_null("Light2D"))) light->set_enabled(on);
}

void Buff_Tough::end_effect() {
    end_buff();
    // Adding the loss back, rather than setting an old value, lets two of these buffs end in
    // either order: 10 falls to 2 (8 kept), then to 0 (2 kept), and the two amounts make 10 again.
    if (Character_basics* o = owner()) o->Force_Strength += Force_Strength_Fix;
}

}  // namespace ff::game
