// Actions of no game for the input tests, over the engine's "ui_*" ones: one
// of each kind of binding (keys, Shift, mouse buttons, wheel steps, pad
// buttons, triggers, stick halves), all on any pad.
#pragma once

namespace ff {
class InputMap;
}

namespace ff::test {

// The engine's defaults, then these:
//   tap: R, pad Y            talk: E, pad B           menu: 1, pad X
//   dash: Space, pad LB      hop: Shift               fire: left button, right trigger
//   use: right button, RB    next / previous: wheel up / down
//   look_left/right/up/down: the right stick's halves, stick dead zone
void load_test_actions(InputMap& map);

}  // namespace ff::test
