/*
 * Describes Victor's window as data: layout names its tabs, resource and assist records, and the
 * inherited build_into and open_showcase do the work. The bound open methods pass fixed tab
 * numbers, so they and layout must agree.
 */
#include "game/UI/Shop_UI/Victor_Laboratory_UI.h"

#include "engine/core/ClassInfo.h"
#include "game/Game_Data/Game_Data.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Victor_Laboratory_UI)

namespace {
constexpr Color THEME = Color::from_rgba8(100, 150, 210, 235);
}

void Victor_Laboratory_UI::bind(ClassInfo& c) {
    using V = Victor_Laboratory_UI;
    c.method("open_warhead_showcase", &V::open_warhead_showcase, CALL_SCRIPT);
    c.method("open_equipment_showcase", &V::open_equipment_showcase, CALL_SCRIPT);
    c.method("open_delivery_showcase", &V::open_delivery_showcase, CALL_SCRIPT);
    c.method("open_assist_showcase", &V::open_assist_showcase, CALL_SCRIPT);
}

Node* Victor_Laboratory_UI::build() {
    return build_into(new Victor_Laboratory_UI(), "Victor_Laboratory_UI", THEME, false);
}

Victor_Laboratory_UI::Victor_Laboratory_UI() = default;

const Shop_UI_Basic::Layout& Victor_Laboratory_UI::layout() const {
    // A row's position is its tab number: Delivery is third, so open_delivery_showcase passes 2.
    // The null catalogue marks the assist tab. Static, because the caller gets a reference that
    // must outlive the call.
    static const Layout shop{{{"Warhead", "K_Shop_Warhead", &GameData::All_Warhead_List},
                              {"Equipment", "K_Shop_Equipment", &GameData::All_Equipment_List},
                              {"Delivery", "K_Shop_Delivery", &GameData::All_Delivery_Equipment_List},
                              {"Assist", "K_Shop_Assist", nullptr}},
                             "Chip",
                             &GameData::Victor_Available_Assist};
    return shop;
}

}  // namespace ff::game
