// Snack_Shop: Ed's shop of the base, for drugs and small props once it is
// open.
#pragma once

#include "game/Building/NPC_Building_Basic.h"

namespace ff::game {

class Snack_Shop : public NPC_Building_Basic {
    FF_CLASS(Snack_Shop, NPC_Building_Basic)
public:
    static void bind(ClassInfo& c);
    // The scene "Building/Snack_Shop", its shopkeeper "NPC_Ed" inside.
    static Node* build();

    Snack_Shop();
};

}  // namespace ff::game
