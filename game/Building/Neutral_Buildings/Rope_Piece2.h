// Rope_Piece2: the drawbridge's rope, whose two joints hold the two
// leaves of the bridge; a hit lets both go.
#pragma once

#include "game/Building/Neutral_Buildings/Rope_Piece.h"

namespace ff::game {

class Rope_Piece2 : public Rope_Piece {
    FF_CLASS(Rope_Piece2, Rope_Piece)
public:
    static void bind(ClassInfo&) {}
    static Node* build();
};

}  // namespace ff::game
