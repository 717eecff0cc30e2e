/*
 * Turns a press on a line's button into the Change_Input signal, which carries the action name and
 * the line itself. The line neither reads input nor changes a binding: whoever is connected does
 * that and writes the new text on the button.
 */
#include "game/UI/Game_UI/InputEvent_Line.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/UI/Game_UI/Option_UI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(InputEvent_Line)

namespace {
constexpr double LABEL_WIDTH = 160;
}  // namespace

void InputEvent_Line::bind(ClassInfo& c) {
    c.property("Action_Name", &InputEvent_Line::Action_Name);
    c.property("is_Disabled", &InputEvent_Line::is_Disabled);
    c.method("set_Input", &InputEvent_Line::set_Input, CALL_SCRIPT);
    c.method("set_disabled", &InputEvent_Line::set_disabled, CALL_SCRIPT);
    c.signal("Change_Input", &InputEvent_Line::signal_Change_Input);
}

Node* InputEvent_Line::build() {
    auto* line = new InputEvent_Line();
    // The button goes in under the name get_button() looks for; get_name_label() likewise needs a
    // child called "Name_Label".
    Option_UI::build_line(*line, SIZE, LABEL_WIDTH, new Button("Key_Button"));
    return line;
}

InputEvent_Line::InputEvent_Line() : Control("InputEvent_Line") {}

void InputEvent_Line::_ready() {
    Control::_ready();
    if (Button* button = get_button()) button->signal_pressed.connect(this, &InputEvent_Line::on_button_pressed);
}

Label* InputEvent_Line::get_name_label() const { return dynamic_cast<Label*>(get_node_or_null("Name_Label")); }

Button* InputEvent_Line::get_button() const { return dynamic_cast<Button*>(get_node_or_null("Key_Button")); }

void InputEvent_Line::set_Input(const String& action_name_UI, const String& action_name, const String& key) {
    Action_Name = action_name;
    if (Label* label = get_name_label()) label->set_text(action_name_UI);
    if (Button* button = get_button()) button->set_text(key);
}

// No method undoes this. Clearing is_Disabled alone would leave the button flat and without focus.
void InputEvent_Line::set_disabled() {
    is_Disabled = true;
    if (Button* button = get_button()) {
        button->set_flat(true);
        // No focus either: a controller walking the page skips the fixed lines.
        button->set_focus_mode(FOCUS_NONE);
    }
}

// The flag is tested at the press and not when connecting, so set_disabled() works before or after
// _ready().
void InputEvent_Line::on_button_pressed() {
    if (!is_Disabled) signal_Change_Input.emit(Action_Name, this);
}

}  // namespace ff::game
