// Shop_Goods_Button_2: one goods card of the newsstand: a name, a picture
// over its shadow and a price. A press flashes it and emits pressed; an
// emptied or disabled card takes no press and no hover.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace ff {
class AnimationPlayer;
}  // namespace ff

namespace ff::game {

class Shop_Goods_Button_2 : public Control {
    FF_CLASS(Shop_Goods_Button_2, Control)
public:
    static void bind(ClassInfo& c);
    static Shop_Goods_Button_2* make(const String& name);

    static constexpr Vector2 SIZE{200, 240};
    static constexpr double PRESS_SECONDS = 0.16;
    static constexpr Vector2 SHADOW_OFFSET{4, 4};
    static constexpr Color SHADOW_TINT{0, 0, 0, 0.45};
    static constexpr Color GREYED{0.5, 0.5, 0.5, 1};
    static constexpr const char* EMPTY_PICTURE = "Picture/UI/Prop_Shading_Back.png";

    Shop_Goods_Button_2();

    bool is_Empty = false;

    void set_goods(const String& prop_name, const String& tex, int price);
    void set_disabled();
    void set_empty();
    bool is_pressable() const;

    Signal<> signal_pressed;

protected:
    void _ready() override;

private:
    void _on_Button_pressed();
    void _on_Button_mouse_entered();
    void _on_Button_mouse_exited();
    void lock();

    AnimationPlayer* Animation_Player = nullptr;
    bool emptied_ = false;
};

}  // namespace ff::game
