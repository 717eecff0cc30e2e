// Buff_Drunk_Rum: every box the drinker opens gives one more coin while it lasts.
#pragma once

#include "game/Prop/Drug/Alcohol/Alcohol_Buff_Basic.h"

namespace ff::game {

class Buff_Drunk_Rum : public Alcohol_Buff_Basic {
    FF_CLASS(Buff_Drunk_Rum, Alcohol_Buff_Basic)
public:
    static void bind(ClassInfo&) {}
    // The scene "Prop/Drug/Alcohol/Buff_Drunk_Rum".
    static Node* build() { return make<Buff_Drunk_Rum>("Rum", 1, 100); }

    void activate() override;
    void dead() override;
};

}  // namespace ff::game
