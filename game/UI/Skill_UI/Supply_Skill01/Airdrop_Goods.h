// Airdrop_Goods: the goods parachute of a supply drop (scene
// "UI/Skill_UI/Supply_Skill01/Airdrop_Goods"). A loose body's set_parachute
// hangs it on the body, which it holds still and lowers a little each step;
// on release the body falls free again.
#pragma once

#include "game/Character/Parachute_Basic.h"

namespace ff::game {

class Airdrop_Goods : public Parachute_Basic {
    FF_CLASS(Airdrop_Goods, Parachute_Basic)
public:
    static void bind(ClassInfo&) {}
    static Node* build();

    // From the canopy down past a crate's bottom.
    static constexpr double RAY_LENGTH = 24;

    Airdrop_Goods();

protected:
    void move_goods(Node* goods, double delta) override;
    void give_back(Node* goods) override;
};

}  // namespace ff::game
