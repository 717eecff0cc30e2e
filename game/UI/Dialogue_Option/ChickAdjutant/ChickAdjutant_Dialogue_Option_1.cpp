/*
 * Offers the start of the lessons and holds the check that both of the adjutant's options share.
 * teach_mission_runner() returns the mission system only while the teaching mission is current, so
 * start_teach_mission() can give up on null before it sends its message or closes the bar.
 */
#include "game/UI/Dialogue_Option/ChickAdjutant/ChickAdjutant_Dialogue_Option_1.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "game/Maps/Global.h"
#include "game/Maps/Mission_System/Mission_System.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(ChickAdjutant_Dialogue_Option_1)

Mission_System* teach_mission_runner(const char* what) {
    Global* global = Global::get();
    Mission_System* runner = global ? global->Mission_System : nullptr;
    // The mission is recognised by its name alone, so renaming it has to be matched here. No
    // Global, no mission system and another mission all end in the same log line and null.
    if (runner && runner->Current_Mission_Name == "Teach_Mission") return runner;
    log_info(cat("不在教学任务中，小鸡副官的选项", what, "不起作用"));
    return nullptr;
}

void ChickAdjutant_Dialogue_Option_1::bind(ClassInfo& c) {
    c.method("start_teach_mission", &ChickAdjutant_Dialogue_Option_1::start_teach_mission, CALL_SCRIPT);
}

Node* ChickAdjutant_Dialogue_Option_1::build() {
    return build_into(new ChickAdjutant_Dialogue_Option_1(), "ChickAdjutant_Dialogue_Option_1",
                      "K_ChickAdjutant_Dialogue_Option_1");
}

ChickAdjutant_Dialogue_Option_1::ChickAdjutant_Dialogue_Option_1()
    : Dialogue_Option_Basic("ChickAdjutant_Dialogue_Option_1") {}

// The message goes first: the mission hears of the lessons before the talk's end.
void ChickAdjutant_Dialogue_Option_1::start_teach_mission() {
    Mission_System* runner = teach_mission_runner("开始教学");
    if (!runner) return;
    runner->update_mission_message("start_teach_mission");
    close_bar();
}

}  // namespace ff::game
