// Enemy_RV: an enemy vehicle that unloads its rats when a player first comes
// near. The host or an offline game makes them by the spawner recipe at the
// unloading point ("Unload_Position"), in the current scene where the
// clients' copies are made too.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Enemy_RV : public Node2D {
    FF_CLASS(Enemy_RV, Node2D)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    Enemy_RV();

    static constexpr double CHECK_PERIOD = 1.0;
    static constexpr double UNLOAD_RANGE = 1000;
    static constexpr double UNLOAD_SPREAD = 50;
    static constexpr Vector2 UNLOAD_AT{-160, 0};

    const String Enemy_Path = "Character/Character_Enemy";
    int Enemy_Number = 3;
    int Generated_Enemy_Number = 0;

    void create_enemy();
    void _on_Timer_timeout();

protected:
    void _ready() override;

private:
    bool player_near() const;
};

}  // namespace ff::game
