#include "game/GameData/Mission_Data.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Mission_Data)

void Mission_Data::bind(ClassInfo& c) {
    c.property("All_Intelligence_Data", &Mission_Data::All_Intelligence_Data);
    c.property("All_Sundries", &Mission_Data::All_Sundries);
}

Node* Mission_Data::build() { return new Mission_Data(); }

Mission_Data::Mission_Data() : Node("Mission_Data") {}

}  // namespace ff::game
