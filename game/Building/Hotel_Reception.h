// Hotel_Reception: the hotel's clerk, a character the player talks to. The
// boss map turns its greeting off and sets its theme before making it the
// player's partner once.
#pragma once

#include "game/Character/NPC/NPC_basic.h"

namespace ff::game {

class Hotel_Reception : public NPC_basic {
    FF_CLASS(Hotel_Reception, NPC_basic)
public:
    static void bind(ClassInfo& c);
    // The clerk as it stands behind a hotel's counter.
    static Node* build();

    Hotel_Reception();

    // It greets a player who walks in; a scripted talk turns this off first.
    bool Greeting_Availabled = true;
    Dictionary Dialogue_Map;
};

}  // namespace ff::game
