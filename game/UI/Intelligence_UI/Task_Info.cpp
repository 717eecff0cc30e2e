/*
 * Builds a small panel, a dark backdrop with wrapped text over it, that starts hidden and is shown
 * and hidden by its owner. The text lives in the child label alone, so writing and reading both
 * look that node up by name.
 */
#include "game/UI/Intelligence_UI/Task_Info.h"

#include "engine/core/ClassInfo.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Task_Info)

namespace {
constexpr Color BACK_COLOR = Color::from_rgba8(20, 24, 30, 230);
constexpr int FONT_SIZE = 14;
}  // namespace

void Task_Info::bind(ClassInfo& c) { c.method("set_info", &Task_Info::set_info, CALL_SCRIPT); }

Node* Task_Info::build() {
    auto* info = new Task_Info();
    info->set_size(SIZE);
    // The panel and both children let the pointer through, so an open pop-up does not take it from
    // what lies beneath.
    info->set_mouse_filter(MOUSE_FILTER_IGNORE);
    auto* back = info->add_new<ColorRect>("Back", "Back", BACK_COLOR);
    back->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    back->set_mouse_filter(MOUSE_FILTER_IGNORE);
    auto* text = info->add_new<Label>("Info");
    // The margin of 6 on each side leaves 248 by 78 of the 260 by 90 panel for the text.
    text->set_anchors_and_margins_preset(PRESET_FULL_RECT, 6);
    text->set_autowrap(true);
    text->add_font_size_override("font_size", FONT_SIZE);
    text->set_mouse_filter(MOUSE_FILTER_IGNORE);
    info->hide();
    return info;
}

// Task_Info_Label::info_popup finds the pop-up by this name, so the two must change together.
Task_Info::Task_Info() { set_name("Task_Info"); }

void Task_Info::set_info(const String& info) {
    if (auto* text = get_node_as<Label>("Info")) text->set_text(info);
}

// Gives an empty string when the label is missing, as on a node made without build().
String Task_Info::info() const {
    const auto* text = get_node_as<Label>("Info");
    return text ? text->get_text() : String();
}

}  // namespace ff::game
