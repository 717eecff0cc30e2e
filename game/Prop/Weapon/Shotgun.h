// Shotgun: (scene "Prop/Weapon/Shotgun", row "W2") five bullets a pull in a
// fixed fan, whatever the spread, then the pump's "Load" animation. Its
// shells hold five pellets, so the display marks a fifth of a warhead's HP.
#pragma once

#include "engine/core/Task.h"
#include "game/Prop/Weapon/Gun_basic.h"

namespace ff::game {

class Shotgun : public Gun_basic {
    FF_CLASS(Shotgun, Gun_basic)
public:
    static Node* build();

    Shotgun();

    static constexpr uint32_t PUMP_SOUND = 1437707154;
    static constexpr int PELLETS = 5;

    void shoot(Vector2 bullet_pos, Vector2 Aim, double dev) override;
    void play_load_sound();

private:
    void own_muzzle_flash(Vector2 Aim);
    Task pump_after_shot();
};

}  // namespace ff::game
