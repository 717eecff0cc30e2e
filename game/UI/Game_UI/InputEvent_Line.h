// InputEvent_Line: one line of the key page: the action's label and a button
// showing its binding. A click asks the page to capture a new binding; the
// controller's lines are disabled and only show their fixed buttons.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace ff {
class Button;
class Label;
}  // namespace ff

namespace ff::game {

class InputEvent_Line : public Control {
    FF_CLASS(InputEvent_Line, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Game_UI/InputEvent_Line".
    static Node* build();

    static constexpr Vector2 SIZE{370, 28};

    InputEvent_Line();

    // The action this line rebinds; empty on a controller line.
    String Action_Name;
    // A controller line: presses are ignored.
    bool is_Disabled = false;

    // `action_name_UI` is the label's key, `key` the binding's name as shown.
    void set_Input(const String& action_name_UI, const String& action_name, const String& key);
    void set_disabled();

    Label* get_name_label() const;
    Button* get_button() const;

    // The line itself stands for its button: the page writes the new name on it.
    Signal<String, Node*> signal_Change_Input;

protected:
    void _ready() override;

private:
    void on_button_pressed();
};

}  // namespace ff::game
