// Mobile_Normal_Button: a round button of the touch controls. A touch on it
// brightens it and emits pressed; letting go dims it and emits released.
// Mobile_Control_UI connects what each button does.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace ff::game {

class Mobile_Normal_Button : public Control {
    FF_CLASS(Mobile_Normal_Button, Control)
public:
    static void bind(ClassInfo& c);
    static constexpr double IDLE_ALPHA = 0.5;
    static constexpr double HELD_ALPHA = 0.9;
    static constexpr Vector2 SIZE{96, 96};
    // The button named `name` at `at`, its face the picture of that name.
    static Mobile_Normal_Button* build(const String& name, Vector2 at, bool pause = false);

    Mobile_Normal_Button();

    // The pause button keeps its look while held: the menu covers it at once.
    bool is_Pasue_Button = false;

    void press();
    void release();

    Signal<> signal_pressed;
    Signal<> signal_released;

protected:
    void _ready() override;
};

}  // namespace ff::game
