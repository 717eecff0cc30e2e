// Armor_UI: one worn armour piece on the player's display, a row of pips in
// the bottom bar's "Armor_bar". A hit empties pips from the end; they never
// fill again, a new piece brings a new row. The piece frees it when removed.
#pragma once

#include "engine/ui/BoxContainer.h"

#include <vector>

namespace ff::game {

class Armor_Point_UI;

class Armor_UI : public HBoxContainer {
    FF_CLASS(Armor_UI, HBoxContainer)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Armor_UI": an empty row, filled by set_armor.
    static Node* build();

    Armor_UI();

    int Max_Armor = 0;
    int Current_Armor = 0;
    // Every pip, and the filled ones, in order.
    std::vector<Armor_Point_UI*> Armor_Array;
    std::vector<Armor_Point_UI*> Current_Armor_Array;

    // `max_armor` pips, the first `current_armor` of them filled.
    void set_armor(int max_armor, int current_armor);
    // Only ever lowers the count.
    void update_armor(int current_armor);
};

}  // namespace ff::game
