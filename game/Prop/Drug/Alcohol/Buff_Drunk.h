// Buff_Drunk: the one drunk buff a player carries however many drinks it
// had; the buff host hands it each drink by name.
#pragma once

#include "game/Prop/Drug/Buff_Basic.h"

namespace ff::game {

class Buff_Drunk : public Buff_Basic {
    FF_CLASS(Buff_Drunk, Buff_Basic)
public:
    static void bind(ClassInfo& c);
    // The scene "Prop/Drug/Alcohol/Buff_Drunk".
    static Node* build();

    Buff_Drunk();

    // The drinks in effect, by name, in the order drunk.
    Array Alcohol_List;

    void add_new_alcohol_buff(const String& name);
};

}  // namespace ff::game
