/*
 * Supplies the table that fills the shared shop screen of Shop_UI_Basic for one shop: build makes
 * the node, and layout names the three tabs and their goods lists.
 */
#include "game/UI/Shop_UI/Ed_Snack_Shop_UI.h"

#include "engine/core/ClassInfo.h"
#include "game/Game_Data/Game_Data.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Ed_Snack_Shop_UI)

namespace {
constexpr Color THEME = Color::from_rgba8(120, 180, 100, 235);
}

void Ed_Snack_Shop_UI::bind(ClassInfo& c) {
    using E = Ed_Snack_Shop_UI;
    c.method("open_snack_showcase", &E::open_snack_showcase, CALL_SCRIPT);
    c.method("open_prop_showcase", &E::open_prop_showcase, CALL_SCRIPT);
    c.method("open_assist_showcase", &E::open_assist_showcase, CALL_SCRIPT);
}

Node* Ed_Snack_Shop_UI::build() { return build_into(new Ed_Snack_Shop_UI(), "Ed_Snack_Shop_UI", THEME, true); }

Ed_Snack_Shop_UI::Ed_Snack_Shop_UI() = default;

// The rows stand in the order of the indices 0, 1 and 2 that the open_* methods pass to
// open_showcase. The static is built on the first call, so the returned reference stays valid.
const Shop_UI_Basic::Layout& Ed_Snack_Shop_UI::layout() const {
    static const Layout shop{{{"Drug", "K_Shop_Drug", &GameData::All_Medicine_List},
                              {"Prop_Ed", "K_Shop_Prop", &GameData::All_Ed_Prop_List},
                              {"Assist", "K_Shop_Assist", nullptr}},
                             "Herb",
                             &GameData::ToadEd_Available_Assist};
    return shop;
}

}  // namespace ff::game
