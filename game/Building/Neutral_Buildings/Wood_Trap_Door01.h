// Wood_Trap_Door01: the wooden hatch a player opens and closes (group
// "Interactive_Building"); while it swings the tip is withdrawn. It burns
// (group "Combustible") and breaks into wood. Hits reach it through
// "Cable_Damage", never "Machine": it has nothing for an EMP blast to shut
// down. It sends nothing online, and a network player gets no tip for it.
#pragma once

#include "engine/physics/StaticBody.h"

namespace ff::game {

class Wood_Trap_Door01 : public StaticBody {
    FF_CLASS(Wood_Trap_Door01, StaticBody)
public:
    static void bind(ClassInfo& c);
    // "Building/Neutral_Buildings/Wood_Trap_Door01": a lid lying on its origin.
    static Node* build();

    static constexpr Vector2 SIZE{96, 12};
    static constexpr double SWING_SECONDS = 0.4;
    static constexpr uint32_t OPEN_SOUND = 2188349128u;
    static constexpr uint32_t CLOSE_SOUND = 2918942428u;
    static constexpr double EFFECT_RISE = 48;

    Wood_Trap_Door01();

    // The key of the player's tip.
    String Interactive_Project = "K_Open";
    // The co-op sensor reads it: another machine's player is offered nothing.
    bool Network_Player_Available = false;
    int Health = 40;
    // Per scene: opens at start with even odds.
    bool Open_Random = false;
    // Per scene: opens at start.
    bool is_Open = false;
    bool is_Dead = false;
    String Broken_Effect = "Effects/Brick_Wood_Broken_2";

    void interact(Node* player);
    void open();
    void close();
    void increase_temperature(int value);
    void reduce_temperature(int value);
    void damage(int power);
    void dead();

protected:
    void _ready() override;

private:
    void swing(const char* animation, uint32_t sound, bool opening);
    void swung();
    bool moving_ = false;
    bool opening_ = false;
};

}  // namespace ff::game
