// NPC_ChickAdjutant: the adjutant standing at the base, whom the commander
// talks to like the other residents (the walking one of the teaching mission
// is ChickAdjutant). On a client of an online game only the host talks to it.
#pragma once

#include "game/Character/NPC/NPC_basic.h"

namespace ff::game {

class NPC_ChickAdjutant : public NPC_basic {
    FF_CLASS(NPC_ChickAdjutant, NPC_basic)
public:
    static void bind(ClassInfo& c);
    // The scene "Character/NPC/NPC_ChickAdjutant".
    static Node* build();

    NPC_ChickAdjutant();

    // Its lines, from its dialogue file.
    Dictionary Dialogue_Map;

    // A client's copy stays unavailable whatever it is asked.
    void set_available(bool flag) override;

protected:
    void _ready() override;
};

}  // namespace ff::game
