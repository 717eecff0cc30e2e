/*
 * Pools herbs alone; the pool is assigned anew, so setting it twice leaves one entry.
 */
#include "game/Prop/Treasure_Box/Treasure_Box_04.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Treasure_Box_04)

Node* Treasure_Box_04::build() { return build_into(new Treasure_Box_04(), "Treasure_Box_04"); }

void Treasure_Box_04::set_treasure() {
    Treasure_Array = Array{Herb};
    Treasure_Num = Grade;
}

}  // namespace ff::game
