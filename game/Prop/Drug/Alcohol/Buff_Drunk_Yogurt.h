// Buff_Drunk_Yogurt: one point of health, and it clears the head a little.
#pragma once

#include "game/Prop/Drug/Alcohol/Alcohol_Buff_Basic.h"

namespace ff::game {

class Buff_Drunk_Yogurt : public Alcohol_Buff_Basic {
    FF_CLASS(Buff_Drunk_Yogurt, Alcohol_Buff_Basic)
public:
    static void bind(ClassInfo&) {}
    // The scene "Prop/Drug/Alcohol/Buff_Drunk_Yogurt".
    static Node* build() { return make<Buff_Drunk_Yogurt>("Yogurt", 0, 0); }

    void activate() override;
};

}  // namespace ff::game
