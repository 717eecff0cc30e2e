#include "game/Building/WeaponShop.h"

#include "engine/core/ClassInfo.h"
#include "game/Character/NPC/NPC_PigSally.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(WeaponShop)

void WeaponShop::bind(ClassInfo&) {}

Node* WeaponShop::build() {
    auto* shop = new WeaponShop();
    dress(shop, Color::from_rgba8(168, 96, 72), dynamic_cast<NPC_basic*>(NPC_PigSally::build()));
    return shop;
}

WeaponShop::WeaponShop() {
    set_name("WeaponShop");
    NPC_Name = PigSally;
}

}  // namespace ff::game
