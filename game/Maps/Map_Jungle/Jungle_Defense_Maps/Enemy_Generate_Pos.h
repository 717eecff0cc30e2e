// Enemy_Generate_Pos: a defense map's spawn point. A wave started on it makes
// one marching enemy a second, awake for good, from the map's enemy menu,
// until the wave's count is spent. Only the host or an offline game starts
// waves; the spawner recipe tells the clients of each enemy.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Enemy_Generate_Pos : public Node2D {
    FF_CLASS(Enemy_Generate_Pos, Node2D)
public:
    static void bind(ClassInfo& c);
    // "Maps/Map_Jungle/Jungle_Defense_Maps/Enemy_Generate_Pos".
    static Node* build();

    // Physics steps between two enemies of a wave.
    static constexpr int GENERATE_INTERVAL = 60;

    Enemy_Generate_Pos();

    // The defense map; set by the map at start-up.
    ObjectId Map;
    // Enemies still to make in the current wave.
    int Current_Enemy_Troop_Num = 6;
    // Physics steps until the next enemy; a new wave keeps what is left.
    int Enemy_Generate_Interval = 0;
    // Where the wave marches: the attacked crate.
    Vector2 Target_Pos;

    // A wave of `num` marching to `pos`; a running wave takes the new count and target.
    void start_attack(int num, Vector2 pos);
    void stop_attack();
    void generate_enemy();

protected:
    void _ready() override;
    void _physics_process(double delta) override;
};

}  // namespace ff::game
