// Chick_Gym: a chick at the base doing bench presses and counting each lift
// aloud in its bubble, for as long as it exists. Decoration only.
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Node2D.h"

namespace ff::game {

class Chick_Gym : public Node2D {
    FF_CLASS(Chick_Gym, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Building/Chick_Gym".
    static Node* build();

    static constexpr double LIFT_SECONDS = 0.6;
    static constexpr double PAUSE_SECONDS = 0.8;
    static constexpr double COUNT_SECONDS = 2;

    Chick_Gym();

    int Count_Num = 0;

    void up();
    void down();
    void count();

protected:
    void _ready() override;

private:
    // down, pause, up (count), pause, down, ...
    Task lift_forever();
};

}  // namespace ff::game
