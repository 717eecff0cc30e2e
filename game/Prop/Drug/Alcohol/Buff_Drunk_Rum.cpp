/*
 * Raises the drinker's Rum_Level by one on activation and lowers it by one in dead(), so several
 * held together add up.
 */
#include "game/Prop/Drug/Alcohol/Buff_Drunk_Rum.h"

#include "game/Character/Character_Player_Basic.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Buff_Drunk_Rum)

void Buff_Drunk_Rum::activate() {
    Character_Player_Basic* p = player();
    if (!p) return;
    ++p->Rum_Level;
}

void Buff_Drunk_Rum::dead() {
    Character_Player_Basic* p = player();
    if (!p) return;
    --p->Rum_Level;
}

}  // namespace ff::game
