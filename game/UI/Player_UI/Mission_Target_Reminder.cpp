/*
 * Runs a single line of text that fades in when it becomes ready and frees itself after fading
 * out. build makes the child nodes and _ready looks them up by name, so set_text has no effect
 * before _ready has run. One animation serves both directions, and hiding_ tells the finish
 * handler which of them has ended.
 */
#include "game/UI/Player_UI/Mission_Target_Reminder.h"

#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/Label.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Mission_Target_Reminder)

namespace {
constexpr Color TEXT_COLOR = Color::from_rgba8(255, 236, 160);
}  // namespace

void Mission_Target_Reminder::bind(ClassInfo& c) {
    c.method("set_text", &Mission_Target_Reminder::set_text, CALL_SCRIPT);
    c.method("hide_mission_target", &Mission_Target_Reminder::hide_mission_target, CALL_SCRIPT);
}

Node* Mission_Target_Reminder::build() {
    auto* line = new Mission_Target_Reminder();
    line->set_custom_minimum_size(SIZE);
    line->set_size(SIZE);
    line->set_mouse_filter(MOUSE_FILTER_IGNORE);
    auto* label = line->add_new<Label>("Label");
    label->set_size(SIZE);
    label->set_valign(Label::VALIGN_CENTER);
    label->add_color_override("font_color", TEXT_COLOR);
    line->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("show", fade_animation(".", SHOW_SECONDS, 0, 1));
    return line;
}

Mission_Target_Reminder::Mission_Target_Reminder() { set_name("Mission_Target_Reminder"); }

void Mission_Target_Reminder::_ready() {
    Control::_ready();
    label_ = dynamic_cast<Label*>(get_node_or_null("Label"));
    animation_ = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
    if (animation_) animation_->signal_animation_finished.connect(this, [this](const String&) { on_animation_finished(); });
    if (animation_) animation_->play("show");
}

void Mission_Target_Reminder::set_text(const String& text) {
    if (label_) label_->set_text(text);
}

String Mission_Target_Reminder::get_text() const { return label_ ? label_->get_text() : String(); }

// hiding_ is set before the fade starts, so a second call returns without restarting it. With no
// animation player there is no finish signal to wait for, and the line is queued for deletion
// directly.
void Mission_Target_Reminder::hide_mission_target() {
    if (hiding_) return;
    hiding_ = true;
    if (!animation_) {
        queue_free();
        return;
    }
    animation_->play_backwards("show");
}

// The signal also arrives after the fade in; hiding_ is still false then, so the line stays.
void Mission_Target_Reminder::on_animation_finished() {
    if (hiding_) queue_free();
}

}  // namespace ff::game
