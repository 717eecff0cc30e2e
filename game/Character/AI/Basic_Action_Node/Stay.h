// Stay: holds the character where it stands, for a tree that wants it still
// while the nodes after it act.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class Stay : public AI_Node_Basic {
    FF_CLASS(Stay, AI_Node_Basic)
public:
    static void bind(ClassInfo&) {}
    States process() override;
};

}  // namespace ff::game
