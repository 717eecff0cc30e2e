// WhiteStork_Logistics_UI: the stork's parcel window, opened at the end of its
// talk. The player moves props from a copy of the backpack into a shipping
// list and sends them home for a freight per prop: only the sending changes
// the backpack, the coins and the parcel list of GameData, from which the
// base makes one carton per parcel at its next load.
#pragma once

#include "engine/ui/Control.h"

#include <vector>

namespace ff::game {

class Character_Player_Basic;
class Prop_Description_UI;
class WS_Prop_Field;

class WhiteStork_Logistics_UI : public Control {
    FF_CLASS(WhiteStork_Logistics_UI, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Shop_UI/WhiteStork_Logistics/WhiteStork_Logistics_UI".
    static Node* build();

    static constexpr int BACKPACK_FIELDS = 9;
    static constexpr int SHIPPING_FIELDS = 6;
    // Coins per prop on a day of factor 1.
    static constexpr int BASE_FREIGHT = 30;
    // The fields are filled once the window has settled in the display.
    static constexpr double START_SECONDS = 0.1;
    // The stork's thanks stay over its head this long.
    static constexpr double THANKS_SECONDS = 3;
    static constexpr const char* THANKS = "K_WS_After_Service_01_0_WhiteStork";

    WhiteStork_Logistics_UI();

    ObjectId Player;
    ObjectId Shopkeeper;
    int Freight = BASE_FREIGHT;
    int Total_Freight = 0;
    std::vector<WS_Prop_Field*> Backpack_Field_List;
    std::vector<WS_Prop_Field*> Shipping_Field_List;
    ::ff::game::Prop_Description_UI* Prop_Description_UI = nullptr;

    void set_prop_list();
    // A press on a full field: its prop goes over to the other grid.
    void transfer(WS_Prop_Field* field);
    void add_to_shipping_list(WS_Prop_Field* field);
    void remove_from_shipping_list(WS_Prop_Field* field);
    void confirm();
    void quit();
    void show_prop_description(const Dictionary& row);
    void hide_prop_description();

    Character_Player_Basic* player() const;

protected:
    void _ready() override;

private:
    void set_total_freight(int total);
    void notify(const String& key, const String& colour) const;
    // The parcel of `field`, recorded here or sent to the host; its backpack
    // slot emptied. An empty record when the prop cannot travel.
    Dictionary ship(const WS_Prop_Field& field, int sent_before);
    void thank();
};

}  // namespace ff::game
