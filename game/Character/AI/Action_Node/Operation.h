// Operation: holds a character that works a machine (a turret's operator)
// at its post. Another node taking the slot makes it leave the machine.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class Operation : public AI_Node_Basic {
    FF_CLASS(Operation, AI_Node_Basic)
public:
    static void bind(ClassInfo&) {}
    States process() override;
    void quit() override;
};

}  // namespace ff::game
