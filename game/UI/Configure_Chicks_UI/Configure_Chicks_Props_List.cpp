/*
 * Fills a scrolling column with goods cards for one slot of the loadout editor and passes the
 * chosen card's row back to it. open_prop_list() drops the old cards, remembers the slot type, and
 * adds cards from the unlock arrays that fit the type. The cards are given this list's id;
 * set_equipment() and cancel_equipment() then forward to the editor with the remembered type. The
 * editor must therefore set Configure_Chicks_UI before a choice can have an effect.
 */
#include "game/UI/Configure_Chicks_UI/Configure_Chicks_Props_List.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/ScrollContainer.h"
#include "game/Game_Data/Game_Data.h"
#include "game/UI/Configure_Chicks_UI/Configure_Chicks_UI.h"
#include "game/UI/Shop_UI/Shop_Goods_Button.h"
#include "game/UI/Shop_UI/Shop_UI_Basic.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Configure_Chicks_Props_List)

namespace {
using L = Configure_Chicks_Props_List;
constexpr Color BACK = Color::from_rgba8(24, 22, 18, 235);
// The scroll area is inset by 20 on each side, so the extra 40 leaves exactly one card's width
// inside; its height is 520 - 40 = 480.
constexpr Vector2 SIZE{Shop_Goods_Button::SIZE.x + 40, 520};
}  // namespace

void Configure_Chicks_Props_List::bind(ClassInfo& c) {
    c.property("Current_Prop_Type", &L::Current_Prop_Type);
    c.property("Configure_Chicks_UI", &L::Configure_Chicks_UI);
    c.method("show_list", &L::show_list, CALL_SCRIPT);
    c.method("hide_list", &L::hide_list, CALL_SCRIPT);
    c.method("open_prop_list", &L::open_prop_list, CALL_SCRIPT);
    c.method("set_equipment", &L::set_equipment, CALL_SCRIPT);
    c.method("cancel_equipment", &L::cancel_equipment, CALL_SCRIPT);
}

Configure_Chicks_Props_List* Configure_Chicks_Props_List::make() {
    auto* list = new Configure_Chicks_Props_List();
    list->set_size(SIZE);
    auto* back = list->add_new<ColorRect>("Back", "Back", BACK);
    back->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    auto* scroll = list->add_new<ScrollContainer>("Scroll");
    scroll->set_rect(Rect2({20, 20}, SIZE - Vector2(40, 40)));
    auto* cards = scroll->add_new<VBoxContainer>("Cards");
    cards->add_constant_override("separation", 8);
    list->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("show", fade_animation(".", SHOW_SECONDS, 0, 1));
    list->hide();
    return list;
}

Configure_Chicks_Props_List::Configure_Chicks_Props_List() : Control("Configure_Chicks_Props_List") {}

void Configure_Chicks_Props_List::_ready() {
    Control::_ready();
    // Needs the "show" animation that make() adds, so the closer is attached once the node is
    // ready; show_list() and hide_list() both go through it.
    closer_.attach(*this, get_node_as<AnimationPlayer>("AnimationPlayer"), "show");
}

void Configure_Chicks_Props_List::show_list() { closer_.open(); }

void Configure_Chicks_Props_List::hide_list() { closer_.close(); }

// The cards are freed at a deferred point, but the list forgets them at once, so new cards can be
// collected straight away.
void Configure_Chicks_Props_List::clear_cards() {
    for (Shop_Goods_Button* card : Current_PropButton_List)
        if (card) card->queue_free();
    Current_PropButton_List.clear();
}

Shop_Goods_Button* Configure_Chicks_Props_List::add_card() {
    Node* cards = get_node_or_null(CARDS);
    auto* card = SceneRegistry::get().instance_as<Shop_Goods_Button>(Shop_UI_Basic::GOODS_BUTTON_SCENE);
    if (!card || !cards) {
        // A card that has no container to go into is not owned by the tree and must be freed here.
        if (card) card->free();
        return nullptr;
    }
    // Set before add_child, so the card already knows its mode and its list when it enters the
    // tree.
    card->in_Configure_Chicks_Mode = true;
    card->Configure_Chicks_Props_List_UI = get_instance_id();
    cards->add_child(card);
    return card;
}

void Configure_Chicks_Props_List::open_prop_list(const String& prop_type) {
    // Without game data the list ends up empty and is not opened, since the cards are cleared
    // before that check.
    clear_cards();
    Current_Prop_Type = prop_type;
    const GameData* data = GameData::get();
    if (!data) return;
    // Delivery gets no such card because the editor falls back to "D0" for that slot.
    if (prop_type != "Delivery")
        if (Shop_Goods_Button* none = add_card()) {
            none->set_noprop_button(CARD_TINT);
            Current_PropButton_List.push_back(none);
        }
    if (prop_type == "Weapon") {
        create_button(data->Weapon_Shop_Unlock_Weapon_Array);
    } else if (prop_type == "Delivery") {
        create_button(data->Delivery_Equipment_Unlock_Array);
    } else {
        // The backpack slots come here and share one offer, grouped by shop. With
        // PigSally_Unlocked alone set, the cards run: no prop, armor, ammo.
        if (data->PigSally_Unlocked) {
            create_button(data->Weapon_Shop_Unlock_Armor_Array);
            create_button(data->Weapon_Shop_Unlock_Ammo_Array);
        }
        if (data->Victor_Unlocked) {
            create_button(data->VictorProp_Shop_Unlock_Equipment_Array);
            create_button(data->VictorProp_Shop_Unlock_Warhead_Array);
        }
        if (data->Ed_Unlocked) {
            create_button(data->Ed_Pharmacy_Unlock_Drug_Array);
            create_button(data->Ed_Pharmacy_Unlock_Prop_Array);
        }
    }
    show_list();
}

void Configure_Chicks_Props_List::create_button(const Array& unlock_array) {
    const GameData* data = GameData::get();
    for (const Variant& index : unlock_array) {
        const Dictionary row = data && index.type() == Variant::STRING ? data->get_prop_row(index.as_string()) : Dictionary();
        // An index that is not a string or has no catalogue row gives an empty row and is skipped;
        // a row without Can_Chick_Use counts as unusable.
        if (row.empty() || !row.get("Can_Chick_Use", false).as_bool()) continue;
        Shop_Goods_Button* card = add_card();
        // Stops instead of skipping: a missing card scene or container would fail for the next row
        // too.
        if (!card) return;
        if (card->set_good(row, Current_Prop_Type, CARD_TINT))
            Current_PropButton_List.push_back(card);
        else
            card->queue_free();
    }
}

// Goes to the slot the list was last opened for, and does nothing when the id leads to no editor.
void Configure_Chicks_Props_List::set_equipment(const Dictionary& row) {
    if (auto* editor = object_cast<game::Configure_Chicks_UI>(Configure_Chicks_UI))
        editor->change_chick_equipment(Current_Prop_Type, row);
}

void Configure_Chicks_Props_List::cancel_equipment() {
    if (auto* editor = object_cast<game::Configure_Chicks_UI>(Configure_Chicks_UI))
        editor->cancel_equipment(Current_Prop_Type);
}

}  // namespace ff::game
