#include "game/Character/Enemy/Enemy_Boar.h"

#include "game/Character/Enemy/Enemy_Wolf.h"

namespace ff::game {

namespace {
// Tougher than the wolf, and worth one more beast card.
constexpr Enemy_Wolf::Kind BOAR{"Enemy_Boar", "Picture/Character/Enemy_Boar/Enemy_Boar_Animation_body",
                                "Picture/Character/Enemy_Boar/Enemy_Boar_hand.png", 5, 4};
}  // namespace

Node* Enemy_Boar::build() { return Enemy_Wolf::build_kind(new Enemy_Wolf(), BOAR); }

}  // namespace ff::game
