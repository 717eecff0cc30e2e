#include "game/Prop/Equipment/Equipment_Basic.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Equipment_Basic)

void Equipment_Basic::bind(ClassInfo& c) {
    c.property("Equipment_Type", &Equipment_Basic::Equipment_Type);
    c.property("Prop_Name", &Equipment_Basic::Prop_Name);
    c.property("Prop_Data_Index", &Equipment_Basic::Prop_Data_Index);
    c.property("Prop_HP", &Equipment_Basic::Prop_HP);
    c.method("hurt", &Equipment_Basic::hurt, CALL_SCRIPT);
}

Equipment_Basic::Equipment_Basic() = default;

void Equipment_Basic::hurt(int power) { Prop_HP = std::max(0, Prop_HP - power); }

}  // namespace ff::game
