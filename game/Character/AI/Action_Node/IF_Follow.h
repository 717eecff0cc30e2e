// IF_Follow: succeeds while the squad chick is in its leader's squad.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class IF_Follow : public AI_Node_Basic {
    FF_CLASS(IF_Follow, AI_Node_Basic)
public:
    static void bind(ClassInfo&) {}
    States process() override;
};

}  // namespace ff::game
