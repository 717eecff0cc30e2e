// TrapMap_Door_Component: one heavy barrier of the trap room's door. It
// stands until shot or blasted away (group "Machine", so bullets, blasts and
// crushers reach it), then bursts at its three points and goes. An EMP hit
// does nothing to it. The host or an offline game decides every hit; online
// the host sends each hit to the clients, whose own hits do nothing.
#pragma once

#include "engine/core/Task.h"
#include "engine/physics/StaticBody.h"

namespace ff::game {

class TrapMap_Door_Component : public StaticBody {
    FF_CLASS(TrapMap_Door_Component, StaticBody)
public:
    static void bind(ClassInfo& c);
    // A barrier standing on its origin's centre, sunk and passable until its door rises.
    static Node* build();

    static constexpr Vector2 SIZE{48, 400};
    static constexpr double BLAST_GAP_SECONDS = 0.1;

    TrapMap_Door_Component();

    // Per scene: blows it takes.
    int Health = 70;
    bool is_Dead = false;
    String Machine_Explode = "Effects/Explosion/Machine_Explode";

    void damage(int Power);
    void dead();
    // EMP blasts on "Machine" call it: a barrier has nothing to shut down.
    void shut_down() {}

protected:
    void _ready() override;

private:
    Task burst_in_turn();
};

}  // namespace ff::game
