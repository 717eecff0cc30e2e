/*
 * Builds a puff node on the "Default" animation and queues it for freeing once finished() is
 * called.
 */
#include "game/Effects/Dust02.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Dust02)

Node* Dust02::build() {
    auto* puff = new Dust02();
    add_puff_parts(puff, "Default");
    return puff;
}

Dust02::Dust02() {
    set_name("Dust02");
    Sprite_Animation = "Default";
}

void Dust02::finished() { queue_free(); }

}  // namespace ff::game
