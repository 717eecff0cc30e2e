// Enemies_Birth_Position: a delayed spawn point that a map brick places for
// each of its menu entries. On each tick of its timer it spawns its enemy by
// the spawner recipe once the local player is near, records it in the brick's
// Enemy_List and frees itself, so a room never runs all its enemies at once.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Enemies_Birth_Position : public Node2D {
    FF_CLASS(Enemies_Birth_Position, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Maps/Enemies_Birth_Position": the root and its "Timer".
    static Node* build();

    // Strictly nearer than this to the local player, it spawns.
    static constexpr double SPAWN_RANGE = 1000;
    // Often enough that a running player meets a standing enemy.
    static constexpr double CHECK_PERIOD = 0.5;

    Enemies_Birth_Position();

    // The enemy scene, from the brick's menu entry.
    String Enemy_Path;
    // The entry's equipment budget.
    int Equipment_Point = 0;

    void create_enemy();
    void _on_Timer_timeout();
};

}  // namespace ff::game
