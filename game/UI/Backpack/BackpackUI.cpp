#include "game/UI/Backpack/BackpackUI.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/TextureRect.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/UI/Backpack/Backpack_Field.h"
#include "game/UI/Prop_Description_UI.h"
#include "game/UI/Selected_Prop.h"

#include <algorithm>
#include <cmath>

namespace ff::game {

FF_IMPLEMENT_CLASS(BackpackUI)

void BackpackUI::bind(ClassInfo& c) {
    c.property("Helmet_Prop_List", &BackpackUI::Helmet_Prop_List);
    c.method("throw_all_prop", &BackpackUI::throw_all_prop, CALL_SCRIPT);
    c.method("throw_away", &BackpackUI::throw_away, CALL_SCRIPT);
    c.method("restore_saved_prop", &BackpackUI::restore_saved_prop, CALL_SCRIPT);
    c.method("Pickup_Prop", &BackpackUI::Pickup_Prop, CALL_SCRIPT);
    c.method("Reduce_Prop", &BackpackUI::Reduce_Prop, CALL_SCRIPT);
    c.method("remove_prop", &BackpackUI::remove_prop, CALL_SCRIPT);
    c.method("remove_scrapped_prop", &BackpackUI::remove_scrapped_prop, CALL_SCRIPT);
    c.property("Back_Prop_List", &BackpackUI::Back_Prop_List);
    c.property("Selected_Field", &BackpackUI::Selected_Field);
    c.property("Hold_Prop", &BackpackUI::Hold_Prop);
    c.property("is_Drag", &BackpackUI::is_Drag);
    c.property("is_Outside", &BackpackUI::is_Outside);
    c.method("field_hover", &BackpackUI::field_hover, CALL_SCRIPT);
    c.method("drag_prop", &BackpackUI::drag_prop, CALL_SCRIPT);
    c.method("cancel_drag", &BackpackUI::cancel_drag, CALL_SCRIPT);
    c.method("set_prop_pos", &BackpackUI::set_prop_pos, CALL_SCRIPT);
    c.method("equip_weapon", &BackpackUI::equip_weapon, CALL_SCRIPT);
    c.method("show_prop_description", &BackpackUI::show_prop_description, CALL_SCRIPT);
    c.method("hide_prop_description", &BackpackUI::hide_prop_description, CALL_SCRIPT);
}

namespace {
String field_name(int n) { return n == 1 ? String("Field") : String(cat("Field", n)); }
// Resources stack to this many in one field.
constexpr int RESOURCE_STACK = 3;
// The fields in rows of three at the page's top left.
constexpr Vector2 FIELDS_AT{40, 60};
constexpr double FIELD_GAP = 8;
constexpr Vector2 THROW_CUE_SIZE{24, 24};

Vector2 field_at(int n) {
    const int i = n - 1;
    return FIELDS_AT + Vector2((i % 3) * (Backpack_Field::SIZE.x + FIELD_GAP), (i / 3) * (Backpack_Field::SIZE.y + FIELD_GAP));
}
}  // namespace

BackpackUI* BackpackUI::build() {
    auto* page = new BackpackUI();
    page->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
    for (int n = 1; n <= FIELD_COUNT; ++n) page->add_child(Backpack_Field::build(field_name(n), field_at(n)));
    page->add_child(Prop_Description_UI::build());
    Node* image = Selected_Prop::build();
    auto* cue = image->add_new<TextureRect>("Throw_Tip");
    cue->set_rect(Rect2(Selected_Prop::SIZE - THROW_CUE_SIZE / 2, THROW_CUE_SIZE));
    cue->set_texture(load_texture("Picture/UI/Backpack/Throw_Tip.png"));
    cue->set_mouse_filter(MOUSE_FILTER_IGNORE);
    cue->hide();
    dynamic_cast<CanvasItem*>(image)->hide();
    page->add_child(image);
    // Per-frame handling runs only during a drag.
    page->set_process(false);
    return page;
}

BackpackUI::BackpackUI() { set_name("BackpackUI"); }

std::vector<Backpack_Field*> BackpackUI::fields() const {
    std::vector<Backpack_Field*> out;
    for (int n = 1; n <= FIELD_COUNT; ++n)
        if (auto* f = dynamic_cast<Backpack_Field*>(get_node_or_null(field_name(n)))) out.push_back(f);
    return out;
}

Backpack_Field* BackpackUI::field(int n) const {
    const std::vector<Backpack_Field*> all = fields();
    return n >= 1 && n <= int(all.size()) ? all[size_t(n - 1)] : nullptr;
}

Character_basics* BackpackUI::player() const {
    for (Node* n = get_parent(); n; n = n->get_parent())
        if (auto* c = dynamic_cast<Character_basics*>(n)) return c;
    return nullptr;
}

void BackpackUI::throw_all_prop() {
    const Character_basics* owner = player();
    const Vector2 at = owner ? owner->get_global_position() - Vector2(0, THROW_LIFT) : Vector2();
    for (Backpack_Field* field : fields())
        if (field->Status) throw_field(field, at);
    Helmet_Prop_List.clear();
    Back_Prop_List.clear();
}

void BackpackUI::throw_away(int n, Vector2 dir) {
    Backpack_Field* field = this->field(n);
    if (!field || !field->Status || !std::isfinite(dir.x) || !std::isfinite(dir.y)) {
        log_warning(cat("背包格 ", n, " 没有可丢出的道具"));
        return;
    }
    const Character_basics* owner = player();
    const Vector2 at = owner ? owner->get_global_position() - Vector2(0, THROW_LIFT) : Vector2();
    throw_field(field, at, dir * THROW_AWAY_IMPULSE);
}

bool BackpackUI::restore_saved_prop(const String& index, int HP) {
    const GameData* data = GameData::get();
    const Variant* found = data ? data->All_Props.find(index) : nullptr;
    const Dictionary* row = found ? found->get_if<Dictionary>() : nullptr;
    if (!row) {
        log_warning(cat("存档背包道具未知，已跳过：", index));
        return false;
    }
    const int cap = stack_rule(*row);
    for (Backpack_Field* field : fields()) {
        if (field->Status) continue;
        fill_field(field, index, row->get("Name").as_string(), std::clamp(HP, 0, std::max(cap, 0)));
        return true;
    }
    log_warning(cat("背包已满，存档道具未放入：", index));
    return false;
}

int BackpackUI::stack_rule(const Dictionary& row) {
    if (row.get("Prop_Type") == Variant("Resources")) return RESOURCE_STACK;
    return int(row.get("Prop_HP", 0).as_int());
}

bool BackpackUI::Pickup_Prop(const String& prop_index, int prop_HP) {
    Character_basics* owner = player();
    if (owner && owner->is_Client_Character) return false;
    const GameData* data = GameData::get();
    const Dictionary row = data ? data->get_prop_row(prop_index) : Dictionary();
    if (row.empty()) {
        log_warning(cat("拾取的道具未知，未放入背包：", prop_index));
        return false;
    }
    if (row.get("Prop_Type") == Variant("Resources")) {
        if (Backpack_Field* field = resource_field_for(prop_index)) {
            field->set_prop(prop_index, field->Prop_Name, std::min(field->Prop_HP + std::max(prop_HP, 1), RESOURCE_STACK));
            return true;
        }
    }
    for (Backpack_Field* field : fields()) {
        if (field->Status) continue;
        fill_field(field, prop_index, row.get("Name").as_string(), std::max(prop_HP, 0));
        return true;
    }
    if (auto* p = dynamic_cast<Character_Player_Basic*>(owner))
        p->signal_UI_display_notification.emit("K_Backpack_is_Full", "", "Red");
    return false;
}

void BackpackUI::Reduce_Prop(int n) {
    Backpack_Field* field = this->field(n);
    if (!field || !field->Status) {
        log_warning(cat("背包格 ", n, " 没有可消耗的道具"));
        return;
    }
    field->Prop_HP = std::max(field->Prop_HP - 1, 0);
    field->signal_update_prop_HP.emit();
    if (field->Prop_HP > 0) return;
    const GameData* data = GameData::get();
    const Dictionary row = data ? data->get_prop_row(field->Prop_Data_Index) : Dictionary();
    if (row.get("Remove_Mode", 0).as_int() == 1) field->clear_field();
}

void BackpackUI::remove_prop(int n) {
    if (Backpack_Field* field = this->field(n))
        field->clear_field();
    else
        log_warning(cat("背包没有第 ", n, " 格，无法移除道具"));
}

void BackpackUI::remove_scrapped_prop() {
    const GameData* data = GameData::get();
    if (!data) return;
    for (Backpack_Field* field : fields())
        if (field->Status && data->get_prop_row(field->Prop_Data_Index).get("Remove_Mode", 1).as_int() == 0)
            field->clear_field();
}

Backpack_Field* BackpackUI::resource_field_for(const String& index) const {
    for (Backpack_Field* field : fields())
        if (field->Status && field->Prop_Data_Index == index && field->Prop_HP < RESOURCE_STACK) return field;
    return nullptr;
}

// A client's copy only empties: the host's pick-up reaches it.
void BackpackUI::throw_field(Backpack_Field* field, Vector2 at, Vector2 impulse) {
    const Character_basics* owner = player();
    auto* weapons = owner ? object_cast<WeaponSystem>(owner->Gun) : nullptr;
    const GameData* data = GameData::get();
    const String index = field->Prop_Data_Index;
    if (weapons && data && !owner->is_Client_Character) {
        const String scene = data->get_prop_row(index).get("Pick_Path", "").as_string();
        if (Node* pick = weapons->spawn_pick_up(scene, at, impulse, true)) {
            pick->set("Prop_HP", Variant(int64_t(field->Prop_HP)));
            weapons->name_for_network(pick, "instance_node", Array{index, at});
        } else {
            log_warning(cat("背包道具 ", index, " 没有可用的拾取场景 ", scene, "，已丢弃"));
        }
    }
    field->clear_field();
}

}  // namespace ff::game
