#include "game/UI/Shop_UI/Single_Resource_Amount_UI.h"

#include "engine/core/ClassInfo.h"
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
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
    auto* icon = chip->add_new<TextureRect>("Icon");
    icon->set_size({SIZE.y, SIZE.y});
    icon->set_expand(true);
    icon->set_mouse_filter(MOUSE_FILTER_IGNORE);
    auto* label = chip->add_new<Label>("Amount");
    label->set_position({SIZE.y + 4, 0});
    label->set_size({SIZE.x - SIZE.y - 4, SIZE.y});
    label->set_valign(Label::VALIGN_CENTER);
    label->add_font_size_override("font_size", 16);
    label->set_mouse_filter(MOUSE_FILTER_IGNORE);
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
