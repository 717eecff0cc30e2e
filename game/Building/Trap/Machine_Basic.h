// Machine_Basic: the base of the machines and traps of a map (group
// "Machine"). Power runs it until shut_down() cuts it; damage(Power) wears it
// down when it can break, and a broken machine leaves its small blast
// "Effects/Explosion/Machine_Explode" and the scene.
#pragma once

#include "engine/physics/StaticBody.h"

namespace ff::game {

class Machine_Basic : public StaticBody {
    FF_CLASS(Machine_Basic, StaticBody)
public:
    static void bind(ClassInfo& c);

    Machine_Basic();

    int Health = 5;
    // Some machines take hits without ever breaking.
    bool Can_Break = true;
    bool is_Working = true;
    bool is_Broken = false;

    virtual void damage(int Power);
    virtual void shut_down();
};

}  // namespace ff::game
