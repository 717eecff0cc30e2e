// Configure_Chicks_Props_List: the loadout editor's prop chooser. Opened for
// one slot, it offers goods cards (squad-editor mode) of what the open
// shops have unlocked and a chick can use, with a no-prop card first except
// for the delivery slot. A card's press fills or empties the editor's slot;
// the list stays open until it is opened for another slot or hidden.
#pragma once

#include "engine/ui/Control.h"
#include "game/UI/Fade_Animation.h"

#include <vector>

namespace ff::game {

class Shop_Goods_Button;

class Configure_Chicks_Props_List : public Control {
    FF_CLASS(Configure_Chicks_Props_List, Control)
public:
    static void bind(ClassInfo& c);
    static Configure_Chicks_Props_List* make();

    static constexpr Color CARD_TINT = Color::from_rgba8(236, 174, 43, 255);
    static constexpr double SHOW_SECONDS = 0.2;
    static constexpr const char* CARDS = "Scroll/Cards";

    Configure_Chicks_Props_List();

    // "Delivery", "Weapon", "BackPack_01", "BackPack_02" or "BackPack_03".
    String Current_Prop_Type;
    std::vector<Shop_Goods_Button*> Current_PropButton_List;
    ObjectId Configure_Chicks_UI;

    void show_list();
    void hide_list();
    void open_prop_list(const String& prop_type);
    // A card for each row of `unlock_array` a chick can use, in its order.
    void create_button(const Array& unlock_array);
    void set_equipment(const Dictionary& row);
    void cancel_equipment();

protected:
    void _ready() override;

private:
    Shop_Goods_Button* add_card();
    void clear_cards();

    Backwards_Closer closer_;
};

}  // namespace ff::game
