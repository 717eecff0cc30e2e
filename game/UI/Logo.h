// Logo: the opening logo over the title screen. Its picture starts fully
// transparent on an opaque backdrop; play() shows the picture, holds it for
// its timer, hides it, fades the backdrop and frees the logo.
#pragma once

#include "engine/core/Task.h"
#include "engine/ui/Control.h"

namespace ff {
class AnimationPlayer;
class Timer;
}  // namespace ff

namespace ff::game {

class Logo : public Control {
    FF_CLASS(Logo, Control)
public:
    static void bind(ClassInfo& c);
    // The logo's scene, full-screen and hidden until it plays.
    static Node* build();

    static constexpr double SHOW_SECONDS = 0.8;
    static constexpr double HOLD_SECONDS = 1.4;
    static constexpr double HIDE_SECONDS = 0.6;
    static constexpr double HIDE_ALL_SECONDS = 0.5;

    Logo();

    void play();

protected:
    void _ready() override;

private:
    Task play_task();

    AnimationPlayer* animation_ = nullptr;
    Timer* timer_ = nullptr;
};

}  // namespace ff::game
