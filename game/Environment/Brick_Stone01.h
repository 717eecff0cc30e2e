// Brick_Stone01: a stone block of a room, in plain, building and gold-ore
// looks. Cracked at its last hit point, it breaks with a flash into stone
// debris; gold ore then throws out coins, dropped by the host (or offline)
// and announced to the clients, who drop none of their own. Heat does
// nothing to it.
#pragma once

#include "game/Environment/Bricks_Basic.h"

namespace ff::game {

class Brick_Stone01 : public Bricks_Basic {
    FF_CLASS(Brick_Stone01, Bricks_Basic)
public:
    static void bind(ClassInfo& c);
    enum Type {
        Stone01,
        Stone02,
        Stone03,
        Stone04,
        Stone05,
        Stone06,
        Gold_Mine,
        Building_Stone01,
        Building_Stone02
    };
    static Node* build();

    static constexpr const char* COIN = "Prop/Pickable_Props/Resources/Coin";
    // Coins leave from this far above the ore, thrown up and a little aside.
    static constexpr double COIN_RISE = 16;
    static constexpr double COIN_SPREAD = 50;
    static constexpr double COIN_LIFT = -300;

    Brick_Stone01();

    // Only the machine that decides drops coins.
    bool Has_Gold = false;
    // The host announces each coin so the clients make theirs.
    bool Generate_Coin_Net = false;
    int Coin_Num = 3;

protected:
    void variant_applied() override;
    void died() override;

private:
    void drop_coins();
};

}  // namespace ff::game
