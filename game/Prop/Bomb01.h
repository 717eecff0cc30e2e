// Bomb01: a bomb of the air-strike assist. It falls straight down and bursts
// as a damaging Explode03 where it first touches anything; the machine that
// dropped it decides and tells the others where.
#pragma once

#include "engine/physics/KinematicBody.h"

namespace ff::game {

class Bomb01 : public KinematicBody {
    FF_CLASS(Bomb01, KinematicBody)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr const char* EXPLOSION = "Effects/Explosion/Explode03";
    static constexpr Vector2 SIZE{12, 24};

    Bomb01();

    int Camp = 0;  // GameData::Ally
    int64_t Network_ID = 0;
    // Units per physics step.
    Vector2 Falling_Velocity{0, 13};
    // The player number of the machine that dropped it; 0 offline.
    int Launcher = 0;

    void set_network_ID(int64_t id);
    void explode();
    // Only the host or the launcher may say where it burst.
    void explode_real(Vector2 pos);

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    bool exploded_ = false;
    // The launcher's own fall decides; the others wait for its word.
    bool decides_ = true;
};

}  // namespace ff::game
