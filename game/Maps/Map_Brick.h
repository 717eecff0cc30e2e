// Map_Brick: the root of every map brick, a 2560 px stretch of level that
// Map_Start lays three to a room. Map_Start reads its flags to pick the trap
// room, counts its branch points and calls set_enemy() and alert() on it.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Map_Brick : public Node2D {
    FF_CLASS(Map_Brick, Node2D)
public:
    static void bind(ClassInfo& c);
    // A brick scene: floor, one spawn marker, three treasure markers, and
    // `branches` "Map_Branch" points.
    static Node* build_layout(int branches);

    static constexpr double WIDTH = 2560;

    Map_Brick();

    // The last brick of an intelligence-gathering mission.
    bool Map_Intelligence = false;
    // Spawns its own enemies; only such a brick can become the trap room.
    bool Generate_Enemy = true;
    // The treasure markers the brick holds.
    Array Treasure_pos_List;

    int branch_count() const;
    void set_enemy();
    void set_as_trap();
    void alert();

    // How many alerts reached this brick; read by the alarm's tests.
    int Alert_Count = 0;

protected:
    void _ready() override;
};

}  // namespace ff::game
