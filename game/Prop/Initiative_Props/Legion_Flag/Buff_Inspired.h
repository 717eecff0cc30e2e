// Buff_Inspired: the legion flag's buff. It halves its owner's gun cooldown,
// spread and reload factors; an enemy also loses its fear and bursts and
// spots sooner. Several multiply; each divides back what it did at its end.
#pragma once

#include "game/Prop/Drug/Buff_Basic.h"

namespace ff::game {

class Buff_Inspired : public Buff_Basic {
    FF_CLASS(Buff_Inspired, Buff_Basic)
public:
    static void bind(ClassInfo& c);
    // The scene "Prop/Initiative_Props/Legion_Flag/Buff_Inspired".
    static Node* build();

    Buff_Inspired();

    static constexpr double FACTOR = 0.5;

protected:
    void _ready() override;
    void end_effect() override;

private:
    // Every factor the buff touches multiplied by `by`.
    void scale_factors(double by);
};

}  // namespace ff::game
