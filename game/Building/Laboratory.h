// Laboratory: Victor's shop of the base, for warheads and equipment once
// it is open. Its tip shows its own price.
#pragma once

#include "game/Building/NPC_Building_Basic.h"

namespace ff::game {

class Laboratory : public NPC_Building_Basic {
    FF_CLASS(Laboratory, NPC_Building_Basic)
public:
    static void bind(ClassInfo& c);
    // The scene "Building/Laboratory", its shopkeeper "NPC_Victor" inside.
    static Node* build();

    Laboratory();

protected:
    void _ready() override;
};

}  // namespace ff::game
