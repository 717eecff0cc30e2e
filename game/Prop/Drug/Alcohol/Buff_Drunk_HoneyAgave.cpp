/*
 * Gives three points through restore_health_excess() on activation; nothing has to be undone when
 * it ends.
 */
#include "game/Prop/Drug/Alcohol/Buff_Drunk_HoneyAgave.h"

#include "game/Character/Character_Player_Basic.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Buff_Drunk_HoneyAgave)

void Buff_Drunk_HoneyAgave::activate() {
    Character_Player_Basic* p = player();
    if (!p) return;
    p->restore_health_excess(3);
}

}  // namespace ff::game
