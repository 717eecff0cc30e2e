/*
 * Adds one to both Power_Fix and Hurt_Fix on activation, and dead() takes the same amounts back;
 * the two methods must stay mirrored.
 */
#include "game/Prop/Drug/Alcohol/Buff_Drunk_Voodka.h"

#include "game/Character/Character_Player_Basic.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Buff_Drunk_Voodka)

void Buff_Drunk_Voodka::activate() {
    Character_Player_Basic* p = player();
    if (!p) return;
    ++p->Power_Fix;
    ++p->Hurt_Fix;
}

void Buff_Drunk_Voodka::dead() {
    Character_Player_Basic* p = player();
    if (!p) return;
    --p->Power_Fix;
    --p->Hurt_Fix;
}

}  // namespace ff::game
