// Explode_EMP: the EMP grenade's, the EMP rocket's and the generator's
// pulse. Hidden until play(); then its light and reveal area come on. It
// shocks characters (electric hit and EMP_shock) and shuts machines down
// before damaging them; it moves nothing else and shakes no camera.
#pragma once

#include "game/Effects/Explosion/Explosion_Basic.h"

namespace ff::game {

class Explode_EMP : public Explosion_Basic {
    FF_CLASS(Explode_EMP, Explosion_Basic)
public:
    static Node* build();
    Explode_EMP();

    // An enemy's body flies this hard from the pulse when it dies of it.
    static constexpr double DEAD_IMPULSE = 300;
    static constexpr double SHOCK_SECONDS = 2;

protected:
    void _ready() override;
    bool collect(Node* body) override;
    void hit_character(Node* character, Vector2 d) override;
    void hit_others() override;
    void start_extras() override;
};

}  // namespace ff::game
