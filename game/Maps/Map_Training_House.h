// Map_Training_House: the small map beside the base where the teaching
// mission gives its lessons. It keeps the level-scene contract
// ("BeginningPosition", create_level() and map_ready), holds its two
// storehouse gates back to the base and the lesson objects under "Building",
// and the squad lesson's drop zone Detect_Chick_Area, off until the mission
// switches it on. Global's gate swap creates it.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff {
class Area;
}

namespace ff::game {

class Storehouse_Gate;

class Map_Training_House : public Node2D {
    FF_CLASS(Map_Training_House, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Maps/Map_Training_House".
    static Node* build();

    static constexpr int MAP_LENGTH = 6000;

    Map_Training_House();

    int Map_Brick_number = 0;
    // Its exits: the gate of side "L" and of side "R".
    Storehouse_Gate* Gate_Left = nullptr;
    Storehouse_Gate* Gate_Right = nullptr;
    Area* Detect_Chick_Area = nullptr;

    void create_level();

    Signal<String> signal_Chick_Arrived;
    Signal<> signal_map_ready;

protected:
    void _ready() override;

private:
    void on_Detect_Chick_Area_body_entered(Node* body);
};

}  // namespace ff::game
