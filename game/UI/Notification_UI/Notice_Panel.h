// The shape the notice and the radio share: a dark back, an icon at the
// left, two lines of text beside it and a one-shot timer that hides it.
#pragma once

#include "engine/core/Variant.h"

namespace ff {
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
};

// Builds the parts into `ui`, sized to `rect`; the lines are `line_height` high.
Notice_Panel build_notice_panel(Control& ui, Rect2 rect, Vector2 icon_size, double pad, Color back,
                                double line_height, double seconds);

}  // namespace ff::game
