/*
 * Draws a resource's icon with its amount to the right, as one small fixed-size control. make
 * creates the two children and lets set_resource fill them, so a chip can later take another
 * resource or amount without being rebuilt.
 */
#include "game/UI/Shop_UI/Single_Resource_Amount_UI.h"

#include "engine/core/ClassInfo.h"
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "game/UI/Shop_UI/Shop_Card_Parts.h"
#include "game/UI/Shop_UI/Shop_Goods_Button.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Single_Resource_Amount_UI)

void Single_Resource_Amount_UI::bind(ClassInfo& c) {
    c.property("Type", &Single_Resource_Amount_UI::Type);
    c.property("Amount", &Single_Resource_Amount_UI::Amount);
    c.method("set_resource", &Single_Resource_Amount_UI::set_resource, CALL_SCRIPT);
}

Single_Resource_Amount_UI* Single_Resource_Amount_UI::make(const String& type, int amount) {
    auto* chip = new Single_Resource_Amount_UI();
    chip->set_custom_minimum_size(SIZE);
    chip->set_size(SIZE);
    // The icon is a square as tall as the chip and the text takes the rest after a gap of 4: with
    // SIZE 92 by 28, the icon spans 0 to 28 and the text 32 to 92.
    Shop_Card_Parts::add_picture(*chip, "Icon", {{0, 0}, {SIZE.y, SIZE.y}}, nullptr);
    Shop_Card_Parts::add_text(*chip, "Amount", {{SIZE.y + 4, 0}, {SIZE.x - SIZE.y - 4, SIZE.y}}, 16);
    // Comes after the children are added, since set_resource finds them by name and skips one that
    // is absent.
    chip->set_resource(type, amount);
    return chip;
}

Single_Resource_Amount_UI::Single_Resource_Amount_UI() : Control("Single_Resource_Amount_UI") {}

void Single_Resource_Amount_UI::set_resource(const String& type, int amount) {
    Type = type;
    Amount = amount;
    if (auto* icon = get_node_as<TextureRect>("Icon")) icon->set_texture(load_texture(Shop_Goods_Button::resource_icon(type)));
    if (auto* label = get_node_as<Label>("Amount")) label->set_text(cat(amount));
}

}  // namespace ff::game
