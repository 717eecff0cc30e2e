#include "game/UI/Quick_Item_Menu/Quick_Item_Menu.h"

#include "engine/ui/ColorRect.h"

#include <cmath>
#include <numbers>

namespace ff::game {

FF_IMPLEMENT_CLASS(Quick_Item_Menu)

namespace {
// The ring sits round the player's body, above its feet.
constexpr Vector2 RING_CENTRE{0, -40};
constexpr double RING_RADIUS = 90;
constexpr Vector2 FIELD_SIZE{28, 28};
constexpr Color FIELD_COLOR = Color::from_rgba8(40, 48, 72, 200);
constexpr Color SELECTED_COLOR = Color::from_rgba8(255, 214, 92, 230);
}  // namespace

void Quick_Item_Menu::bind(ClassInfo& c) {
    c.property("Current_Field", &Quick_Item_Menu::Current_Field);
    c.method("Show_menu", &Quick_Item_Menu::Show_menu, CALL_SCRIPT);
    c.method("Hide_menu", &Quick_Item_Menu::Hide_menu, CALL_SCRIPT);
    c.method("up", &Quick_Item_Menu::up, CALL_SCRIPT);
    c.method("down", &Quick_Item_Menu::down, CALL_SCRIPT);
}

Node* Quick_Item_Menu::build() {
    auto* menu = new Quick_Item_Menu();
    menu->set_mouse_filter(MOUSE_FILTER_IGNORE);
    for (int i = 0; i < FIELD_COUNT; ++i) {
        const double angle = 2 * std::numbers::pi * i / FIELD_COUNT - std::numbers::pi / 2;
        const Vector2 at = RING_CENTRE + Vector2(std::cos(angle), std::sin(angle)) * RING_RADIUS - FIELD_SIZE / 2;
        auto* field = menu->add_new<ColorRect>(cat("Field", i), cat("Field", i), FIELD_COLOR);
        field->set_rect(Rect2(at, FIELD_SIZE));
        field->set_mouse_filter(MOUSE_FILTER_IGNORE);
    }
    return menu;
}

Quick_Item_Menu::Quick_Item_Menu() { set_name("Quick_Item_Menu"); }

void Quick_Item_Menu::_ready() {
    Control::_ready();
    select(Current_Field);
}

void Quick_Item_Menu::Show_menu() { show(); }

void Quick_Item_Menu::Hide_menu() { hide(); }

void Quick_Item_Menu::up() { select(Current_Field - 1); }

void Quick_Item_Menu::down() { select(Current_Field + 1); }

void Quick_Item_Menu::select(int field) {
    Current_Field = ((field % FIELD_COUNT) + FIELD_COUNT) % FIELD_COUNT;
    for (int i = 0; i < FIELD_COUNT; ++i)
        if (auto* rect = dynamic_cast<ColorRect*>(get_node_or_null(cat("Field", i))))
            rect->set_frame_color(i == Current_Field ? SELECTED_COLOR : FIELD_COLOR);
}

}  // namespace ff::game
