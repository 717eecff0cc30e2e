// Character_Player_Basic: what every player character shares, local or
// standing for another machine's player: its states, readiness and the run
// statistics. Groups "Player" and "Character".
#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "game/Character/Character_basics.h"

namespace ff::game {

class DizarorUzez_Dialogue_System;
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
    // The speech node "DizarorUzez_Dialogue_System".
    ::ff::game::DizarorUzez_Dialogue_System* Dialogue_System = nullptr;
    // The body the player talks to.
    ObjectId Conversation_Body;

    // Ready to play in a new map, and the reverse before leaving one.
    virtual void prepare();
    virtual void out_prepare();
    // Back to play when the conversation ends; only in CONVERSATION.
    void quit_conversation();

    Signal<> signal_quit_conversation;
    // The player keeps its node when it dies; without a weapon system yet,
    // it does not take the motor's death.
    void Dead() override;

protected:
    void _ready() override;

private:
    Task release_after_conversation();
};

}  // namespace ff::game
