// VIP_Button: the bar membership's card on the reception screen's second
// page, with its name and price. A press tells the screen; a bought or
// owned membership leaves it disabled and faint.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace ff {
class BaseButton;
}  // namespace ff

namespace ff::game {

class VIP_Button : public Control {
    FF_CLASS(VIP_Button, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Hotel_UI/VIP_Button".
    static Node* build();

    static constexpr Vector2 SIZE{360, 120};
    static constexpr double DISABLED_ALPHA = 0.3;

    VIP_Button();

    String VIP_Name = "K_Bar_VIP";
    int Price = 500;

    void set_disabled();
    bool is_disabled() const;

    Signal<> signal_button_pressed;

protected:
    void _ready() override;

private:
    void _on_Button_pressed();
    BaseButton* button() const;
};

}  // namespace ff::game
