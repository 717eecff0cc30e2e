// Buff_Drunk_Voodka: harder hits given and taken while it lasts.
#pragma once

#include "game/Prop/Drug/Alcohol/Alcohol_Buff_Basic.h"

namespace ff::game {

class Buff_Drunk_Voodka : public Alcohol_Buff_Basic {
    FF_CLASS(Buff_Drunk_Voodka, Alcohol_Buff_Basic)
public:
    static void bind(ClassInfo&) {}
    // The scene "Prop/Drug/Alcohol/Buff_Drunk_Voodka".
    static Node* build() { return make<Buff_Drunk_Voodka>("Voodka", 1, 100); }

    void activate() override;
    void dead() override;
};

}  // namespace ff::game
