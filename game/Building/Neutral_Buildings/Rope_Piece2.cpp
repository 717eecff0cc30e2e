/*
 * Builds a rope through the inherited `build_into`, passing it two joint names.
 */
#include "game/Building/Neutral_Buildings/Rope_Piece2.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Rope_Piece2)

Node* Rope_Piece2::build() { return build_into(new Rope_Piece2(), "Rope_Piece2", {"PinJoint2D", "PinJoint2D2"}); }

}  // namespace ff::game
