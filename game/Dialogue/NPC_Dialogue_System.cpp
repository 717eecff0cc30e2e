/*
 * Adds a voice and free line lengths to the lean bubble. The base finds the box and the timer, and
 * _ready here adds the voice player and the owner's lines. Both display methods show the box
 * first, then play Sound_ID through the shared Voice_Player.
 */
#include "game/Dialogue/NPC_Dialogue_System.h"

#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/ClassInfo.h"
#include "game/Dialogue/Dialog_Box.h"
#include "game/Dialogue/Dialogue_System.h"
#include "game/Sound/Sound_UI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(NPC_Dialogue_System)

namespace {
constexpr const char* VOICE_PLAYER = "AudioStreamPlayer2D";
}

void NPC_Dialogue_System::bind(ClassInfo& c) {
    c.property("Sound_ID", &NPC_Dialogue_System::Sound_ID);
    c.property("Dialogue_Map", &NPC_Dialogue_System::Dialogue_Map);
    c.method("display_dialogue", &NPC_Dialogue_System::display_dialogue, CALL_SCRIPT);
    // The two-argument form takes the name that the base binds for its one-argument form.
    c.method("display_dialogue_2", &NPC_Dialogue_System::display_dialogue_2, CALL_SCRIPT);
    c.method("play_casual_sound", &NPC_Dialogue_System::play_casual_sound, CALL_SCRIPT);
}

NPC_Dialogue_System* NPC_Dialogue_System::build() {
    auto* bubble = new NPC_Dialogue_System();
    bubble->set_name("NPC_Dialogue_System");
    ::ff::game::Dialog_Box::add_to(bubble);
    add_voice_player(bubble, VOICE_PLAYER);
    return bubble;
}

// The base must run first, since it sets the Owner that Dialogue_Map is read from. That read
// overwrites any table assigned earlier.
void NPC_Dialogue_System::_ready() {
    NPC_Simple_Dialogue_System::_ready();
    Voice_Player = get_node_as<AudioStreamPlayer2D>(VOICE_PLAYER);
    // Every owner declares its lines, an empty table where it has none.
    Dialogue_Map = Dialogue_System::body_value(Owner, "Dialogue_Map").as_dictionary();
}

void NPC_Dialogue_System::display_dialogue(const String& text) {
    show_dialog_box(Dialog_Box, Timer, text);
    play_character_voice(Voice_Player, Sound_ID);
}

// Hides the base's one-argument method instead of overriding it: through a base pointer the line
// lasts Wait_Time and has no voice.
void NPC_Dialogue_System::display_dialogue_2(const String& text, double seconds) {
    show_dialog_box(Dialog_Box, Timer, text, seconds);
    play_character_voice(Voice_Player, Sound_ID);
}

// Leaves both the bubble and Sound_ID as they are.
void NPC_Dialogue_System::play_casual_sound(uint32_t sound_id) { play_character_voice(Voice_Player, sound_id); }

}  // namespace ff::game
