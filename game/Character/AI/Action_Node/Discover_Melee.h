// Discover_Melee: Discover for fighters without a gun (the bat, melee
// walkers). It looks at the target without passing the aim to a weapon, and
// looking ahead leaves its aim where it was. It hears gunshots as Discover does.
#pragma once

#include "game/Character/AI/Action_Node/Discover.h"

namespace ff::game {

class Discover_Melee : public Discover {
    FF_CLASS(Discover_Melee, Discover)
public:
    static void bind(ClassInfo&) {}

protected:
    void aim_at_target(AI_Character* c) override;
    void aim_ahead(AI_Character*) override {}
    bool drives_fliers() const override { return true; }
};

}  // namespace ff::game
