/*
 * Lays out one row from two labels, built in code, and reads or writes their text through the
 * child names "Title" and "Value". No label pointer is kept, so build(), set_property() and the
 * two getters depend on those names staying the same.
 */
#include "game/UI/Game_UI/Illustrated_Handbook_UI/Property_Line.h"

#include "engine/core/ClassInfo.h"
#include "engine/ui/Label.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Property_Line)

namespace {
constexpr int FONT_SIZE = 18;
constexpr double TITLE_WIDTH = 150;
// Both read on the handbook's light page.
constexpr Color TITLE_COLOR = Color::from_rgba8(150, 92, 20);
constexpr Color VALUE_COLOR = Color::from_rgba8(40, 32, 24);

Label* add_label(Property_Line& line, const char* name, double x, double width) {
    auto* label = line.add_new<Label>(name);
    label->set_position({x, 0});
    label->set_size({width, Property_Line::SIZE.y});
    label->set_valign(Label::VALIGN_CENTER);
    label->add_font_size_override("font_size", FONT_SIZE);
    label->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    return label;
}

// A child that is missing or is not a Label reads as an empty string, the same result as a label
// whose text is empty.
String text_of(const Property_Line& line, const char* name) {
    const auto* label = dynamic_cast<const Label*>(line.get_node_or_null(name));
    return label ? label->get_text() : String();
}
}  // namespace

void Property_Line::bind(ClassInfo& c) { c.method("set_property", &Property_Line::set_property, CALL_SCRIPT); }

Node* Property_Line::build() {
    auto* line = new Property_Line();
    line->set_custom_minimum_size(SIZE);
    line->set_size(SIZE);
    line->set_mouse_filter(MOUSE_FILTER_IGNORE);
    add_label(*line, "Title", 0, TITLE_WIDTH)->add_color_override("font_color", TITLE_COLOR);
    // The value takes the width the title leaves: it starts at x 150 and is 360 - 150 = 210 wide,
    // so a larger TITLE_WIDTH narrows the value and not the line.
    add_label(*line, "Value", TITLE_WIDTH, SIZE.x - TITLE_WIDTH)->add_color_override("font_color", VALUE_COLOR);
    return line;
}

Property_Line::Property_Line() : Control("Property_Line") {}

void Property_Line::set_property(const String& title, const String& text) {
    if (auto* label = dynamic_cast<Label*>(get_node_or_null("Title"))) label->set_text(title);
    if (auto* label = dynamic_cast<Label*>(get_node_or_null("Value"))) label->set_text(text);
}

String Property_Line::title() const { return text_of(*this, "Title"); }

String Property_Line::value() const { return text_of(*this, "Value"); }

}  // namespace ff::game
