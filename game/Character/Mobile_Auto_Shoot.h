// Mobile_Auto_Shoot: the mobile build's trigger finger. Under the player's
// weapon system, while the player's Mobile_Shoot toggle is on, it shoots
// every step the weapon system's Enemy_Test ray rests on an enemy, and lets
// go once when it leaves.
#pragma once

#include "engine/scene/Node.h"

namespace ff::game {

class Character_Player_Control;
class WeaponSystem;

class Mobile_Auto_Shoot : public Node {
    FF_CLASS(Mobile_Auto_Shoot, Node)
public:
    static void bind(ClassInfo& c);
    static Mobile_Auto_Shoot* build();

    Character_Player_Control* Player = nullptr;
    bool in_Shooting = false;

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    bool enemy_in_line() const;

    WeaponSystem* weapons_ = nullptr;
};

}  // namespace ff::game
