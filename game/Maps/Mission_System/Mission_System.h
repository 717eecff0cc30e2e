// Mission_System: the runner of scripted missions, a child of Global. It
// holds at most one running mission node, counts its steps, relays messages
// to it and plants target markers in the current scene. The save of GameData
// reads its state; the save loader continues a mission through it.
#pragma once

#include "engine/scene/Node.h"

namespace ff::game {

class Target_Direction_UI;
class Target_Location_Marker;

class Mission_System : public Node {
    FF_CLASS(Mission_System, Node)
public:
    static void bind(ClassInfo& c);
    // The scene "Maps/Mission_System/Mission_System".
    static Node* build();

    Mission_System();

    // Mission name to scene path; only these names are ever started.
    Dictionary All_Mission;
    ObjectId Current_Mission;
    String Current_Mission_Name;
    int Current_Step = 0;
    bool Mission_Activated = false;
    // The marker placed last; earlier ones stay until their scene goes.
    ObjectId Current_Location_Mark;
    String Marker_Scene = "Maps/Mission_System/Target_Location_Marker";

    void start_mission(const String& mission_name);
    void continue_mission(const String& mission_name, int step);
    void finish_mission();
    void update_mission_message(const String& message);

    // Closes the current step; the mission calls it before the step's own work.
    void mission_objective_completed();
    void mission_accomplished();
    void set_target_location(Vector2 pos, bool flag);
    void set_target_location_text(Vector2 pos, bool flag, const Variant& text);
    void remove_target_location_mark();
    // Missions may ask; the player walks himself.
    void player_move_to_position(Vector2 pos);

    Node* get_current_mission() const;

private:
    Node* create_mission(const String& mission_name);
    Target_Location_Marker* place_marker(Vector2 pos);
    void set_reach_mode(Target_Location_Marker& marker, bool flag);
    void hide_mission_reminder(Node& mission);
    Target_Direction_UI* player_arrow() const;
};

}  // namespace ff::game
