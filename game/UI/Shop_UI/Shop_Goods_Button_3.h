// Shop_Goods_Button_3: one barter card of the black-market window: its
// title, what the player pays (picture with a shadow, and how many) and what
// the player gets. A press flashes it and emits pressed; the window decides.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace ff {
class AnimationPlayer;
class BaseButton;
}  // namespace ff

namespace ff::game {

class Shop_Goods_Button_3 : public Control {
    FF_CLASS(Shop_Goods_Button_3, Control)
public:
    static void bind(ClassInfo& c);
    // A card for the window to place.
    static Shop_Goods_Button_3* make(const String& name);

    static constexpr Vector2 SIZE{560, 112};
    static constexpr double PRESS_SECONDS = 0.16;
    static constexpr Vector2 SHADOW_OFFSET{3, 3};
    static constexpr Color SHADOW_TINT{0, 0, 0, 0.45};

    Shop_Goods_Button_3();

    // Title key, the paid goods' picture and count, the received goods' picture and count.
    void set_goods(const String& trade_name, const String& goods1_tex, int goods1_num, const String& goods2_tex,
                   int goods2_num);

    Signal<> signal_pressed;

protected:
    void _ready() override;

private:
    void _on_Button_pressed();
    void _on_Button_mouse_entered();
    void _on_Button_mouse_exited();
    void set_side(const char* side, const String& picture, int number);

    AnimationPlayer* Animation_Player = nullptr;
};

}  // namespace ff::game
