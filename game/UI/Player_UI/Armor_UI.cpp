/*
 * Builds the row of armour points once and recolours it on later updates. `build` adds one child
 * per point, named by its index, and `paint` finds the children again by those names, so both have
 * to go through `point_name`.
 */
#include "game/UI/Player_UI/Armor_UI.h"

#include "engine/ui/ColorRect.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Armor_UI)

namespace {
constexpr Color FULL_COLOR = Color::from_rgba8(170, 190, 210);
constexpr Color EMPTY_COLOR = Color::from_rgba8(50, 50, 60, 160);
String point_name(int i) { return cat("Point", i); }
}  // namespace

void Armor_UI::bind(ClassInfo& c) {
    c.property("Max_Armor", &Armor_UI::Max_Armor);
    c.property("Current_Armor", &Armor_UI::Current_Armor);
    c.method("update_armor", &Armor_UI::update_armor, CALL_SCRIPT);
}

Armor_UI* Armor_UI::build(int max_armor, int current_armor) {
    auto* row = new Armor_UI();
    row->set_name("Armor_UI");
    row->set_mouse_filter(MOUSE_FILTER_IGNORE);
    // A negative maximum becomes 0 first, because `std::clamp` needs an upper bound that is not
    // below its lower one.
    row->Max_Armor = std::max(0, max_armor);
    row->Current_Armor = std::clamp(current_armor, 0, row->Max_Armor);
    for (int i = 0; i < row->Max_Armor; ++i) {
        auto* point = row->add_new<ColorRect>(point_name(i), point_name(i), FULL_COLOR);
        point->set_rect(Rect2({(POINT_SIZE.x + POINT_GAP) * i, 0}, POINT_SIZE));
        point->set_mouse_filter(MOUSE_FILTER_IGNORE);
    }
    row->paint();
    return row;
}

// Points lost stay lost: a higher count does not refill them.
void Armor_UI::update_armor(int current_armor) {
    // With 5 points and 3 of them full, a call with 4 stays at 3, a call with 1 gives 1, and a
    // call with -2 gives 0.
    Current_Armor = std::clamp(std::min(current_armor, Current_Armor), 0, Max_Armor);
    paint();
}

void Armor_UI::paint() {
    for (int i = 0; i < Max_Armor; ++i)
        if (auto* point = dynamic_cast<ColorRect*>(get_node_or_null(point_name(i))))
            point->set_frame_color(i < Current_Armor ? FULL_COLOR : EMPTY_COLOR);
}

}  // namespace ff::game
