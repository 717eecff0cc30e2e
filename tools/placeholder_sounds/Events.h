// The event table of the audio middleware (content/Sound/Sound_Events.json),
// written from the same rows as the sound files: one event per id of the
// voice, effect and middleware rows, and the state groups the game sets.
// Ids whose name could not be recovered (the name does not hash to the id)
// are listed under "names_unverified".
#pragma once

#include <string>

namespace ff::sound {

inline constexpr const char* EVENTS_GAME_PATH = "Sound/Sound_Events.json";

// The file's text; the same rows always give the same text.
std::string events_json();

}  // namespace ff::sound
