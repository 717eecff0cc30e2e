/*
 * Mirrors a strength value and its maximum in a progress bar. update_strength derives visibility
 * and tint from the two; set_max_strength changes only the maximum, so both follow at the next
 * update_strength.
 */
#include "game/UI/Player_UI/Strength_UI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Strength_UI)

void Strength_UI::bind(ClassInfo& c) {
    c.property("Max_Strength_Value", &Strength_UI::Max_Strength_Value);
    c.property("Current_Strength_Value", &Strength_UI::Current_Strength_Value);
    c.method("set_max_strength", &Strength_UI::set_max_strength, CALL_SCRIPT);
    c.method("update_strength", &Strength_UI::update_strength, CALL_SCRIPT);
}

Node* Strength_UI::build() {
    auto* bar = new Strength_UI();
    bar->set_percent_visible(false);
    bar->set_mouse_filter(MOUSE_FILTER_IGNORE);
    bar->set_max(bar->Max_Strength_Value);
    bar->set_value(bar->Current_Strength_Value);
    bar->hide();
    return bar;
}

Strength_UI::Strength_UI() { set_name("Strength_UI"); }

void Strength_UI::set_max_strength(int value) {
    Max_Strength_Value = value;
    set_max(value);
}

// A fifth of the maximum, compared in whole numbers so 90 of 450 is low everywhere.
void Strength_UI::update_strength(int value) {
    Current_Strength_Value = value;
    set_value(value);
    set_visible(value < Max_Strength_Value);
    // With a maximum of 1000, 200 gives 1000 and is tinted, while 201 gives 1005 and is not.
    // Widening to int64_t keeps the product from overflowing an int.
    set_modulate(int64_t(value) * 5 <= Max_Strength_Value ? LOW_TINT : Color(1, 1, 1, 1));
}

}  // namespace ff::game
