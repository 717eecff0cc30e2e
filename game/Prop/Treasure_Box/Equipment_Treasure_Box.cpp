/*
 * Makes a box that refills its pool from a fixed list and draws one item, with the pictures of
 * grade 1.
 */
#include "game/Prop/Treasure_Box/Equipment_Treasure_Box.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Equipment_Treasure_Box)

namespace {
constexpr const char* EQUIPMENT[] = {"W8", "W21", "W9", "W16", "W22", "W13", "W11", "S2", "S7",
                                     "L4", "L5",  "L6", "L9",  "L10", "L11", "L12", "L13"};
}  // namespace

Node* Equipment_Treasure_Box::build() {
    auto* box = new Equipment_Treasure_Box();
    build_into(box, "Equipment_Treasure_Box");
    // Dressed once here: set_grade never changes its pictures.
    box->dress(1);
    return box;
}

// Leaves out the base's dress and ignores the grade, so set_trap's grade 3 changes no picture
// here.
void Equipment_Treasure_Box::set_grade(int) { fill_and_draw(); }

void Equipment_Treasure_Box::set_treasure() {
    Treasure_Array = Array();
    for (const char* index : EQUIPMENT) Treasure_Array.push_back(String(index));
    Treasure_Num = 1;
}

}  // namespace ff::game
