// Aim_Default_Position: points the character's aim straight ahead at gun
// height, where a rat that has found nothing keeps its gun.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class Aim_Default_Position : public AI_Node_Basic {
    FF_CLASS(Aim_Default_Position, AI_Node_Basic)
public:
    static void bind(ClassInfo&) {}
    States process() override;
};

}  // namespace ff::game
