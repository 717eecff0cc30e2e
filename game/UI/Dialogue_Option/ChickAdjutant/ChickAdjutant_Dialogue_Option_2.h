// ChickAdjutant_Dialogue_Option_2: the adjutant's "skip training" option.
// During the teaching mission it closes the bar and, a frame later, asks the
// running mission to skip, which takes the player to the base.
#pragma once

#include "engine/core/Task.h"
#include "game/UI/Dialogue_Option/Dialogue_Option_Basic.h"

namespace ff::game {

class ChickAdjutant_Dialogue_Option_2 : public Dialogue_Option_Basic {
    FF_CLASS(ChickAdjutant_Dialogue_Option_2, Dialogue_Option_Basic)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Dialogue_Option/ChickAdjutant/ChickAdjutant_Dialogue_Option_2".
    static Node* build();

    ChickAdjutant_Dialogue_Option_2();

    void skip_mission();

protected:
    void action() override { skip_mission(); }

private:
    // The closed bar keeps its row until it opens again, so the option outlives the wait.
    Task skip_next_frame();
};

}  // namespace ff::game
