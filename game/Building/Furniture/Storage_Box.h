// Storage_Box: a searchable container of the mission rooms. It draws what it
// holds once: loot from its weighted pool, or the one intelligence item a
// map brick hides in it when it makes the box the room's intelligence spot.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Storage_Box : public Node2D {
    FF_CLASS(Storage_Box, Node2D)
public:
    static void bind(ClassInfo& c);
    // The container scenes "Building/Furniture/…" built on it.
    static Node* build_named(const String& name);

    static constexpr Vector2 SIZE{64, 48};

    Storage_Box();

    enum Intelligence_Types { Normal, Key, Main };

    // Holds one intelligence item instead of loot.
    bool has_Intelligence = false;
    Intelligence_Types Intelligence_Type = Normal;
    // Draws from the pool.
    int Treasure_Num = 1;
    // The weighted pool, and what the box will give (prop indexes).
    Array Treasure_List;
    Array Current_Treasure_List;

    void select_treasure();
};

}  // namespace ff::game
