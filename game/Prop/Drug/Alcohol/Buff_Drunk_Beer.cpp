/*
 * Restores one point of health on activation; nothing has to be undone when it ends.
 */
#include "game/Prop/Drug/Alcohol/Buff_Drunk_Beer.h"

#include "game/Character/Character_Player_Basic.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Buff_Drunk_Beer)

void Buff_Drunk_Beer::activate() {
    Character_Player_Basic* p = player();
    if (!p) return;
    p->restore_health(1);
}

}  // namespace ff::game
