/*
 * Gives a button a delayed entrance: show_button makes it transparent and starts a timer with the
 * caller's delay, the timeout plays the fade to opaque, and the end of the fade sets the final
 * tint. The timer and the animation are looked up by the names that make gives them.
 */
#include "game/UI/Skill_UI/Skill_Button_I.h"

#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Skill_Button_I)

namespace {
constexpr Color CLEAR{1, 1, 1, 0};
constexpr Color OPAQUE{1, 1, 1, 1};
}  // namespace

void Skill_Button_I::bind(ClassInfo& c) { c.method("show_button", &Skill_Button_I::show_button, CALL_SCRIPT); }

Skill_Button_I* Skill_Button_I::make(const String& name, const String& text_1) {
    auto* button = new Skill_Button_I();
    add_parts(*button);
    button->add_new<Timer>("Delay_Timer", SHOW_SECONDS, true);
    button->add_new<AnimationPlayer>("Show_Animation")
        ->add_animation("Show", fade(".", SHOW_SECONDS, CLEAR, OPAQUE, false));
    button->set_name(name);
    button->Text_1 = text_1;
    return button;
}

Skill_Button_I::Skill_Button_I() = default;

void Skill_Button_I::_ready() {
    Button_Normal::_ready();
    if (auto* delay = get_node_as<Timer>("Delay_Timer")) delay->signal_timeout.connect(this, &Skill_Button_I::on_delay_end);
    if (auto* anim = get_node_as<AnimationPlayer>("Show_Animation"))
        anim->signal_animation_finished.connect(this, &Skill_Button_I::on_show_finished);
}

void Skill_Button_I::show_button(double time) {
    // Transparency covers the wait for a button that is already visible; one that was hidden is
    // shown by on_delay_end.
    set_modulate(CLEAR);
    if (auto* delay = get_node_as<Timer>("Delay_Timer")) delay->start(time);
}

void Skill_Button_I::on_delay_end() {
    if (auto* anim = get_node_as<AnimationPlayer>("Show_Animation")) anim->play("Show");
    show();
}

// The entrance ends in the greyed tint of a locked category.
void Skill_Button_I::on_show_finished(const String& animation) {
    // The fade ends at OPAQUE whatever is_Disabled says, so without this step a locked button
    // would look like an open one.
    if (animation == "Show") set_modulate(is_Disabled ? DISABLED_TINT : OPAQUE);
}

}  // namespace ff::game
