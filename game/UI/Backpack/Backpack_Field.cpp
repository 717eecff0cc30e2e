#include "game/UI/Backpack/Backpack_Field.h"

#include "game/Game_Data/Game_Data.h"
#include "game/Prop/Equipment/Equipment_Basic.h"
#include "game/UI/Backpack/BackpackUI.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Backpack_Field)

void Backpack_Field::bind(ClassInfo& c) {
    c.property("Status", &Backpack_Field::Status);
    c.property("Prop_Name", &Backpack_Field::Prop_Name);
    c.property("Prop_Data_Index", &Backpack_Field::Prop_Data_Index);
    c.property("Prop_HP", &Backpack_Field::Prop_HP);
    c.property("Prop_Max_HP", &Backpack_Field::Prop_Max_HP);
    c.property("is_Using", &Backpack_Field::is_Using);
    c.property("Equipment_node", &Backpack_Field::Equipment_node);
    c.method("set_prop", &Backpack_Field::set_prop, CALL_SCRIPT);
    c.method("clear_field", &Backpack_Field::clear_field, CALL_SCRIPT);
    c.signal("update_prop_HP", &Backpack_Field::signal_update_prop_HP);
}

Backpack_Field::Backpack_Field() = default;

void Backpack_Field::set_prop(const String& index, const String& name, int hp) {
    Status = true;
    Prop_Data_Index = index;
    Prop_Name = name;
    // Saves may carry a negative count; it is an empty charge.
    Prop_HP = std::max(hp, 0);
    const GameData* data = GameData::get();
    const int row_hp = data ? int(data->get_prop_row(index).get("Prop_HP", 0).as_int()) : 0;
    Prop_Max_HP = std::max(row_hp, Prop_HP);
}

void Backpack_Field::clear_field() {
    if (auto* pack = dynamic_cast<BackpackUI*>(get_parent())) pack->remove_equipment(this);
    else if (auto* item = object_cast<Equipment_Basic>(Equipment_node)) item->remove();
    Equipment_node = ObjectId{};
    Status = false;
    Prop_Name = "";
    Prop_Data_Index = "";
    Prop_HP = 0;
    Prop_Max_HP = 0;
    is_Using = false;
}

}  // namespace ff::game
