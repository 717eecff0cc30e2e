// Buff_SuperHeal: the energy drink's buff. While its owner is hurt, it heals
// one point per tick of its heal timer; two of them heal twice as fast.
#pragma once

#include "game/Prop/Drug/Buff_Basic.h"

namespace ff::game {

class Buff_SuperHeal : public Buff_Basic {
    FF_CLASS(Buff_SuperHeal, Buff_Basic)
public:
    static void bind(ClassInfo& c);
    // The scene "Prop/Drug/Buff_SuperHeal".
    static Node* build();

    Buff_SuperHeal();

    // The heal timer runs.
    bool Buff_on = false;
    // Seconds between two points.
    double Heal_Period = 2;

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    void heal();
    bool hurt() const;

    Timer* heal_timer_ = nullptr;
};

}  // namespace ff::game
