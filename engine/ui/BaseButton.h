// BaseButton: what every button does with the mouse, touch and "ui_accept".
// A press counts on release over the button (ACTION_MODE_BUTTON_RELEASE,
// the default) or at once (ACTION_MODE_BUTTON_PRESS); a release after the
// pointer left the button presses nothing. In toggle mode each press flips
// is_pressed and emits toggled. A disabled button takes no presses.
#pragma once

#include "engine/ui/Control.h"

namespace ff {

class BaseButton : public Control {
    FF_CLASS(BaseButton, Control)
public:
    enum ActionMode { ACTION_MODE_BUTTON_PRESS, ACTION_MODE_BUTTON_RELEASE };
    // How a button looks now, for its _draw.
    enum DrawMode { DRAW_NORMAL, DRAW_PRESSED, DRAW_HOVER, DRAW_DISABLED };

    static void bind(ClassInfo& c);

    BaseButton();
    explicit BaseButton(String name);

    bool is_disabled() const { return disabled_; }
    // Also lets go of a press in progress.
    void set_disabled(bool on);
    bool is_toggle_mode() const { return toggle_mode_; }
    void set_toggle_mode(bool on);
    // The toggle state; emits toggled when it changes (not pressed).
    bool is_pressed() const { return pressed_; }
    void set_pressed(bool on);
    ActionMode get_action_mode() const { return action_mode_; }
    void set_action_mode(ActionMode m) { action_mode_ = m; }
    // On: a release anywhere after a press on the button presses it.
    bool is_keep_pressed_outside() const { return keep_pressed_outside_; }
    void set_keep_pressed_outside(bool on) { keep_pressed_outside_ = on; }

    // Held down now, with the pointer (or the key) on it.
    bool is_pressing() const { return press_attempt_ && pressing_inside_; }
    DrawMode get_draw_mode() const;

    Signal<> signal_pressed;
    Signal<> signal_button_down;
    Signal<> signal_button_up;
    Signal<bool> signal_toggled;

protected:
    void _gui_input(const InputEvent& event) override;
    void _exit_tree() override;

private:
    void pointer_down();
    void pointer_up(bool inside);
    void key_event(const InputEvent& event);
    void activate();
    void let_go();

    bool disabled_ = false;
    bool toggle_mode_ = false;
    bool pressed_ = false;
    bool keep_pressed_outside_ = false;
    ActionMode action_mode_ = ACTION_MODE_BUTTON_RELEASE;
    bool press_attempt_ = false;
    bool pressing_inside_ = false;
    bool by_key_ = false;  // the press in progress came from ui_accept
};

}  // namespace ff
