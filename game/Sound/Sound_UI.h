// SoundUi: the audio service singleton. Everything the game plays goes
// through it by numeric sound id: interface sounds, music and ambience on its
// own players, heard the same wherever the camera is, and the streams the
// positional sound nodes play. Every stream is loaded when it is created; an
// id no table holds is silent. 0 is no sound, SOUND_ID_STOP stops the music
// or the ambience.
#pragma once

#include "engine/audio/AudioStream.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ff {
class AudioStreamPlayer;
class AudioStreamPlayer2D;
}  // namespace ff

namespace ff::game {

using Sound_Stream_Map = std::unordered_map<uint32_t, AudioStreamRef>;
// A row's variants; one is drawn at each request.
using Sound_Variant_Map = std::unordered_map<uint32_t, std::vector<AudioStreamRef>>;

class SoundUi : public Node {
    FF_CLASS(SoundUi, Node)
public:
    static void bind(ClassInfo& c);
    // The one in the running game; null when none exists.
    static SoundUi* get();

    SoundUi();
    ~SoundUi() override;

    Sound_Stream_Map UI_Sound_Map;
    Sound_Variant_Map Character_Sound_Map;
    Sound_Variant_Map Effect_Sound_Map;
    Sound_Stream_Map AMB_Map;
    Sound_Stream_Map BGM_Map;

    // Interface sounds, tried in this order; a fourth while three play is lost.
    std::vector<AudioStreamPlayer*> StreamPlayer_List;
    AudioStreamPlayer* BGM_Player = nullptr;
    AudioStreamPlayer* AMB_Player = nullptr;

    void play_UI_sound(uint32_t id);
    // From the start, also over the same track; SOUND_ID_STOP stops; an id
    // the table lacks leaves what plays.
    void play_BGM(uint32_t id);
    void play_AMB(uint32_t id);
    // The cash register, only while a player lives.
    void play_checkout_counter_sound();
    // 0 to 100, by the volume law. The music setting reaches only the music;
    // the effects setting the interface players and the ambience.
    void set_BGM_Volume(double value);
    void set_SFX_Volume(double value);

    // A variant of the row drawn by the game's Rng; null when the table lacks
    // the id. For the sound nodes, the weapon system and the dialogues.
    AudioStreamRef character_variant(uint32_t id);
    AudioStreamRef effect_variant(uint32_t id);

protected:
    void _ready() override;

private:
    template <class Table>
    const typename Table::mapped_type* row_of(const Table& table, const char* table_name, uint32_t id);
    AudioStreamRef variant_of(const Sound_Variant_Map& table, const char* table_name, uint32_t id);

    std::unordered_set<uint32_t> unknown_ids_;
};

// Starts `stream` from its beginning on `player`; nothing when either is null.
template <class Player>
void play_stream(Player* player, AudioStreamRef stream) {
    if (!player || !stream) return;
    player->set_stream(std::move(stream));
    player->play();
}

// On the first of `players` that is not playing; false, and nothing plays,
// when all are (there is no queue and no stealing).
template <class Player>
bool play_on_free_player(const std::vector<Player*>& players, AudioStreamRef stream) {
    if (!stream) return false;
    for (Player* p : players) {
        if (p && !p->is_playing()) {
            play_stream(p, std::move(stream));
            return true;
        }
    }
    return false;
}

// For a sound node at its start: `set_volume` now with Global's effects
// volume and again at every change of it, for as long as `node` lives.
void follow_sfx_volume(const Object* node, std::function<void(double)> set_volume);

// A positional player as the sound nodes carry them: full level within 300 px
// of the camera's centre, silent at 1500 px, fully to one side 800 px off.
AudioStreamPlayer2D* add_positional_player(Node* parent, const String& name);

// A positional player for a speaking node's voice, at Global's effects volume.
AudioStreamPlayer2D* add_voice_player(Node* parent, const String& name);

// A variant of voice `id` of Character_Sound_Map on `player`, cutting off what
// it plays; nothing for 0 or an id the table lacks.
void play_character_voice(AudioStreamPlayer2D* player, uint32_t id);

}  // namespace ff::game
