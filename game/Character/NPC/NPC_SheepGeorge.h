// NPC_SheepGeorge: the sheep of the base, the first one a new commander
// meets. He gives the commission of the first mission and pays for it once;
// after that he is gone from the base from its next load. The teaching
// mission rings his door bell until the talk starts and hears its start
// ("SheepGeorge_start_dialogue") and its end
// ("NPC_SheepGeorge_after_conversation") in mission mode.
#pragma once

#include "game/Character/NPC/NPC_basic.h"

namespace ff::game {

class NPC_SheepGeorge : public NPC_basic {
    FF_CLASS(NPC_SheepGeorge, NPC_basic)
public:
    static void bind(ClassInfo& c);
    // The scene "Character/NPC/NPC_SheepGeorge".
    static Node* build();

    static constexpr uint32_t DOOR_BELL_SOUND = 2069109732u;
    static constexpr int COMMISSION_REWARD = 5000;
    // His talks end in the option bar, where he buys the beast cards.
    static constexpr const char* EXCHANGE_OPTION = "UI/Dialogue_Option/SheepGeorge/SheepGeorge_Dialogue_Option";

    NPC_SheepGeorge();

    // His lines, from his dialogue file.
    Dictionary Dialogue_Map;

    void play_door_bell();
    void update_NPC_state() override;
    void after_conversation() override;

protected:
    void _ready() override;

private:
    void pay_commission();
};

}  // namespace ff::game
