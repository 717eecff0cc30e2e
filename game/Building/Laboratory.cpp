#include "game/Building/Laboratory.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Laboratory)

void Laboratory::bind(ClassInfo& c) {
    c.property("is_Available", &Laboratory::is_Available);
    c.property("in_Mission_Mode", &Laboratory::in_Mission_Mode);
    c.method("detect_unlock_state", &Laboratory::detect_unlock_state, CALL_SCRIPT);
}

Node* Laboratory::build() { return new Laboratory(); }

Laboratory::Laboratory() { set_name("Laboratory"); }

void Laboratory::detect_unlock_state() { log_info("实验室重新读取解锁状态"); }

}  // namespace ff::game
