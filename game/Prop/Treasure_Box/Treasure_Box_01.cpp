#include "game/Prop/Treasure_Box/Treasure_Box_01.h"

#include "game/Prop/Treasure_Box/Treasure_Box_Parts.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Treasure_Box_01)

namespace {
constexpr int BASE_COINS = 30;
}  // namespace

Node* Treasure_Box_01::build() { return build_into(new Treasure_Box_01(), "Treasure_Box_01"); }

void Treasure_Box_01::set_treasure() {
    // Each setting appends, so a trap box's second setting adds to the pool.
    for (int i = 0; i < BASE_COINS; ++i) Treasure_Array.push_back(Coin);
    Treasure_Array.push_back(Gem01);
    for (int i = 1; i < Grade; ++i) Treasure_Array.push_back(Gem01);
    if (Grade >= 2) Treasure_Array.push_back(Coin);
    Treasure_Num = 2 + Treasure_Box_Parts::threat_level();
}

}  // namespace ff::game
