/*
 * Shows a short title and, after the pointer has rested on it for a moment, a pop-up with the
 * longer text. build() makes the title, the pop-up and the timer as named children, and _ready()
 * wires the pointer signals to the timer and the timer to show_info(). Entering starts the timer;
 * leaving stops it and hides the pop-up. The children are looked up by name at each use, and a
 * missing one just makes that step do nothing.
 */
#include "game/UI/Intelligence_UI/Task_Info_Label.h"

#include "engine/core/ClassInfo.h"
#include "engine/scene/Timer.h"
#include "engine/ui/Label.h"
#include "game/UI/Intelligence_UI/Task_Info.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Task_Info_Label)

namespace {
constexpr int FONT_SIZE = 16;
constexpr Color TITLE_COLOR = Color::from_rgba8(239, 184, 37);
// The pop-up opens below the label, clear of the pointer.
constexpr Vector2 POPUP_AT{0, Task_Info_Label::SIZE.y + 4};
}  // namespace

void Task_Info_Label::bind(ClassInfo& c) {
    c.property("Infor", &Task_Info_Label::Infor);
    c.method("set_label", &Task_Info_Label::set_label, CALL_SCRIPT);
    c.method("show_info", &Task_Info_Label::show_info, CALL_SCRIPT);
    c.method("hide_info", &Task_Info_Label::hide_info, CALL_SCRIPT);
}

Node* Task_Info_Label::build() {
    auto* label = new Task_Info_Label();
    label->set_custom_minimum_size(SIZE);
    label->set_size(SIZE);
    auto* title = label->add_new<Label>("Title");
    title->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    title->set_valign(Label::VALIGN_CENTER);
    title->add_font_size_override("font_size", FONT_SIZE);
    title->add_color_override("font_color", TITLE_COLOR);
    // The title covers the whole label; if it took the pointer, the label's own entered and exited
    // signals could fail to fire.
    title->set_mouse_filter(MOUSE_FILTER_IGNORE);
    Node* popup = Task_Info::build();
    // The label is 28 high, so the pop-up starts at y 32.
    if (auto* p = dynamic_cast<Control*>(popup)) p->set_position(POPUP_AT);
    label->add_child(popup);
    label->add_new<Timer>("Timer", HOVER_SECONDS, true);
    return label;
}

Task_Info_Label::Task_Info_Label() : Control("Task_Info_Label") {}

void Task_Info_Label::_ready() {
    Control::_ready();
    signal_mouse_entered.connect(this, &Task_Info_Label::pointer_entered);
    signal_mouse_exited.connect(this, &Task_Info_Label::pointer_exited);
    // The children must be in place before this runs, or the timeout is never connected.
    if (Timer* t = timer()) t->signal_timeout.connect(this, &Task_Info_Label::show_info);
}

Timer* Task_Info_Label::timer() const { return dynamic_cast<Timer*>(get_node_or_null("Timer")); }

Task_Info* Task_Info_Label::info_popup() const { return dynamic_cast<Task_Info*>(get_node_or_null("Task_Info")); }

// Keeps the text twice, in Infor and in the pop-up's label. Writing Infor alone, as a script can,
// leaves the pop-up's text as it was.
void Task_Info_Label::set_label(const String& title, const String& infor) {
    if (auto* t = dynamic_cast<Label*>(get_node_or_null("Title"))) t->set_text(title);
    Infor = infor;
    if (Task_Info* popup = info_popup()) popup->set_info(infor);
}

String Task_Info_Label::title() const {
    const auto* t = dynamic_cast<const Label*>(get_node_or_null("Title"));
    return t ? t->get_text() : String();
}

void Task_Info_Label::show_info() {
    if (Task_Info* popup = info_popup()) popup->show();
}

void Task_Info_Label::hide_info() {
    if (Task_Info* popup = info_popup()) popup->hide();
}

void Task_Info_Label::pointer_entered() {
    if (Timer* t = timer()) t->start();
}

void Task_Info_Label::pointer_exited() {
    // Leaving before 0.4 seconds are up, say after 0.3, cancels the pending show; without the stop
    // the pop-up would open with the pointer already gone.
    if (Timer* t = timer()) t->stop();
    hide_info();
}

}  // namespace ff::game
