// SoundUi: the audio service singleton. Everything the game plays goes
// through it by numeric sound id: interface sounds, music and ambience.
// Each table maps a sound id to the game path of its stream; an id no table
// holds is silent. 0 is no sound, SOUND_ID_STOP stops the music or the
// ambience. Its players are heard the same wherever the camera is.
#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace ff {
class AudioStreamPlayer;
}

namespace ff::game {

class SoundUi : public Node {
    FF_CLASS(SoundUi, Node)
public:
    static void bind(ClassInfo& c);
    // The one in the running game; null when none exists.
    static SoundUi* get();

    SoundUi();
    ~SoundUi() override;

    Dictionary UI_Sound_Map;
    Dictionary BGM_Map;
    Dictionary AMB_Map;

    void play_BGM(uint32_t id);
    void play_AMB(uint32_t id);
    void play_UI_sound(uint32_t id);
    // 0 to 100, by the volume law. The music setting reaches only the music;
    // the effects setting the interface players and the ambience.
    void set_BGM_Volume(double value);
    void set_SFX_Volume(double value);

    // Interface sounds, tried in this order; a fourth while three play is lost.
    std::vector<AudioStreamPlayer*> StreamPlayer_List;
    AudioStreamPlayer* BGM_Player = nullptr;
    AudioStreamPlayer* AMB_Player = nullptr;

protected:
    void _ready() override;

private:
    // The row's stream path; empty when `table` lacks the id, which is said
    // once per id in the log.
    String stream_of(const Dictionary& table, const char* table_name, uint32_t id);

    std::unordered_set<uint32_t> unknown_ids_;
};

}  // namespace ff::game
