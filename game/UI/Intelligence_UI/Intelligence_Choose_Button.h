// Intelligence_Choose_Button: one choice card on the opener's choice page
// (Open_Intelligence_UI). It waits out its own delay before it shows, so the
// cards of one opening come in one after another; a press hands its
// catalogue index to the opener.
#pragma once

#include "engine/ui/Control.h"

namespace ff {
class AnimationPlayer;
class Timer;
}  // namespace ff

namespace ff::game {

class Intelligence_Choose_Button : public Control {
    FF_CLASS(Intelligence_Choose_Button, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Intelligence_UI/Intelligence_Choose_Button".
    static Node* build();

    static constexpr Vector2 SIZE{180, 260};
    static constexpr double SHOW_SECONDS = 0.2;
    static constexpr double HOVER_SECONDS = 0.12;
    static constexpr double PRESS_SECONDS = 0.15;

    Intelligence_Choose_Button();

    // The opener that hears the press.
    ObjectId Open_Intelligence_UI;
    // The catalogue index the card offers.
    String Intelligence_Index;

    void show_button(double delay, const String& title, const String& tex);
    void pressed();
    String title() const;
    Timer* timer() const;

protected:
    void _ready() override;

private:
    void on_timeout();
    void hover();
    void hover_off();
    AnimationPlayer* animation() const;
};

}  // namespace ff::game
