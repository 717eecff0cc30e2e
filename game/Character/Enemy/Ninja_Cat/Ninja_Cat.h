// Ninja_Cat: the sword-fighting cat. It walks while it searches and runs once
// it has found its target; the discovery nodes switch the gait, its
// animations and its online control node follow "change_run_state".
#pragma once

#include "game/Character/Character_Enemy.h"

namespace ff::game {

class Ninja_Cat : public Character_Enemy {
    FF_CLASS(Ninja_Cat, Character_Enemy)
public:
    static void bind(ClassInfo& c);

    Ninja_Cat();

    // Spelt as the game spells it.
    bool is_Runing = false;
    void change_run_state(bool flag);
    Signal<bool> signal_change_run_state;
};

}  // namespace ff::game
