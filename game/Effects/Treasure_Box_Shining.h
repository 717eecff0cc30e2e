// Treasure_Box_Shining: the glow that marks a grade-3 treasure box, a child
// of the box that pulses for as long as the box stands. It only shows.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Treasure_Box_Shining : public Node2D {
    FF_CLASS(Treasure_Box_Shining, Node2D)
public:
    static Node* build();

    static constexpr double PULSE_SECONDS = 1.2;

protected:
    void _ready() override;
};

}  // namespace ff::game
