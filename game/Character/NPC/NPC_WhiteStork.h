// NPC_WhiteStork: the stork who ships the players' props home as parcels.
// It stands at the base and in the hotels of long missions; its talk ends in
// the logistics window, except where the hotel holding it has switched the
// service off (Express_has_Sent), where it only says so.
#pragma once

#include "game/Character/NPC/NPC_basic.h"

namespace ff::game {

class NPC_WhiteStork : public NPC_basic {
    FF_CLASS(NPC_WhiteStork, NPC_basic)
public:
    static void bind(ClassInfo& c);
    // The scene "Character/NPC/NPC_WhiteStork".
    static Node* build();

    static constexpr const char* LOGISTICS_UI = "UI/Shop_UI/WhiteStork_Logistics/WhiteStork_Logistics_UI";

    NPC_WhiteStork();

    // Its lines, from content/Dialogue/WhiteStork.json.
    Dictionary Dialogue_Map;
    // Set by a hotel without the service: the stork's parcel has already left.
    bool Express_has_Sent = false;

    void update_NPC_state() override;
    // No mission hears of the stork's talks.
    void start_dialogue() override;
    void after_conversation() override;
};

}  // namespace ff::game
