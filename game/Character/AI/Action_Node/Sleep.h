// Sleep: keeps a sleeping bat hanging while its top ray touches a ceiling,
// and wakes it once the ceiling is gone. It holds the slot without telling
// the holder, so nothing the bat did before is undone by its sleep.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class Sleep : public AI_Node_Basic {
    FF_CLASS(Sleep, AI_Node_Basic)
public:
    static void bind(ClassInfo&) {}
    States process() override;
    void quit() override;
};

}  // namespace ff::game
