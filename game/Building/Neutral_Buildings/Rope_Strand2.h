// Rope_Strand2: the drawbridge's rope, whose two joints hold the two
// leaves of the bridge; a hit lets both go.
#pragma once

#include "game/Building/Neutral_Buildings/Rope_Strand.h"

namespace ff::game {

class Rope_Strand2 : public Rope_Strand {
    FF_CLASS(Rope_Strand2, Rope_Strand)
public:
    static void bind(ClassInfo&) {}
    static Node* build();
};

}  // namespace ff::game
