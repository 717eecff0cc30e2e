// Hotel: the hotel of a hotel or safe-house end piece, the parent of its exit
// (Next_Map_Area). The exit reads has_Ordered_Room; a hotel whose next room
// is unavailable switches its exit off when ready.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Hotel : public Node2D {
    FF_CLASS(Hotel, Node2D)
public:
    static void bind(ClassInfo& c);

    Hotel();

    // A player has ordered a room: the squad stays, the exit waits.
    bool has_Ordered_Room = false;
    bool Next_Room_Available = true;

protected:
    void _ready() override;
};

}  // namespace ff::game
