// Dialogue_Options_Button: one clickable option of the option panels (the
// command-post menu, and the talks and service windows that end in options).
// It shows a text and an optional remark row, lights under pointer or pad,
// and tells its owner `button_pressed` only once its "Press" has played; a
// lock timer swallows presses meanwhile. Owners write the labels, connect
// the signal and call hover, hover_off and joypad_pressed from their pad
// navigation.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

#include <algorithm>
#include <vector>

namespace ff {
class AnimationPlayer;
class BaseButton;
class Label;
class VBoxContainer;
class Timer;
}  // namespace ff

namespace ff::game {

class Dialogue_Options_Button : public Control {
    FF_CLASS(Dialogue_Options_Button, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Shop_UI/Dialogue_Options_Button".
    static Node* build();
    // The scene named `name`, showing the key `text`.
    static Dialogue_Options_Button* make(const String& name, const String& text);

    // The option panels' parts: the body's centred "Title", and a centred
    // column of options `y` below its top.
    static void add_panel_title(Control& body, const String& text);
    static VBoxContainer* add_option_column(Control& body, const String& name, float y, float width = SIZE.x);

    static constexpr Vector2 SIZE{360, 56};
    static constexpr double HOVER_SECONDS = 0.12;
    static constexpr double PRESS_SECONDS = 0.2;
    // Never shorter than "Press", or a second click could emit twice.
    static constexpr double LOCK_SECONDS = 0.4;
    static constexpr double DISABLED_ALPHA = 0.5;

    Dialogue_Options_Button();

    // The option cannot be pressed; drawn at half opacity. Nothing enables it again.
    bool is_Disabled = false;
    // Tints the option's frame.
    Color Theme_Color{0.85, 0.62, 0.2, 0.85};
    // Shows the remark row (a price, say).
    bool Show_Remark = false;
    // A press is being handled; others wait for the lock timer.
    bool is_Pressed = false;

    Label* Dialogue_Label = nullptr;
    Label* Remark_1_Label = nullptr;
    Label* Remark_2_Label = nullptr;
    Control* Remark_Container = nullptr;

    void set_button();
    void set_disabled();
    void hover();
    void hover_off();
    void joypad_pressed();
    bool is_hovering() const { return hovering_; }

    Signal<> signal_button_pressed;

protected:
    void _ready() override;

private:
    void _on_Button_pressed();
    void _on_Button_mouse_entered();
    void _on_Button_mouse_exited();
    void _on_Lock_Timer_timeout();
    void on_animation_finished(const String& anim);
    void disable_inner_button();

    AnimationPlayer* Animation_Player = nullptr;
    AnimationPlayer* Hover_Animation = nullptr;
    BaseButton* Inner_Button = nullptr;
    Timer* Lock_Timer = nullptr;
    bool hovering_ = false;
};

// The pad's step along a row or column of options, clamped at both ends: the
// old option lets go of its light and the new one takes it. Called by name,
// so option scenes and bare buttons mix in one list. Returns the new index.
template <class T>
int step_option_hover(const std::vector<T*>& options, int current, int step) {
    if (options.empty()) return current;
    const int last = int(options.size()) - 1;
    const int from = std::clamp(current, 0, last);
    const int to = std::clamp(from + step, 0, last);
    if (to == from) return current;
    options[size_t(from)]->call("hover_off");
    options[size_t(to)]->call("hover");
    return to;
}

// The pad's press on the option at `current`, clamped into the list; a
// disabled option takes no press of itself.
template <class T>
void press_option(const std::vector<T*>& options, int current) {
    if (options.empty()) return;
    options[size_t(std::clamp(current, 0, int(options.size()) - 1))]->call("joypad_pressed");
}

}  // namespace ff::game
