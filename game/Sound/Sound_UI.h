// SoundUi: the audio service singleton. Everything the game plays goes
// through it by numeric sound id: interface sounds, music and ambience.
// Each table maps a sound id to the game path of its stream; an id no table
// holds is silent. 0 is no sound, SOUND_ID_STOP stops the music or the
// ambience.
#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <unordered_set>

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

protected:
    void _ready() override;

private:
    // The row's stream path; empty when `table` lacks the id, which is said
    // once per id in the log.
    String stream_of(const Dictionary& table, const char* table_name, uint32_t id);

    std::unordered_set<uint32_t> unknown_ids_;
};

}  // namespace ff::game
