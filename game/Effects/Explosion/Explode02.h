// Explode02: the molotov's and the fire rocket's flames, starting by
// themselves: a light hit that heats every character and whatever burns.
#pragma once

#include "game/Effects/Explosion/Explosion_Basic.h"

namespace ff::game {

class Explode02 : public Explosion_Basic {
    FF_CLASS(Explode02, Explosion_Basic)
public:
    static Node* build();
    Explode02();

    static constexpr int HEAT = 8;

protected:
    bool collect(Node* body) override;
    void collect_area(Node* area) override;
    void hit_others() override;
};

}  // namespace ff::game
