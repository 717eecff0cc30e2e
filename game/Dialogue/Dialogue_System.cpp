#include "game/Dialogue/Dialogue_System.h"

#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/Maps/Global.h"

#include <string>

namespace ff::game {

FF_IMPLEMENT_CLASS(Dialogue_System)

namespace {
// The bubble stands on the holder's point, wide enough for a short line;
// longer lines wrap and grow it upwards.
constexpr double BOX_WIDTH = 160;
constexpr double BOX_PAD = 6;
constexpr Color BOX_BACK = Color::from_rgba8(250, 248, 240, 235);
constexpr Color BOX_BORDER = Color::from_rgba8(40, 44, 60);
constexpr Color BOX_TEXT = Color::from_rgba8(30, 32, 44);
// The speaker name of the player's own lines.
constexpr const char* PLAYER_SPEAKER = "DizarorUzez";

Variant line_key(int number) { return Variant(std::to_string(number)); }

// A member of the conversation-body contract; nil when the body lacks it.
// Bodies of several classes meet the contract, so it is read by name.
Variant body_value(const Object* body, const char* name) {
    if (!body) return {};
    const PropertyInfo* p = body->get_class_info().find_property(name);
    return p ? p->get(body) : Variant();
}
}  // namespace

String Dialogue_System::line_content(const Dictionary& table, const String& theme, int paragraph, int line) {
    const Array paragraphs = table.get(Variant(theme)).as_array();
    const Dictionary lines =
        paragraph >= 0 && paragraph < paragraphs.size() ? paragraphs[paragraph].as_dictionary() : Dictionary();
    const Variant content = lines.get(Variant(std::to_string(line))).as_dictionary().get(Variant("Content"));
    return content.is<String>() ? content.get<String>() : String();
}

void Dialogue_System::bind(ClassInfo& c) {
    c.property("Character", &Dialogue_System::Character);
    c.property("Dialogue_Map", &Dialogue_System::Dialogue_Map);
    c.property("Dialogue_Paragraph", &Dialogue_System::Dialogue_Paragraph);
    c.property("Dialogue_Line_Num", &Dialogue_System::Dialogue_Line_Num);
    c.property("in_Dialogue_Paragraph", &Dialogue_System::in_Dialogue_Paragraph);
    c.method("enter_dialogue", &Dialogue_System::enter_dialogue, CALL_SCRIPT);
    c.method("start_dialogue", &Dialogue_System::start_dialogue, CALL_SCRIPT);
    c.method("next", &Dialogue_System::next, CALL_SCRIPT);
    c.method("quit_conversation", &Dialogue_System::quit_conversation, CALL_SCRIPT);
    c.method("display_dialogue", &Dialogue_System::display_dialogue, CALL_SCRIPT);
    c.method("display_dialogue_2", &Dialogue_System::display_dialogue_2, CALL_SCRIPT);
    c.method("hide_box", &Dialogue_System::hide_box, CALL_SCRIPT);
    c.signal("end_conversation", &Dialogue_System::signal_end_conversation);
}

Control* Dialogue_System::add_dialog_box(Node* holder) {
    auto* box = holder->add_new<Panel>("Dialog_Box");
    auto style = std::make_shared<StyleBoxFlat>();
    style->bg_color = BOX_BACK;
    style->border_color = BOX_BORDER;
    style->set_border_width_all(2);
    style->corner_cut = 4;
    box->add_stylebox_override("panel", style);
    box->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    auto* label = box->add_new<Label>("Label");
    label->set_align(Label::ALIGN_CENTER);
    label->set_autowrap(true);
    label->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    label->add_color_override("font_color", BOX_TEXT);
    label->set_rect(Rect2(BOX_PAD, BOX_PAD, BOX_WIDTH - 2 * BOX_PAD, 0));
    box->hide();
    return box;
}

void Dialogue_System::show_dialog_box(Control* box, const String& text) {
    auto* label = box ? dynamic_cast<Label*>(box->get_node_or_null("Label")) : nullptr;
    if (!label) return;
    label->set_text(text);
    const double text_height = label->get_line_count() * label->get_line_height();
    label->set_size({BOX_WIDTH - 2 * BOX_PAD, text_height});
    const double height = text_height + 2 * BOX_PAD;
    box->set_rect(Rect2(-BOX_WIDTH / 2, -height, BOX_WIDTH, height));
    box->show();
}

void Dialogue_System::display_dialogue_2(const String& text, double seconds) {
    display_dialogue(text);
    spawn(hide_line_later(seconds, timed_line_));
}

Task Dialogue_System::hide_line_later(double seconds, int line) {
    co_await wait(seconds);
    if (line == timed_line_) hide_box();
}

void Dialogue_System::hide_dialog_box(Control* box) {
    auto* label = box ? dynamic_cast<Label*>(box->get_node_or_null("Label")) : nullptr;
    if (!label) return;
    box->hide();
    label->set_text("");
}

void Dialogue_System::_ready() {
    Node2D::_ready();
    Owner = get_parent();
    Dialog_Box = dynamic_cast<Control*>(get_node_or_null("Dialog_Box"));
    hide_box();
}

Node* Dialogue_System::partner() const { return object_cast<Node>(Character); }

Object* Dialogue_System::partner_bubble() const {
    return body_value(partner(), "Dialogue_System").as_object();
}

void Dialogue_System::enter_dialogue(Node* character) {
    if (!is_instance_valid(character)) {
        log_warning("对话目标不可用");
        end_conversation();
        return;
    }
    Character = character->get_instance_id();
    const Variant map = body_value(character, "Dialogue_Map");
    if (!map.is<Dictionary>()) {
        log_warning(cat("对话目标没有台词：", character->get_name()));
        end_conversation();
        return;
    }
    Dialogue_Map = map.get<Dictionary>();
    start_dialogue(body_value(character, "Current_Dialogue_Theme").as_string());
}

void Dialogue_System::start_dialogue(const String& theme) {
    log_info(cat("开始对话", theme));
    const Array paragraphs = Dialogue_Map.get(Variant(theme)).as_array();
    const Variant chosen = paragraphs.size() == 1 ? paragraphs[0] : Rng::global().pick(paragraphs);
    const Dictionary paragraph = chosen.as_dictionary();
    if (!paragraph.has(line_key(0))) {
        log_warning(cat("对话主题没有台词：", theme));
        end_conversation();
        return;
    }
    Dialogue_Paragraph = paragraph;
    Dialogue_Line_Num = 0;
    show_line();
    in_Dialogue_Paragraph = true;
    // The controller's interact moves the lines on too.
    Global* global = Global::get();
    if (global && !global->signal_action_interact.is_connected(this, &Dialogue_System::next))
        global->signal_action_interact.connect(this, &Dialogue_System::next);
}

void Dialogue_System::next() {
    if (!in_Dialogue_Paragraph) return;
    hide_both_boxes();
    if (!partner()) {
        log_warning("对话目标不可用");
        end_conversation();
        return;
    }
    if (Dialogue_Paragraph.has(line_key(Dialogue_Line_Num))) {
        show_line();
        return;
    }
    end_conversation();
}

void Dialogue_System::show_line() {
    const int number = Dialogue_Line_Num++;
    const Dictionary line = Dialogue_Paragraph.get(line_key(number)).as_dictionary();
    const Variant speaker = line.get(Variant("Name"));
    const Variant text = line.get(Variant("Content"));
    if (!speaker.is<String>() || !text.is<String>()) {
        log_warning(cat("对话台词格式错误：第", number, "句"));
        return;
    }
    Object* bubble = partner_bubble();
    if (speaker == body_value(partner(), "NPC_Name")) {
        if (bubble)
            bubble->call("display_dialogue", Array{text});
        else
            log_warning(cat("对话目标没有对话框：", partner()->get_name()));
        hide_box();
    } else if (speaker.get<String>() == PLAYER_SPEAKER) {
        display_dialogue(text.get<String>());
        if (bubble) bubble->call("hide_box");
    }
}

void Dialogue_System::hide_both_boxes() {
    hide_box();
    if (Object* bubble = partner_bubble()) bubble->call("hide_box");
}

void Dialogue_System::end_conversation() {
    if (Owner) Owner->call("quit_conversation");
    // An owner that has already left its conversation state ignores the call;
    // the lines end anyway, or Esc would never pause again.
    if (!Character.is_null() || in_Dialogue_Paragraph) quit_conversation();
}

void Dialogue_System::quit_conversation() {
    if (Global* global = Global::get()) global->signal_action_interact.disconnect(this, &Dialogue_System::next);
    if (Object* bubble = partner_bubble()) bubble->call("hide_box");
    if (Node* body = partner()) body->call("after_conversation");
    in_Dialogue_Paragraph = false;
    hide_box();
    Character = ObjectId{};
    signal_end_conversation.emit();
    log_info("结束对话");
}

void Dialogue_System::display_dialogue(const String& text) {
    ++timed_line_;
    show_dialog_box(Dialog_Box, text);
}

void Dialogue_System::hide_box() { hide_dialog_box(Dialog_Box); }

}  // namespace ff::game
