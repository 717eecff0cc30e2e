// The event table of the sound middleware: which files an event id plays,
// and which track each state of a state group plays. Read from JSON:
//   {"events": [{"id", "name", "files": [...], "bus", "loop"}],
//    "state_groups": [{"id", "name", "bus", "states": [{"id", "name", "file", "loop"}]}]}
// Rows that do not fit are skipped with a log line; an id that is not the
// hash of its name is logged and kept.
#pragma once

#include "engine/audio/AudioStream.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ff {

struct SoundEvent {
    uint32_t id = 0;
    String name;
    std::vector<String> files;
    String bus = "SFX";
    bool loop = false;
    std::vector<AudioStreamRef> streams;  // filled by whoever plays the table
};

struct SoundState {
    uint32_t id = 0;
    String name;
    String file;  // empty: the group falls silent
    bool loop = false;
    AudioStreamRef stream;
};

struct StateGroup {
    uint32_t id = 0;
    String name;
    String bus = "Music";
    std::unordered_map<uint32_t, SoundState> states;
};

struct SoundEventTable {
    std::unordered_map<uint32_t, SoundEvent> events;
    std::unordered_map<uint32_t, StateGroup> groups;
};

// `source` names the text in log lines.
SoundEventTable parse_sound_event_table(std::string_view json, std::string_view source);

}  // namespace ff
