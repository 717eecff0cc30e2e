// SheepGeorge_Dialogue_Option: the sheep buys every beast card the player
// holds at `Price` coins each, then speaks its "After_Reward" lines. The bar
// stays open, so the player may leave or sell again later.
#pragma once

#include "game/UI/Dialogue_Option/Dialogue_Option_Basic.h"

namespace ff::game {

class SheepGeorge_Dialogue_Option : public Dialogue_Option_Basic {
    FF_CLASS(SheepGeorge_Dialogue_Option, Dialogue_Option_Basic)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Dialogue_Option/SheepGeorge/SheepGeorge_Dialogue_Option".
    static Node* build();

    SheepGeorge_Dialogue_Option();

    // Coins for one card, shown in the button's remark row.
    static constexpr int Price = 10;

    void exchange_reward();

protected:
    void _ready() override;
    void action() override { exchange_reward(); }
};

}  // namespace ff::game
