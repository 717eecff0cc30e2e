// Turtle_Hide: the snapping turtle's answer to fear. Afraid enough, it
// shuts itself in its shell and stands for the length of its "Timer"; it
// leaves another reaction in charge, and comes out by itself once the fear
// is spent.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class Enemy_Snapping_Turtle;

class Turtle_Hide : public AI_Node_Basic {
    FF_CLASS(Turtle_Hide, AI_Node_Basic)
public:
    static void bind(ClassInfo&) {}

    // For a scene that gives no "Timer".
    static constexpr double DEFAULT_HIDE_SECONDS = 4;

    void initialize() override;
    States process() override;
    void quit() override;

protected:
    void _ready() override;

private:
    States hold(Enemy_Snapping_Turtle* turtle);
    void on_fear();
    void on_timeout();
    Timer* timer_ = nullptr;
};

}  // namespace ff::game
