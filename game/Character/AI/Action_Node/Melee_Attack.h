// Melee_Attack: the ninja cat's sword. With a hostile body in its reach
// (Attack_Body_List), or else a bullet coming (Bullet_Detected), it swings
// on every such tick, so the sword also meets bullets.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class Melee_Attack : public AI_Node_Basic {
    FF_CLASS(Melee_Attack, AI_Node_Basic)
public:
    static void bind(ClassInfo&) {}

    States process() override;
};

}  // namespace ff::game
