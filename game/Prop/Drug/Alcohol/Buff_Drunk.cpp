#include "game/Prop/Drug/Alcohol/Buff_Drunk.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Buff_Drunk)

void Buff_Drunk::bind(ClassInfo& c) {
    c.property("Alcohol_List", &Buff_Drunk::Alcohol_List);
    c.method("add_new_alcohol_buff", &Buff_Drunk::add_new_alcohol_buff, CALL_SCRIPT);
}

Node* Buff_Drunk::build() {
    auto* buff = new Buff_Drunk();
    buff->set_name("Buff_Drunk");
    return buff;
}

Buff_Drunk::Buff_Drunk() { Buff_Name = "Drunk"; }

void Buff_Drunk::add_new_alcohol_buff(const String& name) { Alcohol_List.push_back(name); }

}  // namespace ff::game
