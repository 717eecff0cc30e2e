// The shape the notice and the radio share: a dark back, an icon at the
// left, two lines of text beside it, a one-shot timer and the player of its
// "show".
#pragma once

#include "engine/core/Variant.h"

namespace ff {
class AnimationPlayer;
class Control;
class Label;
class TextureRect;
class Timer;
}  // namespace ff

namespace ff::game {

struct Notice_Panel {
    TextureRect* icon = nullptr;
    Label* line_1 = nullptr;
    Label* line_2 = nullptr;
    Timer* timer = nullptr;
    AnimationPlayer* animation = nullptr;
};

// Places `ui` at `rect`, leaving the pointer to the game, on a "Back" of colour `back`.
void place_on_back(Control& ui, Rect2 rect, Color back);

// Builds the parts into `ui`, sized to `rect`; the lines are `line_height` high.
Notice_Panel build_notice_panel(Control& ui, Rect2 rect, Vector2 icon_size, double pad, Color back,
                                double line_height, double seconds);

}  // namespace ff::game
