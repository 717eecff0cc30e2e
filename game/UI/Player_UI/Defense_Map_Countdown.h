// Defense_Map_Countdown: the seconds a defense map must still be held, shown
// once its level is complete. It only informs: the map keeps its own hold
// timer of the same length.
#pragma once

#include "engine/ui/Control.h"

namespace ff {
class Label;
class Timer;
}  // namespace ff

namespace ff::game {

class Defense_Map_Countdown : public Control {
    FF_CLASS(Defense_Map_Countdown, Control)
public:
    static void bind(ClassInfo& c);

    Defense_Map_Countdown();

    // Seconds left on screen.
    int Countdown = 10;

    // A negative time shows 0 and counts nothing.
    void set_countdown(int time);
    void stop_countdown();

    String shown_text() const;

protected:
    void _ready() override;

private:
    void on_tick();
    void show_count();

    Label* label_ = nullptr;
    Timer* timer_ = nullptr;
};

}  // namespace ff::game
