#include "game/Maps/Mission_System/Mission_System.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneRegistry.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Mission_System)

void Mission_System::bind(ClassInfo& c) {
    c.property("Current_Mission_Name", &Mission_System::Current_Mission_Name);
    c.property("Current_Step", &Mission_System::Current_Step);
    c.property("Mission_Activated", &Mission_System::Mission_Activated);
    c.method("start_mission", &Mission_System::start_mission, CALL_SCRIPT);
    c.method("continue_mission", &Mission_System::continue_mission, CALL_SCRIPT);
    c.method("finish_mission", &Mission_System::finish_mission, CALL_SCRIPT);
    c.method("update_mission_message", &Mission_System::update_mission_message, CALL_SCRIPT);
}

Node* Mission_System::build() { return new Mission_System(); }

Mission_System::Mission_System() : Node("Mission_System") {
    All_Mission["Teach_Mission"] = "Maps/Mission_System/Teach_Mission/Teach_Mission";
}

Node* Mission_System::get_current_mission() const { return object_cast<Node>(Current_Mission); }

// The name is looked up in the table only: saves carry it, so it never
// becomes a path of its own.
Node* Mission_System::create_mission(const String& mission_name) {
    finish_mission();
    const Variant path = All_Mission.get(mission_name, Variant());
    if (path.type() != Variant::STRING) {
        log_warning(cat("未知任务：", mission_name));
        return nullptr;
    }
    Node* mission = SceneRegistry::get().instance(path.get<String>());
    if (!mission) return nullptr;
    Current_Mission_Name = mission_name;
    add_child(mission);
    Current_Mission = mission->get_instance_id();
    Mission_Activated = true;
    return mission;
}

void Mission_System::start_mission(const String& mission_name) {
    if (Node* mission = create_mission(mission_name)) mission->call("start_mission");
}

void Mission_System::continue_mission(const String& mission_name, int step) {
    Node* mission = create_mission(mission_name);
    if (!mission) return;
    Current_Step = step - 1;
    mission->set("Current_Step", Variant(int64_t(Current_Step)));
    log_info(cat("继续任务步骤", step));
    update_mission_message("continue_mission");
}

void Mission_System::update_mission_message(const String& message) {
    log_info(cat("收到任务信息", message));
    if (Node* mission = get_current_mission()) mission->call("update_mission_message", Array{Variant(message)});
}

void Mission_System::finish_mission() {
    if (!Mission_Activated) return;
    if (Node* mission = get_current_mission()) mission->queue_free();
    Current_Mission = {};
    Mission_Activated = false;
    Current_Step = 0;
    Current_Mission_Name = "";
}

}  // namespace ff::game
