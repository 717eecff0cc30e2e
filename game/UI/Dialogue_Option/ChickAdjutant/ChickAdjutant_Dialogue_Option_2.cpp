/*
 * Skips the teaching mission in two steps: skip_mission() checks that it is running and closes the
 * bar, then a task waits one frame and calls the mission's own "skip_mission" by name.
 */
#include "game/UI/Dialogue_Option/ChickAdjutant/ChickAdjutant_Dialogue_Option_2.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "game/Maps/Mission_System/Mission_System.h"
#include "game/UI/Dialogue_Option/ChickAdjutant/ChickAdjutant_Dialogue_Option_1.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(ChickAdjutant_Dialogue_Option_2)

void ChickAdjutant_Dialogue_Option_2::bind(ClassInfo& c) {
    c.method("skip_mission", &ChickAdjutant_Dialogue_Option_2::skip_mission, CALL_SCRIPT);
}

Node* ChickAdjutant_Dialogue_Option_2::build() {
    return build_into(new ChickAdjutant_Dialogue_Option_2(), "ChickAdjutant_Dialogue_Option_2",
                      "K_ChickAdjutant_Dialogue_Option_2");
}

ChickAdjutant_Dialogue_Option_2::ChickAdjutant_Dialogue_Option_2()
    : Dialogue_Option_Basic("ChickAdjutant_Dialogue_Option_2") {}

void ChickAdjutant_Dialogue_Option_2::skip_mission() {
    Mission_System* runner = teach_mission_runner("跳过教学");
    if (!runner) return;
    close_bar();
    spawn(skip_next_frame());
}

// A frame later, so the bar has closed before the level goes.
Task ChickAdjutant_Dialogue_Option_2::skip_next_frame() {
    co_await next_frame();
    // Looked up again rather than carried over the wait, since the mission may have changed during
    // that frame.
    Mission_System* runner = teach_mission_runner("跳过教学");
    Node* mission = runner ? runner->get_current_mission() : nullptr;
    if (mission && mission->has_method("skip_mission"))
        mission->call("skip_mission");
    else if (runner)
        log_warning("当前任务不能跳过：没有 skip_mission");
}

}  // namespace ff::game
