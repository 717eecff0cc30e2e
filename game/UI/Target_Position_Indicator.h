// Target_Position_Indicator: a pointer at the screen's centre that turns
// toward a world position and steps back once the player is near it. Nothing
// in the game shows it yet; a mission that wants one sets its Player and calls
// show_position_indicator.
#pragma once

#include "engine/ui/Control.h"

namespace ff {
class AnimationPlayer;
class Node2D;
}  // namespace ff

namespace ff::game {

class Target_Position_Indicator : public Control {
    FF_CLASS(Target_Position_Indicator, Control)
public:
    static void bind(ClassInfo& c);
    static Target_Position_Indicator* build();

    static constexpr Vector2 SCREEN_CENTRE{640, 384};
    // Nearer than this the player has arrived and the pointer steps back.
    static constexpr double NEAR_DISTANCE = 400;

    Target_Position_Indicator();

    Node2D* Player = nullptr;
    Vector2 Target_Position;
    bool is_Showed = false;

    void show_position_indicator(Vector2 vector);
    void hide_position_indicator();

    Control* pointer() const { return pointer_; }

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    Vector2 camera_centre() const;

    Control* pointer_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
};

}  // namespace ff::game
