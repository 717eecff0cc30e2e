/*
 * Ties the shared shop building to Victor, whose NPC_Name selects the base class's texts and saved
 * flag, and fills in the price before the base _ready shows the tip.
 */
#include "game/Building/Laboratory.h"

#include "engine/core/ClassInfo.h"
#include "game/Character/NPC/NPC_Victor.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Laboratory)

void Laboratory::bind(ClassInfo&) {}

Node* Laboratory::build() {
    auto* shop = new Laboratory();
    dress(shop, Color::from_rgba8(90, 120, 170), dynamic_cast<NPC_basic*>(NPC_Victor::build()));
    return shop;
}

Laboratory::Laboratory() {
    set_name("Laboratory");
    NPC_Name = Victor;
}

void Laboratory::_ready() {
    show_price();
    NPC_Building_Basic::_ready();
}

}  // namespace ff::game
