// Wood_Door01: a wooden door in a map brick that a player opens and closes
// (group "Interactive_Building", also offered to another machine's player)
// and that burns and breaks (group "Combustible"). Open, its body lets
// everything through. Online the host decides every change and sends it to
// the clients; a client's player asks the host through "interact".
#pragma once

#include "engine/physics/StaticBody.h"

namespace ff::game {

class Wood_Door01 : public StaticBody {
    FF_CLASS(Wood_Door01, StaticBody)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr Vector2 SIZE{16, 96};
    static constexpr uint32_t OPEN_SOUND = 781714651u;
    static constexpr uint32_t CLOSE_SOUND = 801816073u;
    static constexpr int MAX_POWER = 1000;

    Wood_Door01();

    // The key of the player's tip.
    String Interactive_Project = "K_Open";
    bool Network_Player_Available = true;
    bool is_Open = false;
    int Health = 3;
    String Break_Effect = "Effects/Brick_Wood_Broken";

    void interact(Node* player);
    void open();
    void close();
    void increase_temperature(int value);
    void damage(int Power);
    void dead();

protected:
    void _ready() override;

private:
    void play(const char* animation, uint32_t sound);
    bool is_dead_ = false;
};

}  // namespace ff::game
