// Buff_Drunk_Beer: a light drink: one point of health.
#pragma once

#include "game/Prop/Drug/Alcohol/Alcohol_Buff_Basic.h"

namespace ff::game {

class Buff_Drunk_Beer : public Alcohol_Buff_Basic {
    FF_CLASS(Buff_Drunk_Beer, Alcohol_Buff_Basic)
public:
    static void bind(ClassInfo&) {}
    // The scene "Prop/Drug/Alcohol/Buff_Drunk_Beer".
    static Node* build() { return make<Buff_Drunk_Beer>("Beer", 0, 60); }

    void activate() override;
};

}  // namespace ff::game
