/*
 * Builds the shop in its own colour with NPC_Ed inside and names Ed as its keeper, leaving
 * everything else to NPC_Building_Basic.
 */
#include "game/Building/Snack_Shop.h"

#include "engine/core/ClassInfo.h"
#include "game/Character/NPC/NPC_Ed.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Snack_Shop)

void Snack_Shop::bind(ClassInfo&) {}

Node* Snack_Shop::build() {
    auto* shop = new Snack_Shop();
    dress(shop, Color::from_rgba8(200, 170, 80), dynamic_cast<NPC_basic*>(NPC_Ed::build()));
    return shop;
}

Snack_Shop::Snack_Shop() {
    set_name("Snack_Shop");
    NPC_Name = Ed;
}

}  // namespace ff::game
