// Dialog_Box: the speech bubble every speaking character shows over its head,
// a child "Dialog_Box" of its speech node. Its "Label" holds the line's
// translation key; the bubble is narrow for a line that fits and wide for
// one that wraps, and pops open with "pop_up".
#pragma once

#include "engine/ui/Panel.h"

namespace ff {
class AnimationPlayer;
class Label;
class Timer;
}  // namespace ff

namespace ff::game {

class Dialog_Box : public Panel {
    FF_CLASS(Dialog_Box, Panel)
public:
    static void bind(ClassInfo& c);
    // The bubble, hidden, for `holder` to add.
    static Dialog_Box* build();
    // The bubble and the one-shot "Timer" of its timed lines, into a speech node.
    static void add_to(Node* holder);

    // A reset bubble; a line that fits or wraps at the width it meets.
    static constexpr Vector2 RESET_SIZE{46, 15};
    static constexpr double NARROW_WIDTH = 48;
    static constexpr double WIDE_WIDTH = 140;
    static constexpr double POP_SECONDS = 0.15;
    // A timed line's default length.
    static constexpr double WAIT_SECONDS = 3;

    Dialog_Box();

    void initialize_box();
    void set_dialog_box(const String& text);
    // The line as shown; empty while the bubble is hidden.
    String shown_text() const;

protected:
    void _ready() override;

private:
    Label* label() const;
    // The label sets the bubble's size; the bubble stands centred on its holder's point.
    void fit_to_label();
};

// Shows `text` in `box` until hidden, stopping the holder's one-shot `timer`;
// or for `seconds` on it, the newest line restarting the count. Hiding stops
// the timer and resets the bubble. A missing box or timer is skipped.
void show_dialog_box(Dialog_Box* box, Timer* timer, const String& text);
void show_dialog_box(Dialog_Box* box, Timer* timer, const String& text, double seconds);
void hide_dialog_box(Dialog_Box* box, Timer* timer);

}  // namespace ff::game
