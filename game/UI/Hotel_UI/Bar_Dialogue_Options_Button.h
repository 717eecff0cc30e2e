// Bar_Dialogue_Options_Button: one of the bar screen's two options (ask
// for news, the drinks). It lights under the pointer and tells the screen
// `button_pressed`.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace ff::game {

class Bar_Dialogue_Options_Button : public Control {
    FF_CLASS(Bar_Dialogue_Options_Button, Control)
public:
    static void bind(ClassInfo& c);
    // The option named `name` showing `goods_type`.
    static Bar_Dialogue_Options_Button* make(const String& name, const String& goods_type);

    static constexpr Vector2 SIZE{300, 56};

    Bar_Dialogue_Options_Button();

    // Shown as its label; a key.
    String Goods_Type;
    bool is_Pressed = false;

    Signal<> signal_button_pressed;

protected:
    void _ready() override;

private:
    void _on_Button_pressed();
    void _on_Button_mouse_entered();
    void _on_Button_mouse_exited();
};

}  // namespace ff::game
