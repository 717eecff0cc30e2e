// What the sound tests look at: the file a player is playing, and the files a
// row of the game's tables names.
#pragma once

#include "engine/audio/AudioStreamPlayer.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "game/Sound/Sound_Effect.h"
#include "game/Sound/Sound_UI.h"
#include "game/Sound/Sound_Tables.h"

#include <set>
#include <span>
#include <string>

namespace ff::game::test {

// The game path of what `player` is playing; "" when it is not playing.
template <class Player>
std::string playing(const Player* player) {
    return player && player->is_playing() && player->get_stream() ? player->get_stream()->get_path() : std::string();
}

// The files of row `id` of `rows`; empty when no row has it.
inline std::set<std::string> files_of(std::span<const Sound_Row> rows, uint32_t id) {
    for (const Sound_Row& row : rows) {
        if (row.id != id) continue;
        const std::vector<std::string> files = sound_row_files(row);
        return {files.begin(), files.end()};
    }
    return {};
}

// The files the child "Sound_Effect" of `node` is playing.
inline std::set<std::string> sounding(const Node* node) {
    std::set<std::string> out;
    auto* sound = dynamic_cast<const Sound_Effect*>(node->get_node_or_null("Sound_Effect"));
    if (!sound) return out;
    for (AudioStreamPlayer2D* p : sound->Audio_List)
        if (std::string f = playing(p); !f.empty()) out.insert(f);
    return out;
}

// Whether one of the interface players plays a file of UI sound `id`.
inline bool ui_sound_playing(const SoundUi& sound, uint32_t id) {
    const std::set<std::string> files = files_of(UI_Sound_Rows, id);
    for (const AudioStreamPlayer* p : sound.StreamPlayer_List)
        if (files.count(playing(p))) return true;
    return false;
}

}  // namespace ff::game::test
