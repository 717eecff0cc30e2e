// Mission_System: the runner of scripted missions, a child of Global. It
// holds at most one running mission node and relays messages to it.
#pragma once

#include "engine/scene/Node.h"

namespace ff::game {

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

    void start_mission(const String& mission_name);
    void continue_mission(const String& mission_name, int step);
    void finish_mission();
    void update_mission_message(const String& message);

    Node* get_current_mission() const;

private:
    Node* create_mission(const String& mission_name);
};

}  // namespace ff::game
