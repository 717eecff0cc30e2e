#include "game/Character/Enemy/Fly_Enemy_Basic.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Fly_Enemy_Basic)

void Fly_Enemy_Basic::bind(ClassInfo& c) {
    c.property("is_Attacking", &Fly_Enemy_Basic::is_Attacking);
    c.property("in_Attack_Cooldown", &Fly_Enemy_Basic::in_Attack_Cooldown);
    c.method("attack", &Fly_Enemy_Basic::attack, CALL_SCRIPT);
    c.method("attack_hurt", &Fly_Enemy_Basic::attack_hurt, CALL_SCRIPT);
}

}  // namespace ff::game
