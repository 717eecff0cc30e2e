/*
 * Pools alloy alone; the pool is assigned anew, so setting it twice leaves one entry.
 */
#include "game/Prop/Treasure_Box/Treasure_Box_02.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Treasure_Box_02)

Node* Treasure_Box_02::build() { return build_into(new Treasure_Box_02(), "Treasure_Box_02"); }

void Treasure_Box_02::set_treasure() {
    Treasure_Array = Array{Alloy};
    Treasure_Num = Grade;
}

}  // namespace ff::game
