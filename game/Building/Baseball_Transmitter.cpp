/*
 * Fires baseballs from a launcher, singly or as a volley. Both ways start with wind_up, which
 * plays a sound and the shoot animation, and then a coroutine waits for that animation to end.
 * single_after_wind_up fires directly, while volley_after_wind_up sets the shot counter and starts
 * shoot_Timer, whose timeouts fire the balls and stop the timer when the counter runs out.
 * Interacting with the building fires a volley.
 */
#include "game/Building/Baseball_Transmitter.h"

#include "engine/core/Log.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Maps/Global.h"
#include "game/Sound/Sound_Effect.h"
#include "game/Sound/Sound_Events.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Baseball_Transmitter)

namespace F = Fixture_Parts;

namespace {
constexpr Vector2 BODY_SIZE{64, 56};
constexpr Vector2 MUZZLE{40, -40};
// The shot's direction runs from MUZZLE to here: (400, -40) - (40, -40) = (360, 0), level to the
// right while the launcher isn't turned.
constexpr Vector2 AIM{400, -40};
constexpr double SHOOT_ANIMATION_SECONDS = 0.4;
}  // namespace

void Baseball_Transmitter::bind(ClassInfo& c) {
    using B = Baseball_Transmitter;
    c.property("Interactive_Project", &B::Interactive_Project);
    c.property("Mission_Shoot_Mode", &B::Mission_Shoot_Mode);
    c.property("in_Mission_Mode", &B::in_Mission_Mode);
    c.property("Multiple_Shoot_Num", &B::Multiple_Shoot_Num);
    c.method("interact", &B::interact, CALL_SCRIPT);
    c.method("shoot", &B::shoot, CALL_SCRIPT);
    c.method("shoot_single", &B::shoot_single, CALL_SCRIPT);
    c.method("shoot_multiple", &B::shoot_multiple, CALL_SCRIPT);
}

Node* Baseball_Transmitter::build() {
    auto* launcher = new Baseball_Transmitter();
    launcher->add_to_group("Interactive_Building");
    F::add_picture(launcher, "Sprite", "Picture/Building/Baseball_Transmitter.png", {0, -BODY_SIZE.y / 2});
    F::add_interaction_area(launcher, BODY_SIZE, {0, -BODY_SIZE.y / 2});
    launcher->add_new<Node2D>("Position2D")->set_position(MUZZLE);
    launcher->add_new<Node2D>("Position2D2")->set_position(AIM);
    F::add_box(launcher, "Alert_Sprite", {12, 12}, Color(1, 0.2, 0.2, 1), {0, -BODY_SIZE.y - 16});
    launcher->add_new<AnimationPlayer>("AnimationPlayer")
        ->add_animation("shoot", F::pulse_animation("Sprite", SHOOT_ANIMATION_SECONDS));
    launcher->add_new<Timer>("shoot_Timer", SHOOT_PERIOD);
    launcher->add_new<Sound_Effect>("Sound_Effect");
    return launcher;
}

Baseball_Transmitter::Baseball_Transmitter() { set_name("Baseball_Transmitter"); }

void Baseball_Transmitter::_ready() {
    Node2D::_ready();
    hide_alert();
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("shoot_Timer")))
        timer->signal_timeout.connect(this, &Baseball_Transmitter::on_shoot_Timer_timeout);
}

void Baseball_Transmitter::interact(Node*) { shoot_multiple(); }

void Baseball_Transmitter::wind_up() {
    post_sound(WIND_UP_SOUND, this);
    if (auto* anim = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) anim->play("shoot");
}

// A second volley while one runs starts the count again.
void Baseball_Transmitter::shoot_multiple() {
    // The animation has to be playing before the task below waits for its end.
    wind_up();
    spawn(volley_after_wind_up());
}

void Baseball_Transmitter::shoot_single() {
    wind_up();
    spawn(single_after_wind_up());
}

Task Baseball_Transmitter::volley_after_wind_up() {
    // Without an AnimationPlayer there is nothing to wait for, and the volley starts at once.
    if (auto* anim = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer")))
        co_await animation_finished(*anim);
    // Set only after the wind-up; the first ball leaves at the timer's first timeout, not here.
    Multiple_Shoot_Num = VOLLEY;
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("shoot_Timer"))) timer->start();
}

Task Baseball_Transmitter::single_after_wind_up() {
    if (auto* anim = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer")))
        co_await animation_finished(*anim);
    shoot();
    hide_alert();
}

void Baseball_Transmitter::on_shoot_Timer_timeout() {
    if (Multiple_Shoot_Num > 0) {
        shoot();
        --Multiple_Shoot_Num;
    }
    // The last shot also ends the volley: with 2 left, one timeout fires and leaves 1, the next
    // fires, leaves 0 and stops the timer at once.
    if (Multiple_Shoot_Num > 0) return;
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("shoot_Timer"))) timer->stop();
    hide_alert();
}

void Baseball_Transmitter::shoot() {
    auto* muzzle = dynamic_cast<Node2D*>(get_node_or_null("Position2D"));
    auto* aim = dynamic_cast<Node2D*>(get_node_or_null("Position2D2"));
    if (!muzzle || !aim) {
        log_warning("棒球发射器缺少发射点或瞄准点，不发球");
        return;
    }
    const Vector2 from = muzzle->get_global_position();
    Node* ball = Global::spawn_in_scene(Mission_Shoot_Mode ? TEACHING_BASEBALL : BASEBALL, from, {}, false, this);
    // Both points are global, so the ball's heading follows the launcher when it is turned. A
    // spawn that yields no Node2D skips only the rotation; the dust and the sound still come.
    if (auto* b = dynamic_cast<Node2D*>(ball)) b->set_rotation((aim->get_global_position() - from).angle());
    if (Global* global = Global::get()) global->instance_effect(DUST, from);
    post_sound(SHOOT_SOUND, this);
}

void Baseball_Transmitter::hide_alert() {
    if (auto* alert = dynamic_cast<CanvasItem*>(get_node_or_null("Alert_Sprite"))) alert->hide();
}

}  // namespace ff::game
