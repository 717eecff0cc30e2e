/*
 * Shows single lines in a speech box, either standing until hidden or timed by Wait_Time. _ready
 * collects the parent, box and timer and connects the timeout to hide_box, so timed lines close
 * themselves. The display methods differ only in where the text comes from and whether a duration
 * is passed.
 */
#include "game/Dialogue/NPC_Simple_Dialogue_System.h"

#include "engine/core/Log.h"
#include "engine/scene/Timer.h"
#include "game/Dialogue/Dialog_Box.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(NPC_Simple_Dialogue_System)

namespace {
// Line "0" of a paragraph; empty when it has none of the right shape.
String first_line(const Variant& paragraph) {
    // For {"0": {"Content": "K_Hello"}} this yields "K_Hello". Content of another type counts as
    // no line.
    const Variant content = paragraph.as_dictionary().get(Variant("0")).as_dictionary().get(Variant("Content"));
    return content.is<String>() ? content.get<String>() : String();
}
}  // namespace

void NPC_Simple_Dialogue_System::bind(ClassInfo& c) {
    using S = NPC_Simple_Dialogue_System;
    c.property("Wait_Time", &S::Wait_Time);
    c.property("Initiative_Paragraphs", &S::Initiative_Paragraphs);
    c.method("display_dialogue", &S::display_dialogue, CALL_SCRIPT);
    c.method("display_dialogue_2", &S::display_dialogue_2, CALL_SCRIPT);
    c.method("display_dialogue_initiative", &S::display_dialogue_initiative, CALL_SCRIPT);
    c.method("hide_box", &S::hide_box, CALL_SCRIPT);
}

NPC_Simple_Dialogue_System* NPC_Simple_Dialogue_System::build() {
    auto* bubble = new NPC_Simple_Dialogue_System();
    bubble->set_name("NPC_Dialogue_System");
    ::ff::game::Dialog_Box::add_to(bubble);
    return bubble;
}

void NPC_Simple_Dialogue_System::_ready() {
    Node2D::_ready();
    Owner = get_parent();
    Dialog_Box = get_node_as<::ff::game::Dialog_Box>("Dialog_Box");
    Timer = get_node_as<::ff::Timer>("Timer");
    if (Timer) Timer->signal_timeout.connect(this, &NPC_Simple_Dialogue_System::hide_box);
    // The box starts out hidden, whatever state it was built in.
    hide_box();
}

void NPC_Simple_Dialogue_System::display_dialogue(const String& text) { show_dialog_box(Dialog_Box, Timer, text); }

// Wait_Time is read at each call, so a change applies from the next line on.
void NPC_Simple_Dialogue_System::display_dialogue_2(const String& text) {
    show_dialog_box(Dialog_Box, Timer, text, Wait_Time);
}

void NPC_Simple_Dialogue_System::display_dialogue_initiative(const Variant& paragraph) {
    // A string is looked up as a name in Initiative_Paragraphs, a dictionary is used directly, and
    // anything else ends up as empty text.
    const Variant own = paragraph.is<String>() ? Initiative_Paragraphs.get(paragraph) : Variant();
    const String text = first_line(paragraph.is<Dictionary>() ? paragraph : own);
    // An unknown name or a paragraph without a line "0" is logged and leaves the current bubble
    // standing.
    if (text.empty()) {
        log_warning(cat(Owner ? Owner->get_name() : get_name(), " 主动台词无效，不显示"));
        return;
    }
    show_dialog_box(Dialog_Box, Timer, text, Wait_Time);
}

void NPC_Simple_Dialogue_System::hide_box() { hide_dialog_box(Dialog_Box, Timer); }

}  // namespace ff::game
