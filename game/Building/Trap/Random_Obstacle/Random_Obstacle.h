// Random_Obstacle: an obstacle placeholder in a brick or in a house. In a
// brick it is counted into the start map and rolls at step 5; inside a house
// (In_Random_House_Mode) it is not counted and rolls on its timer once the
// house stands. The host draws; clients make the obstacle the host names.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Random_Obstacle : public Node2D {
    FF_CLASS(Random_Obstacle, Node2D)
public:
    static void bind(ClassInfo& c);
    static Node* build();
    // The obstacle scenes of "Building/Trap/Random_Obstacle/".
    static void register_scenes();

    Random_Obstacle();

    static constexpr double HOUSE_MODE_WAIT = 0.5;

    Array Obstacle_List{"Building/Trap/Wood_Bunker",
                        "Building/Trap/Bunker",
                        "Building/Trap/Random_Obstacle/Box_Obstacle",
                        "Building/Trap/Random_Obstacle/Bricks_Obstacle_1",
                        "Building/Trap/Random_Obstacle/Bricks_Obstacle_2",
                        "Building/Trap/Random_Obstacle/Fence_Obstacle_3",
                        "Building/Trap/Random_Obstacle/Wood_Thorn_Obstacle_1",
                        "Building/Trap/Random_Obstacle/Wood_Thorn_Obstacle_2",
                        "Prop/Initiative_Props/Mine/Mine"};
    // Inside a house: not counted, rolls on its timer.
    bool In_Random_House_Mode = false;
    bool Face_Right = false;
    // Without metal the bunker and the fence are left out.
    bool Has_Metal = true;

    void random_set_obstacle();
    void set_obstacle_index(int index);

protected:
    void _ready() override;
    void _exit_tree() override;

private:
    void make(int index);
    void face_right(Node* obstacle);
    // The start map it counted itself into.
    ObjectId counted_into_;
    bool made_ = false;
};

}  // namespace ff::game
