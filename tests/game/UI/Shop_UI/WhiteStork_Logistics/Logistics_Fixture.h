// The stork beside the real player, whose talk ends in the logistics window,
// and the player's backpack to fill and read.
#pragma once

#include "game/Character/NPC/NPC_WhiteStork.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/Backpack/Backpack_Field.h"
#include "game/UI/Shop_UI/WhiteStork_Logistics/WS_Prop_Field.h"
#include "game/UI/Shop_UI/WhiteStork_Logistics/WhiteStork_Logistics_UI.h"
#include "tests/game/UI/Shop_UI/Shop_Fixture.h"

namespace ff::game::test {

class LogisticsTest : public ShopTest {
protected:
    // Through the stork's lines into its window, its fields filled.
    WhiteStork_Logistics_UI* open_window() {
        open(&NPC_WhiteStork::build);
        window = object_cast<WhiteStork_Logistics_UI>(ui->Current_Shop);
        run_seconds(WhiteStork_Logistics_UI::START_SECONDS + 0.1);
        notices.clear();
        return window;
    }
    BackpackUI* pack() const { return object_cast<BackpackUI>(player_->Backpack); }
    // Backpack slot 0 to 8.
    Backpack_Field* slot(int n) const { return pack()->field(n + 1); }
    void put(int n, const char* index, int hp) { pack()->pickup_prop_in_field_num(index, hp, n + 1); }
    WS_Prop_Field* own(int n) const { return window->Backpack_Field_List[size_t(n)]; }
    WS_Prop_Field* shipping(int n) const { return window->Shipping_Field_List[size_t(n)]; }
    // A pointer press on a window field.
    static void press_field(WS_Prop_Field* field) { click(field, "Button"); }
    bool window_gone() const { return object_cast<Node>(ui->Current_Shop) == nullptr; }

    WhiteStork_Logistics_UI* window = nullptr;
};

}  // namespace ff::game::test
