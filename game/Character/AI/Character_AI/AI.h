// AI: the root of a character's behaviour tree. The character activates it
// when it becomes active and deactivates it when it goes idle or dies; while
// active a 0.05 s timer ticks its children as a selector. It holds the running
// slot the nodes hand over (AI_Node_Basic). On an online client it stays
// disabled: the host thinks for every character and the clients mirror it.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff {
class Timer;
}

namespace ff::game {

class AI : public Node2D {
    FF_CLASS(AI, Node2D)
public:
    static void bind(ClassInfo& c);

    static constexpr double TICK_SECONDS = 0.05;

    ObjectId Character;
    ObjectId Running_Node;
    bool has_Initialized = false;
    bool Disabled = false;
    // The last tick's result, in the nodes' own terms.
    using States = AI_Node_Basic::States;
    States State = AI_Node_Basic::Success;
    Timer* Process_Timer = nullptr;

    // The first call binds and initialises the tree; every call restarts the tick.
    void activate();
    // Stops the tick; the tree keeps its state and the slot holder is not told.
    void deactivate();
    void tick();
    bool is_active() const;

protected:
    void _ready() override;

private:
    void bind_tree();
    void hold_slot_for_first_child();
};

}  // namespace ff::game
