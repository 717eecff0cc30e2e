// Attack_Area: the ninja cat's blade area. Hand-held blades know another
// blade by the group "Sword_Area" and read its Camp; the cat decides what the
// blade does to what it meets.
#pragma once

#include "engine/physics/Area.h"
#include "game/Game_Data/Game_Data.h"

namespace ff::game {

class Attack_Area : public Area {
    FF_CLASS(Attack_Area, Area)
public:
    static void bind(ClassInfo& c);

    Attack_Area();

    // Whose blade it is, read by the blades it meets.
    int Camp = GameData::Enemy;
};

}  // namespace ff::game
