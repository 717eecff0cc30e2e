// Bricks_House: the script of every random house scene. Random_House sets
// Map and Generate_Treasure and calls get_nodes_to_be_managed, which hands
// the house's markers to the brick's lists.
//
// Scene layout (each optional): "Enemies_Birth_Position",
// "Treasure_Position", "Intelligence_Position", "Reinforce_Location_List".
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Map_Brick;

class Bricks_House : public Node2D {
    FF_CLASS(Bricks_House, Node2D)
public:
    static void bind(ClassInfo& c);
    // The 59 house scenes under their paths.
    static void register_scenes();

    Bricks_House();

    // The brick whose lists receive the markers.
    Map_Brick* Map = nullptr;
    bool Generate_Treasure = true;

    void get_nodes_to_be_managed();
};

}  // namespace ff::game
