/*
 * Shows a call with a filling bar: play() resets and shows the parts and turns on physics
 * processing, which steps the bar until stop() reports the finished call to Owner. interrupt()
 * ends the same show without that report. Both go through end_signal() and then lower the hand in
 * a coroutine that runs on after they return.
 */
#include "game/Character/Enemy/GreyWolf_Jack/Call_Support_Effect.h"

#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/ProgressBar.h"
#include "game/Character/Enemy/GreyWolf_Jack/GreyWolf_Jack.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Call_Support_Effect)

namespace {
constexpr Vector2 SIGNAL_AT{0, -110};
constexpr Vector2 HAND_AT{10, -40};
// Relative to "Signal", its parent: 48 wide from x -24, so centred on it, and hidden along with
// it.
constexpr Rect2 BAR_RECT{-24, 12, 48, 6};
constexpr double CALL_SECONDS = 0.3;
}  // namespace

void Call_Support_Effect::bind(ClassInfo& c) {
    c.property("Owner", &Call_Support_Effect::Owner);
    c.method("play", &Call_Support_Effect::play, CALL_SCRIPT);
    c.method("stop", &Call_Support_Effect::stop, CALL_SCRIPT);
    c.method("interrupt", &Call_Support_Effect::interrupt, CALL_SCRIPT);
}

Call_Support_Effect::Call_Support_Effect() { set_name("Call_Support_Effect"); }

Node* Call_Support_Effect::build() {
    auto* effect = new Call_Support_Effect();
    auto* sig = effect->add_new<Sprite>("Signal");
    sig->set_texture_path("Placeholder/Light.png");
    sig->set_position(SIGNAL_AT);
    sig->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Call", fade_animation(".", CALL_SECONDS, 0.4, 1));
    auto* bar = sig->add_new<ProgressBar>("TextureProgress");
    bar->set_rect(BAR_RECT);
    bar->set_percent_visible(false);
    bar->set_max(BAR_STEPS);
    auto* hand = effect->add_new<Sprite>("Hand");
    hand->set_texture_path("Picture/Character/Enemy_Wolf/Enemy_Wolf_hand.png");
    hand->set_position(HAND_AT);
    hand->add_new<AnimationPlayer>("Hand_AnimationPlayer")->add_animation("Call", fade_animation(".", CALL_SECONDS, 0, 1));
    return effect;
}

void Call_Support_Effect::_ready() {
    Node2D::_ready();
    Owner = dynamic_cast<GreyWolf_Jack*>(get_parent());
    Signal_Anim = dynamic_cast<AnimationPlayer*>(get_node_or_null("Signal/AnimationPlayer"));
    Hand_Anim = dynamic_cast<AnimationPlayer*>(get_node_or_null("Hand/Hand_AnimationPlayer"));
    Signal_TextureProgress = dynamic_cast<ProgressBar*>(get_node_or_null("Signal/TextureProgress"));
    for (const char* part : {"Signal", "Hand"})
        if (auto* item = dynamic_cast<CanvasItem*>(get_node_or_null(part))) item->hide();
    // Off until play(); otherwise the bar would fill by itself and stop() would complete a call
    // nobody made.
    set_physics_process(false);
}

void Call_Support_Effect::play() {
    if (Signal_Anim) Signal_Anim->play("Call");
    auto* hand = dynamic_cast<Node2D*>(get_node_or_null("Hand"));
    if (hand && Owner) hand->set_scale({Owner->Direction > 0 ? 1.0 : -1.0, 1});
    if (Hand_Anim) Hand_Anim->play("Call");
    for (const char* part : {"Signal", "Hand"})
        if (auto* item = dynamic_cast<CanvasItem*>(get_node_or_null(part))) item->show();
    // A broken-off call leaves the bar part full: from 50, the next one would end after 70 steps
    // instead of 120.
    if (Signal_TextureProgress) Signal_TextureProgress->set_value(0);
    set_physics_process(true);
}

void Call_Support_Effect::_physics_process(double delta) {
    Node2D::_physics_process(delta);
    // Without a bar there is nothing to wait for, so the call completes on the first step and the
    // boss is not left waiting.
    if (!Signal_TextureProgress) {
        stop();
        return;
    }
    // Counts frames, not delta: the 120th step after play() reaches the maximum and stops.
    Signal_TextureProgress->set_value(Signal_TextureProgress->get_value() + 1);
    if (Signal_TextureProgress->get_value() >= Signal_TextureProgress->get_max()) stop();
}

void Call_Support_Effect::stop() {
    end_signal();
    if (Owner) Owner->complete_call_paratrooper_support();
    spawn(lower_hand());
}

void Call_Support_Effect::interrupt() {
    end_signal();
    spawn(lower_hand());
}

void Call_Support_Effect::end_signal() {
    if (Signal_Anim) Signal_Anim->stop();
    if (auto* item = dynamic_cast<CanvasItem*>(get_node_or_null("Signal"))) item->hide();
    set_physics_process(false);
}

// Hides the hand only after the 0.3 s animation has run backwards; hiding at once would cut it
// off. The await is inside the check because without the animation no end would come to resume it.
Task Call_Support_Effect::lower_hand() {
    if (Hand_Anim && Hand_Anim->has_animation("Call")) {
        Hand_Anim->play_backwards("Call");
        co_await animation_finished(*Hand_Anim);
    }
    if (auto* item = dynamic_cast<CanvasItem*>(get_node_or_null("Hand"))) item->hide();
}

}  // namespace ff::game
