// Legion_Flag_Inspire: when the boss GreyWolf_Jack plants its legion flag.
// Free of its cooldown it inspires and holds the tree while the flag stands;
// cooling down it fails. It never takes the slot itself.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class Legion_Flag_Inspire : public AI_Node_Basic {
    FF_CLASS(Legion_Flag_Inspire, AI_Node_Basic)
public:
    static void bind(ClassInfo& c);

    static constexpr double DEFAULT_COOLDOWN_SECONDS = 20;

    bool in_Cooldown = false;

    States process() override;
    void quit() override;

protected:
    void _ready() override;

private:
    void on_cooldown_end();
    Timer* cooldown_ = nullptr;
};

}  // namespace ff::game
