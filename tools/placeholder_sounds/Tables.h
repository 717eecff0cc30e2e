// Every sound the game plays: the rows of the game's own tables
// (game/Sound/Sound_Tables.h) and the events only posted to the middleware.
// The generator makes one placeholder per file, and the event table the audio
// engine reads is written from the same rows.
#pragma once

#include "game/Sound/Sound_Tables.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ff::sound {

enum class Table {
    UI,          // interface sounds, one file each
    CHARACTER,   // voices and body sounds, a list of variants
    EFFECT,      // positional effects, a list of variants
    AMBIENCE,
    MUSIC,
    MIDDLEWARE,  // events only posted to the audio middleware
};

// A row of the game's tables (or a middleware event), with the table it is in.
struct SoundRow : game::Sound_Row {
    Table table;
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

// "Sound/SFX/ui/ui_game_return _1.wav" -> "ui_game_return _1": what the voice is chosen by.
std::string_view file_base(std::string_view game_path);

// The event name the row stands for: its own, else "play_" + the lower-cased
// file name without the variant number.
std::string event_name(const SoundRow& row);

}  // namespace ff::sound
