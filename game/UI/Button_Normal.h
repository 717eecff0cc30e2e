// Button_Normal: the common button of the menus and shops (confirm, quit,
// save, delete, invite, pages, the pause menu's list). Two tinted frame
// pictures, one or two labels, "Hover" on focus and "Pressed" on a click;
// `pressed` is emitted once a click's animation ends. Screens walking their
// items with a controller call hover, hover_off and joypad_pressed.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Animation.h"
#include "engine/ui/Control.h"

namespace ff {
class AnimationPlayer;
class BaseButton;
class Label;
}  // namespace ff

namespace ff::game {

class Button_Normal : public Control {
    FF_CLASS(Button_Normal, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Button_Normal"; screens set its texts and colours before adding it.
    static Node* build();
    // The scene's frames, labels, inner button and animations, for the
    // buttons built on this one.
    static void add_parts(Button_Normal& button);
    // The scene with a caption of its own, named `name`.
    static Button_Normal* make(const String& name, const String& text_1);

    static constexpr Vector2 SIZE{300, 48};
    static constexpr double HOVER_SECONDS = 0.12;
    static constexpr double PRESSED_SECONDS = 0.12;
    static constexpr Color DISABLED_TINT{0.5, 0.5, 0.5, 1};
    // The interface sound of a click in the game's menus.
    static constexpr uint32_t CLICK_SOUND = 2044668341u;

    // The parts the game's clickable options share with this button: a
    // frame picture over the whole control, a centred label, and a fade of
    // one node's modulate (there and back again when `back`).
    static void add_frame(Control& button, const char* name, const char* picture);
    static Label* add_label(Control& button, const char* name, int size);
    static AnimationRef fade(const char* path, double length, Color from, Color to, bool back);

    Button_Normal();

    // The caption; a key, translated by the label.
    String Text_1 = "K_Button";
    // A second caption; "" hides that label.
    String Text_2;
    // Tints the two frame pictures.
    Color Theme_Color{0.3, 0.45, 0.75, 0.75};
    // Tints both labels.
    Color Text_Color{1, 1, 1, 1};
    bool is_Disabled = false;

    void set_text(const String& text_1, const String& text_2);
    void set_disabled(bool flag);
    void hover();
    void hover_off();
    // A controller's press: the same as a click.
    void joypad_pressed();
    bool is_hovering() const { return hovering_; }
    // Clicks still waiting for their own "Pressed" after the one playing.
    int queued_clicks() const { return queued_clicks_; }

    Signal<> signal_pressed;

protected:
    void _ready() override;

private:
    void click();
    void start_press();
    void on_press_finished(const String& anim);
    Label* label(const char* name) const;

    AnimationPlayer* Hover_Animation = nullptr;
    AnimationPlayer* Pressed_Animation = nullptr;
    BaseButton* Inner_Button = nullptr;
    bool hovering_ = false;
    int queued_clicks_ = 0;
};

}  // namespace ff::game
