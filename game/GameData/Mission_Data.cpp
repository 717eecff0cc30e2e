#include "game/GameData/Mission_Data.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Mission_Data)

void Mission_Data::bind(ClassInfo& c) {
    c.property("All_Intelligence_Data", &Mission_Data::All_Intelligence_Data);
    c.property("All_Sundries", &Mission_Data::All_Sundries);
}

Node* Mission_Data::build() { return new Mission_Data(); }

// Only the sundries' indexes are known so far; the rest of each record comes
// with the intelligence catalogue.
Mission_Data::Mission_Data()
    : Node("Mission_Data"),
      All_Sundries{Dictionary{{"Index", "S0"}}, Dictionary{{"Index", "S1"}}, Dictionary{{"Index", "S2"}}} {}

}  // namespace ff::game
