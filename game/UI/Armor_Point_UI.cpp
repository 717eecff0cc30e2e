/*
 * Shows one armour pip by switching a small TextureRect between two pictures; build makes it in
 * the emptied state, and Armor_UI fills it.
 */
#include "game/UI/Armor_Point_UI.h"

#include "engine/render/Texture.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Armor_Point_UI)

namespace {
constexpr const char* FULL_PICTURE = "Picture/UI/Armor_UI_2.png";
constexpr const char* EMPTY_PICTURE = "Picture/UI/Armor_UI_3.png";
constexpr Vector2 POINT_SIZE{10, 10};
}  // namespace

void Armor_Point_UI::bind(ClassInfo& c) {
    c.method("set_full", &Armor_Point_UI::set_full, CALL_SCRIPT);
    c.method("set_empty", &Armor_Point_UI::set_empty, CALL_SCRIPT);
}

Node* Armor_Point_UI::build() {
    auto* point = new Armor_Point_UI();
    point->set_custom_minimum_size(POINT_SIZE);
    point->set_mouse_filter(MOUSE_FILTER_IGNORE);
    // Gives the new point a picture at once, so it shows as empty until set_full is called.
    point->set_empty();
    return point;
}

Armor_Point_UI::Armor_Point_UI() { set_name("Armor_Point_UI"); }

void Armor_Point_UI::set_full() { set_texture(load_texture(FULL_PICTURE)); }

void Armor_Point_UI::set_empty() { set_texture(load_texture(EMPTY_PICTURE)); }

}  // namespace ff::game
