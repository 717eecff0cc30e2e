// Shoot: fires the character's gun while it has one and the target is within
// the gun's range (Current_Distance, which a keep-distance node writes).
// Always Running, so a sequence holds on it while the fight lasts.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class Shoot : public AI_Node_Basic {
    FF_CLASS(Shoot, AI_Node_Basic)
public:
    static void bind(ClassInfo&) {}
    States process() override;
};

}  // namespace ff::game
