// Map_Teach_Level: the teaching mission's forest level. The entry
// "Helicopter" drops the new player at the left end; on his way right three
// speech areas under "Chicken_Speak_Area" give the commander's thoughts once
// each per visit, rats stand in the way, and the main intelligence lies two
// thirds along. The check area before the evacuation helicopter
// "Helicopter2" lets it take him home only once he carries that
// intelligence. It keeps the level-scene contract ("BeginningPosition",
// create_level() and map_ready); Global's change to "Map_Teach" creates it.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node2D.h"

namespace ff::game {

class Helicopter;

class Map_Teach_Level : public Node2D {
    FF_CLASS(Map_Teach_Level, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Maps/Map_Teach_Level".
    static Node* build();

    static constexpr int MAP_LENGTH = 8320;
    static constexpr int SPEAK_AREA_COUNT = 3;
    static constexpr const char* SPEAK_AREAS = "Chicken_Speak_Area";
    static constexpr const char* CHECK_AREA = "Intelligence_Check_Area";
    static constexpr const char* INTELLIGENCE = "Intelligence_Main";
    // The commander's lines on this level, by group.
    static constexpr const char* LINE_THEME = "Teach_Level";
    static constexpr int NO_INTELLIGENCE_LINE = 3;
    static constexpr double LINE_SECONDS = 3.0;

    Map_Teach_Level();

    // A scripted level, not one of the mission catalogue's map kinds.
    int Map_Type = 0;
    // "Helicopter2": it takes the player home once he brings the intelligence.
    Helicopter* Evacuate_Helicopter = nullptr;

    void create_level();

    void _on_Chicken_Speak_Area_body_entered(Node* body, int area);
    void _on_Intelligence_Check_Area_body_entered(Node* body);

    Signal<> signal_map_ready;

protected:
    void _ready() override;

private:
    void connect_areas();
    static void say(Node* body, int group);
};

}  // namespace ff::game
