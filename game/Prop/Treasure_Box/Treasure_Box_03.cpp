/*
 * Pools chips alone; the pool is assigned anew, so setting it twice leaves one entry.
 */
#include "game/Prop/Treasure_Box/Treasure_Box_03.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Treasure_Box_03)

Node* Treasure_Box_03::build() { return build_into(new Treasure_Box_03(), "Treasure_Box_03"); }

void Treasure_Box_03::set_treasure() {
    Treasure_Array = Array{Chip};
    Treasure_Num = Grade;
}

}  // namespace ff::game
