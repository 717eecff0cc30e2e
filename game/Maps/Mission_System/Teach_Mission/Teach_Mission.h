// Teach_Mission: the teaching mission, the one scripted mission. A mission
// node takes its start, its messages and its step from the runner.
#pragma once

#include "engine/scene/Node.h"

namespace ff::game {

class Teach_Mission : public Node {
    FF_CLASS(Teach_Mission, Node)
public:
    static void bind(ClassInfo& c);
    // The scene "Maps/Mission_System/Teach_Mission/Teach_Mission".
    static Node* build();

    Teach_Mission();

    int Current_Step = 0;
    ObjectId Current_Mission_Reminder;
    ObjectId Player;

    void start_mission();
    void update_mission_message(const String& message);
    void Game_Over();
};

}  // namespace ff::game
