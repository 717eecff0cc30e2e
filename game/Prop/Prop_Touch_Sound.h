// Prop_Touch_Sound: the sensor "Touch_Area" a little larger than a prop's box
// whose touches the prop sounds (big crates, wooden boxes, gasoline cans,
// footballs); `filter` picks the bodies that count.
#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace ff::game::Prop_Touch_Sound {

void add_touch_area(Node* prop, Vector2 size);
// `sound` runs for each body entering the prop's "Touch_Area" that `filter` takes.
void on_touch(Node* prop, std::function<void()> sound, std::function<bool(Node*)> filter = nullptr);
// A row of the effects' table on the prop's "Sound_Effect" node.
void play_row(Node* prop, uint32_t id);

}  // namespace ff::game::Prop_Touch_Sound
