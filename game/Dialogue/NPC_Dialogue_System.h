// NPC_Dialogue_System: the full speech bubble of non-player characters,
// hostages, the teaching chick and speaking buildings, the character's member
// Dialogue_System. Besides the lean bubble's lines it says timed lines of any
// length and plays the character's voice and its casual voice.
#pragma once

#include "game/Dialogue/NPC_Simple_Dialogue_System.h"

namespace ff {
class AudioStreamPlayer2D;
}

namespace ff::game {

class NPC_Dialogue_System : public NPC_Simple_Dialogue_System {
    FF_CLASS(NPC_Dialogue_System, NPC_Simple_Dialogue_System)
public:
    static void bind(ClassInfo& c);
    // The node "NPC_Dialogue_System" with its hidden bubble, timer and voice player.
    static NPC_Dialogue_System* build();

    // The character's talking voice; 0 for none.
    uint32_t Sound_ID = 0;
    // The owner's lines, copied when the bubble enters.
    Dictionary Dialogue_Map;
    AudioStreamPlayer2D* Voice_Player = nullptr;

    void display_dialogue(const String& text) override;
    // For `seconds`, unless a later line replaces it first.
    void display_dialogue_2(const String& text, double seconds);
    void play_casual_sound(uint32_t sound_id);

protected:
    void _ready() override;
};

}  // namespace ff::game
