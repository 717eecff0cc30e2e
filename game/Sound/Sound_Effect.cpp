/*
 * Plays sounds for things that are not characters, on a small pool of positional players built in
 * the constructor. Both play methods share that pool and differ only in the SoundUi table that
 * supplies the variant.
 */
#include "game/Sound/Sound_Effect.h"

#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/audio/Volume.h"
#include "game/Sound/Sound_UI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Sound_Effect)

void Sound_Effect::bind(ClassInfo& c) {
    c.method("play_sound", &Sound_Effect::play_sound, CALL_SCRIPT);
    c.method("play_character_sound", &Sound_Effect::play_character_sound, CALL_SCRIPT);
    c.method("stop", &Sound_Effect::stop, CALL_SCRIPT);
    c.method("set_SFX_Volume", &Sound_Effect::set_SFX_Volume, CALL_SCRIPT);
}

Sound_Effect::Sound_Effect() {
    set_name("Sound_Effect");
    // The order matters, as the free player is sought from the front of this list.
    Audio_List = {add_positional_player(this, "Audio"), add_positional_player(this, "Audio2")};
}

void Sound_Effect::_ready() {
    Node2D::_ready();
    follow_sfx_volume(this, [this](double value) { set_SFX_Volume(value); });
}

void Sound_Effect::play_sound(uint32_t index) {
    if (SoundUi* sound = SoundUi::get()) play_on_free_player(Audio_List, sound->effect_variant(index));
}

// Takes a player from the same pool, so a voice here can use up the place of an effect.
void Sound_Effect::play_character_sound(uint32_t index) {
    if (SoundUi* sound = SoundUi::get()) play_on_free_player(Audio_List, sound->character_variant(index));
}

void Sound_Effect::stop() {
    for (AudioStreamPlayer2D* player : Audio_List) player->stop();
}

// Reached through the callback set in _ready as well as from scripts.
void Sound_Effect::set_SFX_Volume(double value) {
    for (AudioStreamPlayer2D* player : Audio_List) player->set_volume_db(volume_db_from_setting(value));
}

}  // namespace ff::game
