/*
 * Runs one mission node at a time, created from a table of names and driven by string messages.
 * create_mission() ends the running mission before it adds the next; start_mission() then calls
 * the new node, while continue_mission() sets its step and sends it "continue_mission". The
 * mission answers through mission_objective_completed(), which clears the step's hints, raises
 * Current_Step here and copies it into the mission. Mission and marker are held as ids and
 * resolved again at each use, so callers must expect null.
 */
#include "game/Maps/Mission_System/Mission_System.h"

#include "engine/core/Log.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Maps/Global.h"
#include "game/Maps/Mission_System/Target_Location_Marker.h"
#include "game/UI/Target_Direction_UI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Mission_System)

void Mission_System::bind(ClassInfo& c) {
    c.property("All_Mission", &Mission_System::All_Mission);
    c.property("Current_Mission", &Mission_System::Current_Mission);
    c.property("Current_Mission_Name", &Mission_System::Current_Mission_Name);
    c.property("Current_Step", &Mission_System::Current_Step);
    c.property("Mission_Activated", &Mission_System::Mission_Activated);
    c.property("Current_Location_Mark", &Mission_System::Current_Location_Mark);
    c.method("start_mission", &Mission_System::start_mission, CALL_SCRIPT);
    c.method("continue_mission", &Mission_System::continue_mission, CALL_SCRIPT);
    c.method("finish_mission", &Mission_System::finish_mission, CALL_SCRIPT);
    c.method("update_mission_message", &Mission_System::update_mission_message, CALL_SCRIPT);
    c.method("mission_objective_completed", &Mission_System::mission_objective_completed, CALL_SCRIPT);
    c.method("mission_accomplished", &Mission_System::mission_accomplished, CALL_SCRIPT);
    c.method("set_target_location", &Mission_System::set_target_location, CALL_SCRIPT);
    c.method("set_target_location_text", &Mission_System::set_target_location_text, CALL_SCRIPT);
    c.method("remove_target_location_mark", &Mission_System::remove_target_location_mark, CALL_SCRIPT);
    c.method("player_move_to_position", &Mission_System::player_move_to_position, CALL_SCRIPT);
}

Node* Mission_System::build() { return new Mission_System(); }

Mission_System::Mission_System() : Node("Mission_System") {
    // A new mission needs an entry here, since create_mission() refuses names that are not in the
    // table.
    All_Mission["Teach_Mission"] = "Maps/Mission_System/Teach_Mission/Teach_Mission";
}

// Gives null when no mission is set or its node is gone.
Node* Mission_System::get_current_mission() const { return object_cast<Node>(Current_Mission); }

// ---- the running mission ----

// The name is looked up in the table only: saves carry it, so it never
// becomes a path of its own.
Node* Mission_System::create_mission(const String& mission_name) {
    // Runs before the name is checked, so an unknown name still ends the current mission. It also
    // puts Current_Step back to 0 for the new one.
    finish_mission();
    // The empty default is not a string, so the type test below catches an unknown name as well as
    // an entry of the wrong type.
    const Variant path = All_Mission.get(mission_name, Variant());
    if (path.type() != Variant::STRING) {
        log_warning(cat("未知任务：", mission_name));
        return nullptr;
    }
    Node* mission = SceneRegistry::get().instance(path.get<String>());
    // Nothing has been set yet, so the runner stays as finish_mission() left it: inactive and
    // without a name.
    if (!mission) return nullptr;
    Current_Mission_Name = mission_name;
    add_child(mission);
    // Set after add_child(), so while the mission's _ready() runs inside that call,
    // get_current_mission() does not find it yet and Mission_Activated is still false.
    Current_Mission = mission->get_instance_id();
    Mission_Activated = true;
    return mission;
}

void Mission_System::start_mission(const String& mission_name) {
    if (Node* mission = create_mission(mission_name)) mission->call("start_mission");
}

// Steps count from 1; a save that says otherwise restarts the mission's steps.
void Mission_System::continue_mission(const String& mission_name, int step) {
    Node* mission = create_mission(mission_name);
    if (!mission) return;
    if (step < 1) {
        log_warning(cat("任务存档无效，步骤", step, "改为从步骤1继续"));
        step = 1;
    }
    // Stored one lower because closing a step adds one: a save at step 3 gives 2 here, and the
    // next mission_objective_completed() makes it 3.
    Current_Step = step - 1;
    // The mission chooses its work by its own copy of the step, so the copy must be right before
    // the message below is sent.
    mission->set("Current_Step", Variant(int64_t(Current_Step)));
    log_info(cat("继续任务步骤", step));
    update_mission_message("continue_mission");
}

void Mission_System::update_mission_message(const String& message) {
    log_info(cat("收到任务信息", message));
    // Called by name, so the runner needs no knowledge of the mission's class. Without a mission
    // the message is logged and dropped.
    if (Node* mission = get_current_mission()) mission->call("update_mission_message", Array{Variant(message)});
}

void Mission_System::finish_mission() {
    // Makes a second call do nothing, so create_mission() can call this without asking whether a
    // mission runs.
    if (!Mission_Activated) return;
    // The call may come from the mission's own code, so the node is queued for freeing and not
    // deleted under it.
    if (Node* mission = get_current_mission()) mission->queue_free();
    Current_Mission = {};
    Mission_Activated = false;
    Current_Step = 0;
    Current_Mission_Name = "";
}

void Mission_System::mission_accomplished() {
    finish_mission();
    log_info("任务已完成");
}

// ---- closing a step ----

void Mission_System::mission_objective_completed() {
    Node* mission = get_current_mission();
    if (mission) hide_mission_reminder(*mission);
    if (Target_Direction_UI* arrow = player_arrow()) arrow->hide_target_direction();
    remove_target_location_mark();
    // The hints above are cleared even when no mission is active; only the step count depends on
    // one.
    if (!Mission_Activated) return;
    ++Current_Step;
    // The runner's count is the leading one and overwrites the mission's copy: at step 4 both
    // become 5.
    if (mission) mission->set("Current_Step", Variant(int64_t(Current_Step)));
    log_info(cat("当前任务步骤", Current_Step));
}

void Mission_System::hide_mission_reminder(Node& mission) {
    // The reminder is read by property name and asked for its method first, so a mission that
    // shows none passes through unchanged.
    Object* line = mission.get("Current_Mission_Reminder").as_object();
    if (line && line->has_method("hide_mission_target")) line->call("hide_mission_target");
}

// The mission's player; without a mission (or before it knows its player)
// the local player, whose arrow is the one on screen.
Target_Direction_UI* Mission_System::player_arrow() const {
    Node* player = nullptr;
    if (Node* mission = get_current_mission()) player = dynamic_cast<Node*>(mission->get("Player").as_object());
    // Also reached when the mission's Player property holds no node, since the cast above then
    // gives null.
    if (!player && Global::get()) player = object_cast<Node>(Global::get()->Player);
    return player ? dynamic_cast<Target_Direction_UI*>(player->get_node_or_null("Target_Direction_UI")) : nullptr;
}

// ---- target markers ----

void Mission_System::set_target_location(Vector2 pos, bool flag) {
    if (Target_Location_Marker* marker = place_marker(pos)) set_reach_mode(*marker, flag);
}

void Mission_System::set_target_location_text(Vector2 pos, bool flag, const Variant& text) {
    Target_Location_Marker* marker = place_marker(pos);
    if (!marker) return;
    marker->set_text(text);
    set_reach_mode(*marker, flag);
}

void Mission_System::remove_target_location_mark() {
    // Reaches only the marker placed last. Clearing the id afterwards makes a repeated call do
    // nothing.
    if (Node* marker = object_cast<Node>(Current_Location_Mark)) marker->queue_free();
    Current_Location_Mark = {};
}

void Mission_System::player_move_to_position(Vector2) {}

// Markers belong to the current scene and go with it.
Target_Location_Marker* Mission_System::place_marker(Vector2 pos) {
    Node* scene = Global::get() ? Global::get()->get_current_scene() : nullptr;
    if (!scene) {
        log_warning("没有当前场景，任务目标标记未放置");
        return nullptr;
    }
    auto* marker = SceneRegistry::get().instance_as<Target_Location_Marker>(Marker_Scene);
    if (!marker) return nullptr;
    scene->add_child(marker);
    // Set after add_child(), because a global position depends on the parent's transform.
    marker->set_global_position(pos);
    Current_Location_Mark = marker->get_instance_id();
    return marker;
}

void Mission_System::set_reach_mode(Target_Location_Marker& marker, bool flag) {
    // A marker starts with reach mode on, so false has to be written too. Only a reporting marker
    // is connected, and the text it emits becomes the message passed to the mission.
    marker.Player_Reach_Mode = flag;
    if (flag) marker.signal_Reach_Target_Location.connect(this, &Mission_System::update_mission_message);
}

}  // namespace ff::game
