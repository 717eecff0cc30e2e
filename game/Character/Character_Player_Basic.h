// Character_Player_Basic: what every player character shares, local or
// standing for another machine's player: its states, readiness and the run
// statistics. Groups "Player" and "Character".
#pragma once

#include "game/Character/Character_basics.h"

namespace ff::game {

class PlayerUI;

class Character_Player_Basic : public Character_basics {
    FF_CLASS(Character_Player_Basic, Character_basics)
public:
    static void bind(ClassInfo& c);

    enum states { NORMAL, AIRDROP, CONVERSATION, DIZZY, DISABLE, FREEZE, DEAD };

    Character_Player_Basic();

    bool is_Invincible = false;
    bool can_Interact = true;
    states state = NORMAL;
    int Coin_Obtained = 0;
    int Coin_Spent = 0;
    // The local player's head-up display; null on other players' copies.
    PlayerUI* UI = nullptr;

    // Ready to play in a new map, and the reverse before leaving one.
    virtual void prepare();
    virtual void out_prepare();
    // The player keeps its node when it dies; without a weapon system yet,
    // it does not take the motor's death.
    void Dead() override;

protected:
    void _ready() override;
};

}  // namespace ff::game
