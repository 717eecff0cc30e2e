// Goods_Type_Button: a category tab of a shop window. It lights under the
// pointer or the pad, stays pressed while its showcase is open (a press again
// emits again), and is released when another tab opens.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace ff {
class AnimationPlayer;
class BaseButton;
}  // namespace ff

namespace ff::game {

class Goods_Type_Button : public Control {
    FF_CLASS(Goods_Type_Button, Control)
public:
    static void bind(ClassInfo& c);
    // A tab showing the key `goods_type`, tinted `theme`.
    static Goods_Type_Button* make(const String& name, const String& goods_type, Color theme);

    static constexpr Vector2 SIZE{150, 44};
    static constexpr double HOVER_SECONDS = 0.12;
    static constexpr double PRESS_SECONDS = 0.12;

    Goods_Type_Button();

    String Goods_Type;
    Color Theme_Color{0.85, 0.62, 0.2, 0.9};
    bool is_Disabled = false;
    bool is_Pressed = false;

    void hover();
    void hover_off();
    void joypad_pressed();
    void release();

    Signal<> signal_button_pressed;

protected:
    void _ready() override;

private:
    void _on_Button_pressed();
    AnimationPlayer* Animation_Player = nullptr;
};

}  // namespace ff::game
