#include "game/UI/Backpack/Backpack_Field.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Backpack_Field)

void Backpack_Field::bind(ClassInfo& c) {
    c.property("Status", &Backpack_Field::Status);
    c.property("Prop_Name", &Backpack_Field::Prop_Name);
    c.property("Prop_Data_Index", &Backpack_Field::Prop_Data_Index);
    c.property("Prop_HP", &Backpack_Field::Prop_HP);
    c.property("is_Using", &Backpack_Field::is_Using);
    c.property("Equipment_node", &Backpack_Field::Equipment_node);
    c.method("set_prop", &Backpack_Field::set_prop, CALL_SCRIPT);
    c.method("clear_field", &Backpack_Field::clear_field, CALL_SCRIPT);
}

Backpack_Field::Backpack_Field() = default;

void Backpack_Field::set_prop(const String& index, const String& name, int hp) {
    Status = true;
    Prop_Data_Index = index;
    Prop_Name = name;
    Prop_HP = hp;
}

void Backpack_Field::clear_field() {
    if (Node* item = object_cast<Node>(Equipment_node)) item->queue_free();
    Equipment_node = ObjectId{};
    Status = false;
    Prop_Name = "";
    Prop_Data_Index = "";
    Prop_HP = 0;
}

}  // namespace ff::game
