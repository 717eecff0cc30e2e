// Every sound the game plays, as the game's tables list them: a sound id and
// the files it plays under Sound/SFX/. The generator makes one placeholder per
// file, and the event table the audio engine reads is written from the same rows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ff::sound {

inline constexpr std::string_view SFX_ROOT = "Sound/SFX/";

enum class Table {
    UI,          // interface sounds, one file each
    CHARACTER,   // voices and body sounds, a list of variants
    EFFECT,      // positional effects, a list of variants
    AMBIENCE,
    MUSIC,
    MIDDLEWARE,  // events only posted to the audio middleware
};

struct SoundRow {
    Table table;
    uint32_t id;
    const char* folder;  // under Sound/SFX/, ending in '/'; "" for Sound/SFX/ itself
    const char* file;    // base name of the first file, without ".wav"
    int last = 0;        // number of the last variant ("_01" to 5); 0: one file
    int repeat = 1;      // the row lists its one file this many times
    // Event name where "play_" + the file's name without its variant number is not it.
    const char* name = nullptr;
};

struct SoundState {
    uint32_t id;
    const char* name;
    const char* file;  // game path; "" for silence
    bool loop;
};

struct StateGroup {
    uint32_t id;
    const char* name;
    const char* bus;
    std::vector<SoundState> states;
};

const std::vector<SoundRow>& sound_rows();
const std::vector<StateGroup>& state_groups();

// The game paths one row plays, in the row's order ("Sound/SFX/bdcation/
// sfx_bdaction_fs_rock_01.wav" ... "_05.wav"); a repeated file comes again.
std::vector<std::string> row_files(const SoundRow& row);

// "Sound/SFX/ui/ui_game_return _1.wav" -> "ui_game_return _1": what the voice is chosen by.
std::string_view file_base(std::string_view game_path);

// The event name the row stands for: its own, else "play_" + the lower-cased
// file name without the variant number.
std::string event_name(const SoundRow& row);

}  // namespace ff::sound
