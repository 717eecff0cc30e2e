// Buff_Drunk: the one drunk buff a player carries however many drinks it
// had; the buff host hands it each drink by name. Each drink is a child
// effect that lasts until the whole buff ends, and lengthens it.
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

    // The drink effects held, in the order drunk.
    Array All_Drunk_Buff_List;
    // Drink name to how many of it are held; the icon's tooltip lists them.
    Dictionary Buff_Dic;

    void add_new_alcohol_buff(const String& alcohol_name);

protected:
    void end_effect() override;

private:
    bool holds_drink(const String& name) const;
    void drink_all_effects_end();
};

}  // namespace ff::game
