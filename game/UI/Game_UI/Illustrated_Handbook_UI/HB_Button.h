// HB_Button: one name button of the handbook's lists. It keeps its catalogue
// row and kind; a press lights it and hands it to the handbook, which fills
// the detail page and releases the button chosen before.
#pragma once

#include "engine/ui/Control.h"

namespace ff {
class AnimationPlayer;
class ColorRect;
class Label;
}  // namespace ff

namespace ff::game {

class HB_Button : public Control {
    FF_CLASS(HB_Button, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Game_UI/Illustrated_Handbook_UI/HB_Button".
    static Node* build();

    static constexpr Vector2 SIZE{240, 40};
    static constexpr double HOLD_SECONDS = 0.12;
    static constexpr Color RELEASED_FRAME = Color::from_rgba8(173, 154, 121);
    static constexpr Color PRESSED_FRAME = Color::from_rgba8(103, 83, 57);
    static constexpr Color RELEASED_TEXT{0, 0, 0, 1};
    static constexpr Color PRESSED_TEXT{1, 1, 1, 1};

    // NPC is kept for the catalogue's kinds; the handbook lists none.
    enum Types { Enemy, Prop, NPC };

    HB_Button();

    // The catalogue row the detail page reads.
    Dictionary Data;
    Types Type = Enemy;
    // The handbook that hears the presses.
    ObjectId Handbook;
    bool is_Pressed = false;

    void set_button(const Dictionary& data, int type);
    void release();
    // The button's own click; a press on a pressed button changes nothing.
    void pressed();
    void hover();
    void hover_off();
    // A controller's press: the same as a click.
    void joypad_pressed() { pressed(); }

    Color frame_color() const;
    // The caption as it shows: its modulate over white text.
    Color caption_color() const;
    String caption() const;

protected:
    void _ready() override;

private:
    void set_look(Color frame, Color text);
    AnimationPlayer* animation() const;
    ColorRect* frame() const;
    Label* caption_label() const;
};

}  // namespace ff::game
