// Hotel_Bar: the hotel's bar counter, where the player buys drinks. Its
// Discount scales the drink prices; the boss map sets it to 0 before the
// first boss battle.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Hotel_Bar : public Node2D {
    FF_CLASS(Hotel_Bar, Node2D)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    Hotel_Bar();

    // Factor on drink prices: 1 full price, 0 free.
    double Discount = 1;
    // The text of the player's "E" tip.
    String Interactive_Project = "K_Hotel_Bar";
};

}  // namespace ff::game
