// Excreta_Grenade_Explode: the excreta grenade's burst, starting by itself.
// It hurts nothing; it flings eight dung piles in eight even directions
// from straight up and frees itself when its timer runs out.
#pragma once

#include "game/Effects/Explosion/Explosion_Basic.h"

namespace ff::game {

class Excreta_Grenade_Explode : public Explosion_Basic {
    FF_CLASS(Excreta_Grenade_Explode, Explosion_Basic)
public:
    static Node* build();
    Excreta_Grenade_Explode();

    static constexpr int PILES = 8;
    static constexpr double PILE_IMPULSE = 450;
    static constexpr const char* PILE_PATH = "Prop/Shit/Shit";

protected:
    void _ready() override;
    bool collect(Node*) override { return false; }
    void start_extras() override;
};

}  // namespace ff::game
