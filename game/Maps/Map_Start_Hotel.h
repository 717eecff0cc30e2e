// Map_Start_Hotel: the start map of rooms 2 and later, after a hotel or a
// safe house. It lays its bricks from x 2560 and keeps its second music area
// only by day.
#pragma once

#include "game/Maps/Map_Start.h"

namespace ff::game {

class Map_Start_Hotel : public Map_Start {
    FF_CLASS(Map_Start_Hotel, Map_Start)
public:
    static void bind(ClassInfo&) {}
    // The scenes "Maps/Map_Start_Hotel" and "Maps/Map_Start_Safe_House".
    static Node* build_named(const String& name);

    Map_Start_Hotel();

protected:
    void _ready() override;
};

}  // namespace ff::game
