// Buff_Drunk_HoneyAgave: a sweet drink: three points, beyond the maximum if need be.
#pragma once

#include "game/Prop/Drug/Alcohol/Alcohol_Buff_Basic.h"

namespace ff::game {

class Buff_Drunk_HoneyAgave : public Alcohol_Buff_Basic {
    FF_CLASS(Buff_Drunk_HoneyAgave, Alcohol_Buff_Basic)
public:
    static void bind(ClassInfo&) {}
    // The scene "Prop/Drug/Alcohol/Buff_Drunk_HoneyAgave".
    static Node* build() { return make<Buff_Drunk_HoneyAgave>("HoneyAgave", 1, 100); }

    void activate() override;
};

}  // namespace ff::game
