/*
 * Builds a Rope_Strand with two pins, so that one hit releases both.
 */
#include "game/Building/Neutral_Buildings/Rope_Strand2.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Rope_Strand2)

Node* Rope_Strand2::build() { return build_into(new Rope_Strand2(), "Rope_Piece2", {"PinJoint2D", "PinJoint2D2"}); }

}  // namespace ff::game
