/*
 * Gives the shared shop window its weapon-shop content: a theme colour, four tabs, the resource
 * for unlocking and the assist records. The base class builds and runs the window and gets the
 * tabs through the virtual layout.
 */
#include "game/UI/Shop_UI/Weapon_Shop_UI.h"

#include "engine/core/ClassInfo.h"
#include "game/Game_Data/Game_Data.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Weapon_Shop_UI)

namespace {
constexpr Color THEME = Color::from_rgba8(222, 120, 140, 235);
}

void Weapon_Shop_UI::bind(ClassInfo& c) {
    using W = Weapon_Shop_UI;
    c.method("open_weapon_showcase", &W::open_weapon_showcase, CALL_SCRIPT);
    c.method("open_ammo_showcase", &W::open_ammo_showcase, CALL_SCRIPT);
    c.method("open_armor_showcase", &W::open_armor_showcase, CALL_SCRIPT);
    c.method("open_assist_showcase", &W::open_assist_showcase, CALL_SCRIPT);
}

Node* Weapon_Shop_UI::build() { return build_into(new Weapon_Shop_UI(), "Weapon_Shop_UI", THEME, false); }

Weapon_Shop_UI::Weapon_Shop_UI() = default;

const Shop_UI_Basic::Layout& Weapon_Shop_UI::layout() const {
    // Reordering rows means changing the numbers in the open methods too: Ammo stands second and
    // open_ammo_showcase passes 1. The object is built on the first call and then shared by later
    // ones.
    static const Layout shop{{{"Weapon", "K_Shop_Weapon", &GameData::All_Weapon_List},
                              {"Ammo", "K_Shop_Ammo", &GameData::All_Ammo_List},
                              {"Armor", "K_Shop_Armor", &GameData::All_Armor_List},
                              {"Assist", "K_Shop_Assist", nullptr}},
                             "Alloy",
                             &GameData::PigSally_Available_Assist};
    return shop;
}

}  // namespace ff::game
