// Enter_Stage_2: the boss GreyWolf_Jack's change into its second stage. At
// half health or below it takes the slot and begins the change; while the
// boss lies and roars the node holds the tree, so nothing behind it runs.
// "Fall_Down_Timer" ends the fall (is_Changing_Stage), "Change_Timer" the
// change (enter_stage_two). Dead or changed, it fails.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class Enter_Stage_2 : public AI_Node_Basic {
    FF_CLASS(Enter_Stage_2, AI_Node_Basic)
public:
    static void bind(ClassInfo& c);

    // For a scene that gives no timers, s.
    static constexpr double DEFAULT_FALL_SECONDS = 2;
    static constexpr double DEFAULT_CHANGE_SECONDS = 1.5;

    States process() override;

protected:
    void _ready() override;

private:
    void on_fall_end();
    void on_change_end();
    Timer* fall_ = nullptr;
    Timer* change_ = nullptr;
};

}  // namespace ff::game
