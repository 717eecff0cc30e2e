// Notification_S_Component: one short notice of the stack: two labels on a
// panel tinted by the notice's colour word, shown, held for its timer, then
// faded out and freed.
#pragma once

#include "engine/ui/Control.h"

namespace ff {
class AnimationPlayer;
class ColorRect;
class Label;
class Timer;
}  // namespace ff

namespace ff::game {

class Notification_S_Component : public Control {
    FF_CLASS(Notification_S_Component, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Notification_UI/Notification_S_Component".
    static Node* build();

    static constexpr double HOLD_SECONDS = 3.0;
    static constexpr double SHOW_SECONDS = 0.2;
    static constexpr double FADE_SECONDS = 0.5;
    static constexpr Vector2 SIZE{360, 30};

    Notification_S_Component();

    Label* Notice_Ladel_1 = nullptr;
    Label* Notice_Ladel_2 = nullptr;

    void set_texts(const Variant& text_1, const Variant& text_2);
    // Tints the panel by the colour word, starts the timer and shows.
    void play(const String& type);
    void dead();

    Color get_panel_color() const;

    Signal<Node*> signal_dead;

protected:
    void _ready() override;

private:
    void on_timeout();

    ColorRect* panel_ = nullptr;
    Timer* timer_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    bool dead_ = false;
};

// The tint of a colour word; false for any other word.
bool notification_color(const String& type, Color& out);

}  // namespace ff::game
