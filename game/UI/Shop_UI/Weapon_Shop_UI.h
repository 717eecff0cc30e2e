// Weapon_Shop_UI: PigSally's weapon shop: weapons, ammunition and
// armour unlocked with alloy, and her assists.
#pragma once

#include "game/UI/Shop_UI/Shop_UI_Basic.h"

namespace ff::game {

class Weapon_Shop_UI : public Shop_UI_Basic {
    FF_CLASS(Weapon_Shop_UI, Shop_UI_Basic)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Shop_UI/Weapon_Shop_UI".
    static Node* build();

    Weapon_Shop_UI();

    void open_weapon_showcase() { open_showcase(0); }
    void open_ammo_showcase() { open_showcase(1); }
    void open_armor_showcase() { open_showcase(2); }
    void open_assist_showcase() { open_showcase(3); }

    const Layout& layout() const override;
};

}  // namespace ff::game
