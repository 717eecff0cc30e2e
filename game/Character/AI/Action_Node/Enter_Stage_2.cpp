/*
 * Starts the boss's stage change from process and finishes it through two chained timers. The
 * health test triggers enter_stage_two_begin and the fall timer; the end of the fall starts the
 * change timer, whose end calls enter_stage_two.
 */
#include "game/Character/AI/Action_Node/Enter_Stage_2.h"

#include "game/Character/Enemy/GreyWolf_Jack/GreyWolf_Jack.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Enter_Stage_2)

void Enter_Stage_2::bind(ClassInfo&) {}

void Enter_Stage_2::_ready() {
    AI_Node_Basic::_ready();
    fall_ = timer_child("Fall_Down_Timer", DEFAULT_FALL_SECONDS, &Enter_Stage_2::on_fall_end);
    change_ = timer_child("Change_Timer", DEFAULT_CHANGE_SECONDS, &Enter_Stage_2::on_change_end);
}

AI_Node_Basic::States Enter_Stage_2::process() {
    auto* boss = character_as<GreyWolf_Jack>();
    if (!boss || boss->is_Dead || boss->in_Stage_Two) return Failure;
    // Must come before the health test, which still holds during the change and would begin it
    // again and restart the fall timer.
    if (boss->Current_Action == GreyWolf_Jack::Actions::Change_Stage) return Running;
    // Compares doubled health to avoid a division: with Health at 101, 50 starts the change (100)
    // and 51 does not (102).
    if (boss->Current_Health * 2 > boss->Health) return Failure;
    take_slot();
    boss->enter_stage_two_begin();
    if (fall_) fall_->start();
    return Running;
}

void Enter_Stage_2::on_fall_end() {
    if (auto* boss = character_as<GreyWolf_Jack>()) boss->is_Changing_Stage = true;
    if (change_) change_->start();
}

void Enter_Stage_2::on_change_end() {
    if (auto* boss = character_as<GreyWolf_Jack>()) boss->enter_stage_two();
}

}  // namespace ff::game
