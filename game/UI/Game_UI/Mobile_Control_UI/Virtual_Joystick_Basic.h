// Virtual_Joystick_Basic: an on-screen stick of the touch controls. It sits
// at a fixed place or shows up under the finger that touches its half of the
// screen, and turns that finger's offset into Control_Vec, which the sticks
// derived from it hand to the local player. It reads every touch before the
// controls route them and never marks another finger's touch handled, so
// several fingers work at once.
#pragma once

#include "engine/ui/Control.h"

namespace ff::game {

class Character_Player_Control;

class Virtual_Joystick_Basic : public Control {
    FF_CLASS(Virtual_Joystick_Basic, Control)
public:
    static void bind(ClassInfo& c);
    enum Touch_Areas { Left, Right };

    // The floating stick's start area is this wide, and keeps this margin.
    static constexpr double AREA_WIDTH = 400;
    static constexpr double EDGE_MARGIN = 120;
    // Control_Vec is the thumb offset over this, whatever Max_Raidus is.
    static constexpr double VEC_SCALE = 120;

    Virtual_Joystick_Basic();

    // The stick's base and thumb pictures around its centre, at `at`.
    template <class Stick>
    static Stick* build(const String& name, Vector2 at, bool fixed, Touch_Areas area = Left) {
        auto* stick = new Stick();
        stick->set_name(name);
        stick->Fixed_Location = fixed;
        stick->Touch_Area = area;
        stick->add_pictures(at);
        return stick;
    }

    // The stick reacts to touches.
    bool Available = true;
    // Set per stick in its scene: a fixed stick never moves.
    bool Fixed_Location = false;
    int Touch_ID = -1;
    Vector2 Center_Pos;
    double Max_Raidus = 120;
    Vector2 Control_Vec;
    // The thumb picture's node name, set per stick in its scene.
    String JoyStick = "JoyStick";
    Touch_Areas Touch_Area = Left;
    bool Pressed = false;

    void set_thumb_position(Vector2 pos);
    // The touch at `at` (screen pixels) takes the stick.
    void pressed(int index, Vector2 at);
    void show_UI(Vector2 pos);
    // The touch lets go: thumb back to the centre; a floating stick hides.
    void release();

protected:
    void add_pictures(Vector2 at);
    void _ready() override;
    void _input(const InputEvent& event) override;
    // Whether a touch going down at `at` may take the idle stick.
    bool takes(Vector2 at) const;
    // The local player the stick drives; null when there is none.
    Character_Player_Control* player() const;
    // The player while the stick is available and its layer shows; a hidden
    // layer leaves the pad and the mouse to drive.
    Character_Player_Control* driven_player() const;
    bool layer_shown() const;
    // Every touch down or up, before the stick's own handling.
    virtual void any_touch(int index, bool down) {}
};

}  // namespace ff::game
