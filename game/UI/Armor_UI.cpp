/*
 * Keeps a row of armour pips in step with a count. set_armor creates the pips and fills the first
 * ones, noting them in Current_Armor_Array; update_armor then takes pips off the end of that list.
 * set_armor adds to both lists without clearing them, so a row takes one call of it.
 */
#include "game/UI/Armor_UI.h"

#include "engine/scene/SceneRegistry.h"
#include "game/UI/Armor_Point_UI.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Armor_UI)

namespace {
constexpr double POINT_GAP = 3;
}  // namespace

void Armor_UI::bind(ClassInfo& c) {
    c.property("Max_Armor", &Armor_UI::Max_Armor);
    c.property("Current_Armor", &Armor_UI::Current_Armor);
    c.method("set_armor", &Armor_UI::set_armor, CALL_SCRIPT);
    c.method("update_armor", &Armor_UI::update_armor, CALL_SCRIPT);
}

Node* Armor_UI::build() {
    auto* row = new Armor_UI();
    row->set_mouse_filter(MOUSE_FILTER_IGNORE);
    row->add_constant_override("separation", POINT_GAP);
    return row;
}

Armor_UI::Armor_UI() { set_name("Armor_UI"); }

void Armor_UI::set_armor(int max_armor, int current_armor) {
    Max_Armor = std::max(0, max_armor);
    // Max_Armor is settled first, as clamp needs an upper bound not below 0: set_armor(3, 5) fills
    // 3 pips.
    Current_Armor = std::clamp(current_armor, 0, Max_Armor);
    for (int i = 0; i < Max_Armor; ++i) {
        auto* point = SceneRegistry::get().instance_as<Armor_Point_UI>("UI/Armor_Point_UI");
        if (!point) return;
        add_child(point);
        point->set_empty();
        Armor_Array.push_back(point);
    }
    for (int i = 0; i < Current_Armor && i < int(Armor_Array.size()); ++i) {
        Armor_Array[size_t(i)]->set_full();
        Current_Armor_Array.push_back(Armor_Array[size_t(i)]);
    }
}

// Pips lost stay lost: a higher count does not refill them.
void Armor_UI::update_armor(int current_armor) {
    // Going from 3 to 1 empties the third pip, then the second.
    while (current_armor < Current_Armor && !Current_Armor_Array.empty()) {
        Current_Armor_Array.back()->set_empty();
        Current_Armor_Array.pop_back();
        --Current_Armor;
    }
}

}  // namespace ff::game
