#include "game/Dialogue/NPC_Dialogue_System.h"

#include "engine/ui/Control.h"
#include "game/Dialogue/Dialogue_System.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(NPC_Dialogue_System)

void NPC_Dialogue_System::bind(ClassInfo& c) {
    c.method("display_dialogue", &NPC_Dialogue_System::display_dialogue, CALL_SCRIPT);
    c.method("display_dialogue_2", &NPC_Dialogue_System::display_dialogue_2, CALL_SCRIPT);
    c.method("hide_box", &NPC_Dialogue_System::hide_box, CALL_SCRIPT);
}

NPC_Dialogue_System* NPC_Dialogue_System::build() {
    auto* bubble = new NPC_Dialogue_System();
    bubble->set_name("NPC_Dialogue_System");
    Dialogue_System::add_dialog_box(bubble);
    return bubble;
}

void NPC_Dialogue_System::_ready() {
    Node2D::_ready();
    Owner = get_parent();
    Dialog_Box = dynamic_cast<Control*>(get_node_or_null("Dialog_Box"));
    hide_box();
}

void NPC_Dialogue_System::display_dialogue(const String& text) {
    ++timed_line_;
    Dialogue_System::show_dialog_box(Dialog_Box, text);
}

void NPC_Dialogue_System::display_dialogue_2(const String& text, double seconds) {
    display_dialogue(text);
    spawn(hide_line_later(seconds, timed_line_));
}

Task NPC_Dialogue_System::hide_line_later(double seconds, int line) {
    co_await wait(seconds);
    if (line == timed_line_) hide_box();
}

void NPC_Dialogue_System::hide_box() { Dialogue_System::hide_dialog_box(Dialog_Box); }

}  // namespace ff::game
