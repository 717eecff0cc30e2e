/*
 * Builds the JSON text that describes sound events and state groups. Table rows become events and
 * state groups become nested objects, while both passes add to one shared list of ids whose names
 * do not hash back to them. That list is written last, after both passes have filled it.
 */
#include "tools/placeholder_sounds/Events.h"

#include "engine/audio/Fnv.h"
#include "tools/placeholder_sounds/Tables.h"
#include "tools/placeholder_sounds/Voice.h"

#include <nlohmann/json.hpp>

#include <set>

namespace ff::sound {
namespace {

using Json = nlohmann::ordered_json;

bool is_loop_file(const std::string& game_path) { return is_loop(voice_for(file_base(game_path))); }

bool plays_events(Table t) { return t == Table::CHARACTER || t == Table::EFFECT || t == Table::MIDDLEWARE; }

// An event loops only if all its files do; a single one-shot file makes it false.
Json event_of(const SoundRow& row) {
    const std::vector<std::string> files = game::sound_row_files(row);
    bool loop = true;
    for (const std::string& f : files) loop = loop && is_loop_file(f);
    return Json{{"id", row.id}, {"name", event_name(row)}, {"files", files}, {"bus", "SFX"}, {"loop", loop}};
}

Json group_of(const StateGroup& group, std::vector<uint32_t>& unverified) {
    Json states = Json::array();
    for (const SoundState& s : group.states) {
        Json state{{"id", s.id}, {"name", s.name}, {"file", s.file}};
        // A state with an empty file name gets no "loop" key at all, so readers must not expect
        // one.
        if (*s.file) state["loop"] = s.loop;
        if (fnv1_32(s.name) != s.id) unverified.push_back(s.id);
        states.push_back(std::move(state));
    }
    if (fnv1_32(group.name) != group.id) unverified.push_back(group.id);
    return Json{{"id", group.id}, {"name", group.name}, {"bus", group.bus}, {"states", std::move(states)}};
}

// One entry per line keeps the committed file readable and its diffs small.
void append_list(std::string& out, const char* key, const std::vector<Json>& items, bool last) {
    out += std::string("  \"") + key + "\": [\n";
    for (size_t i = 0; i < items.size(); ++i) out += "    " + items[i].dump() + (i + 1 < items.size() ? ",\n" : "\n");
    out += last ? "  ]\n" : "  ],\n";
}

}  // namespace

std::string events_json() {
    std::vector<Json> events, groups;
    std::vector<uint32_t> unverified;
    std::set<uint32_t> seen;
    for (const SoundRow& row : sound_rows()) {
        // The first row with an id wins. The table test comes first so that a skipped row does not
        // claim its id in seen and hide a later playable one.
        if (!plays_events(row.table) || !seen.insert(row.id).second) continue;
        events.push_back(event_of(row));
        if (fnv1_32(event_name(row)) != row.id) unverified.push_back(row.id);
    }
    for (const StateGroup& g : state_groups()) groups.push_back(group_of(g, unverified));
    std::string out = "{\n";
    append_list(out, "events", events, false);
    append_list(out, "state_groups", groups, false);
    // Both lists above pass last = false because this key follows them and needs the comma.
    out += "  \"names_unverified\": " + Json(unverified).dump() + "\n}\n";
    return out;
}

}  // namespace ff::sound
