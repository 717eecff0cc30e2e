// Sniper_Rifle: (scene "Prop/Weapon/Sniper_Rifle", row "W3") fast bullets
// that fly past the range by their speed, a laser sight along the barrel,
// and the bolt's sound once the shot animation ends.
#pragma once

#include "engine/core/Task.h"
#include "game/Prop/Weapon/Gun_basic.h"

namespace ff::game {

class Sniper_Rifle : public Gun_basic {
    FF_CLASS(Sniper_Rifle, Gun_basic)
public:
    static Node* build();

    Sniper_Rifle();

    static constexpr uint32_t PUMP_SOUND = 57062208;
    static constexpr double BULLET_SPEED = 20;

    void shoot(Vector2 bullet_pos, Vector2 Aim, double dev) override;
    void play_load_sound();

private:
    Task pump_after_shot();
};

}  // namespace ff::game
