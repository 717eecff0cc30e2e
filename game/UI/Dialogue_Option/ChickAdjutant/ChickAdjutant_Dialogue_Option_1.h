// ChickAdjutant_Dialogue_Option_1: the adjutant's "start training" option.
// During the teaching mission it tells the mission runner the lessons start
// and closes the bar; outside it the bar stays open and nothing happens.
#pragma once

#include "game/UI/Dialogue_Option/Dialogue_Option_Basic.h"

namespace ff::game {

class Mission_System;

// The runner while the teaching mission runs; otherwise null, with a line
// naming the option `what` that had nothing to do.
Mission_System* teach_mission_runner(const char* what);

class ChickAdjutant_Dialogue_Option_1 : public Dialogue_Option_Basic {
    FF_CLASS(ChickAdjutant_Dialogue_Option_1, Dialogue_Option_Basic)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Dialogue_Option/ChickAdjutant/ChickAdjutant_Dialogue_Option_1".
    static Node* build();

    ChickAdjutant_Dialogue_Option_1();

    void start_teach_mission();

protected:
    void action() override { start_teach_mission(); }
};

}  // namespace ff::game
