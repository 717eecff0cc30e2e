/*
 * Checks the placeholder sounds from three sides: the tables that name them, the event table
 * written from those tables, and the wave files themselves. Names and ids are tied together by
 * hashing, and every file an event or state names must be in the manifest. Rendered bytes go
 * through a strict header reader written here and also through SDL_mixer, so a fault in one reader
 * does not hide a bad file. Several totals are fixed numbers that have to be changed along with
 * the tables.
 */
#include "engine/audio/Fnv.h"
#include "engine/io/Files.h"
#include "engine/io/JsonReader.h"
#include "engine/io/Paths.h"
#include "tests/support/Headless.h"
#include "tools/placeholder_sounds/Events.h"
#include "tools/placeholder_sounds/Generate.h"
#include "tools/placeholder_sounds/Manifest.h"
#include "tools/placeholder_sounds/Tables.h"
#include "tools/placeholder_sounds/Voice.h"
#include "tools/placeholder_sounds/Wav.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

namespace ff::sound {
namespace {

// Ids the game gives whose names do not follow the naming rule; nothing can
// check them, so they are listed here and in the event table.
const std::set<uint32_t> UNRECOVERED_NAMES = {
    2661411701u, 2661411700u, 2661411698u, 996672022u, 3813161057u, 1821595597u, 1821595598u,  // interface
    3410933698u,                                                                                 // Victor, again
    3042395372u, 3699717311u, 4186184571u, 1960614909u, 2323419258u, 4142591062u, 704874239u,
    1856101379u,  // middleware only
};

// Everything the game posts to the middleware or sets as a state there.
const uint32_t POSTED_EVENTS[] = {556613458u,  4275968484u, 3042395372u, 2879120149u, 3699717311u, 4186184571u,
                                  1960614909u, 2323419258u, 4142591062u, 704874239u,  1856101379u};

// A set drops repeats, so its size against the list's own size shows whether a file is listed
// twice.
std::set<std::string> manifest_set() { return {manifest().begin(), manifest().end()}; }

// An empty error means that the header checks passed. When several of the later checks fail, the
// last one's message is kept.
struct Pcm {
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    std::vector<int16_t> samples;
    std::string error;
};

// Reads a little-endian number by starting at its highest byte: 44 AC 00 00 in hex becomes 0xAC44,
// or 44100. The cast to uint8_t matters, since a negative char would otherwise fill the upper bits
// with ones. The caller makes sure that the bytes are there.
uint32_t le(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | uint8_t(b[at + size_t(i)]);
    return v;
}

// Our own reading of the header, stricter than a decoder needs to be.
Pcm parse_wav(const std::string& b) {
    Pcm p;
    // The header is 12 bytes of RIFF, 24 of fmt and 8 of data heading, 44 in all. Here compare
    // gives nonzero on a mismatch. The early return keeps the fixed offsets below from being read
    // in a file that is too short.
    if (b.size() < 44 || b.compare(0, 4, "RIFF") || b.compare(8, 4, "WAVE") || b.compare(12, 4, "fmt ") ||
        b.compare(36, 4, "data")) {
        p.error = "not a RIFF/WAVE file with fmt and data";
        return p;
    }
    // The RIFF size leaves out the first 8 bytes. A file of 1000 samples is 2044 bytes long, so it
    // stores 2036 here and 2000 as its data size.
    if (le(b, 4, 4) != b.size() - 8) p.error = "RIFF size does not match the file";
    if (le(b, 16, 4) != 16) p.error = "fmt chunk is not 16 bytes";
    if (le(b, 40, 4) != b.size() - 44) p.error = "data size does not match the file";
    p.format = uint16_t(le(b, 20, 2));
    p.channels = uint16_t(le(b, 22, 2));
    p.rate = le(b, 24, 4);
    p.bits = uint16_t(le(b, 34, 2));
    // One channel of 16 bits makes 2 bytes a sample, so a rate of 22050 has to come with a byte
    // rate of 44100. A stereo file fails here.
    if (le(b, 28, 4) != p.rate * 2 || le(b, 32, 2) != 2) p.error = "byte rate or block size wrong";
    // The bound i + 1 stops an odd last byte from being read as half of a sample.
    for (size_t i = 44; i + 1 < b.size(); i += 2) p.samples.push_back(int16_t(le(b, i, 2)));
    return p;
}

class PlaceholderSounds : public test::Headless {
protected:
    fs::path out(const char* name) { return user_dir() / name; }
};

TEST_F(PlaceholderSounds, ManifestHoldsEveryRowOfTheFiveTables) {
    struct Count {
        int rows = 0, streams = 0;
    };
    std::map<Table, Count> counts;
    std::set<std::string> table_files;
    const std::set<std::string> files = manifest_set();
    for (const SoundRow& row : sound_rows()) {
        const std::vector<std::string> played = game::sound_row_files(row);
        ++counts[row.table].rows;
        // Streams are counted per row, so a file played by two rows counts twice here but once in
        // table_files.
        counts[row.table].streams += int(played.size());
        for (const std::string& f : played) {
            EXPECT_TRUE(files.count(f)) << f;
            // Middleware rows stay out of this set, because the total of 283 below covers the five
            // tables only. Their files must still be in the manifest.
            if (row.table != Table::MIDDLEWARE) table_files.insert(f);
        }
    }
    // The streams add up to 48 + 67 + 169 + 5 + 3 = 292, nine more than the distinct files.
    const std::pair<Table, Count> expected[] = {{Table::UI, {48, 48}},
                                                {Table::CHARACTER, {23, 67}},
                                                {Table::EFFECT, {96, 169}},
                                                {Table::AMBIENCE, {5, 5}},
                                                {Table::MUSIC, {3, 3}}};
    for (const auto& [table, count] : expected) {
        // A table with no rows gets a zero count from the map, so it fails the comparison.
        EXPECT_EQ(counts[table].rows, count.rows) << int(table);
        EXPECT_EQ(counts[table].streams, count.streams) << int(table);
    }
    // 292 streams; the shared ones (bullet time, Victor, the ride, Pig Sally, search, throw) once.
    EXPECT_EQ(table_files.size(), 283u);
    EXPECT_EQ(files.size(), manifest().size()) << "a file is listed twice";

    // The spaces before the extension and the mixed upper and lower case are part of these names.
    // Tidying them in the tables would make this test fail.
    for (const char* path : {
             "Sound/SFX/ui/ui_game_return _1.wav",
             "Sound/SFX/ui/ui_game_return _2.wav",
             "Sound/SFX/prop/sfx_prop_callair .wav",
             "Sound/SFX/sfx_weap_gun_revolver_reload.wav",
             "Sound/SFX/weap/revolver/sfx_weap_gun_revolver_shot_3.wav",
             "Sound/SFX/weap/bullets/Ice/sfx_weap_bllt_shot_ice_texture_intense_general_03.wav",
             "Sound/SFX/weap/bullets/fire/sfx_weap_bllt_shot_fire_texture_normal_general_01.wav",
             "Sound/SFX/vox/npc/pigsally/vox_npc_pigsally_casual_01.wav",
             "Sound/SFX/baoliu/Drink03.wav",
             "Sound/SFX/baoliu/character/Chick_Voice05.wav",
             "Sound/SFX/prop/sfx_prop_basketball_bounce_06.wav",
             "Sound/SFX/mus/mus_battle_boss_lp.wav",
         })
        EXPECT_TRUE(files.count(path)) << path;
    // These are near misses of names in the list above, such as the callair file without its
    // space.
    for (const char* absent : {"Sound/SFX/baoliu/Drink01_02.wav", "Sound/SFX/prop/sfx_prop_callair.wav",
                               "Sound/SFX/baoliu/Drink04.wav"})
        EXPECT_FALSE(files.count(absent)) << absent;
}

TEST_F(PlaceholderSounds, IdsAreTheHashesOfTheirNames) {
    // Three known pairs pin the hash function itself before it is used to judge the rows.
    EXPECT_EQ(fnv1_32("none"), 748895195u);
    EXPECT_EQ(fnv1_32("play_sfx_weap_grenade_explode"), 2110446692u);
    EXPECT_EQ(fnv1_32("amb_city"), 4059359267u);
    std::set<uint32_t> unrecovered;
    for (const SoundRow& row : sound_rows())
        if (fnv1_32(event_name(row)) != row.id) unrecovered.insert(row.id);
    // A mistyped id shows up here as a new stranger.
    EXPECT_EQ(unrecovered, UNRECOVERED_NAMES);
}

TEST_F(PlaceholderSounds, TheCommittedEventTableIsWrittenFromTheRows) {
    // Without this, a content folder named in the environment could be read instead of the default
    // one.
    unsetenv("FEATHERFRONT_CONTENT_DIR");
    Result<fs::path> path = content_path(EVENTS_GAME_PATH);
    ASSERT_TRUE(path.ok());
    Result<std::string> text = read_file(path.value);
    ASSERT_TRUE(text.ok()) << path.value;
    // The whole text is compared, so the order of entries and the spacing count too. EXPECT_TRUE
    // keeps both long texts out of the failure message.
    EXPECT_TRUE(text.value == events_json())
        << "out of date: placeholder_sounds --events content/Sound/Sound_Events.json";
}

// A missing key and a value that is no array both come back as an empty array. A loop over the
// result then checks nothing, so callers that need entries must also test for them, as the event
// count does below.
Array array_of(const Dictionary& d, const char* key) {
    const Variant* v = d.find(Variant(key));
    const Array* a = v ? v->get_if<Array>() : nullptr;
    return a ? *a : Array();
}

TEST_F(PlaceholderSounds, EventTableNamesHashToIdsAndNamesOnlyManifestFiles) {
    Result<std::string> text = read_file(content_path(EVENTS_GAME_PATH).value);
    ASSERT_TRUE(text.ok());
    Result<Variant> doc = read_json(text.value, EVENTS_GAME_PATH);
    ASSERT_TRUE(doc.ok()) << doc.error;
    const Dictionary top = doc.value.get<Dictionary>();
    std::set<uint32_t> unverified;
    for (const Variant& id : array_of(top, "names_unverified")) unverified.insert(uint32_t(id.as_int()));
    // This id is the hash of "none", so its name can be verified and must not be on the list.
    EXPECT_FALSE(unverified.count(748895195u));

    const std::set<std::string> files = manifest_set();
    // Runs the checks shared by events, groups and states, then hands back the id so that the
    // caller can collect it.
    auto check_name = [&](const Dictionary& entry) {
        const uint32_t id = uint32_t(entry.get(Variant("id")).as_int());
        const std::string name = entry.get(Variant("name")).as_string();
        EXPECT_EQ(name, [&] {
            std::string l = name;
            // The parameter is unsigned because tolower is undefined for negative char values.
            std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return char(std::tolower(c)); });
            return l;
        }()) << "names are lower case";
        // Listed as unverified exactly when the name does not give the id.
        EXPECT_EQ(fnv1_32(name) == id, !unverified.count(id)) << id << " " << name;
        return id;
    };

    std::set<uint32_t> events;
    std::map<std::string, bool> loops;
    for (const Variant& e : array_of(top, "events")) {
        const Dictionary event = e.get<Dictionary>();
        // The second member is false when the id was already in the set, which is how a repeated
        // event is caught.
        EXPECT_TRUE(events.insert(check_name(event)).second) << "event listed twice";
        EXPECT_EQ(event.get(Variant("bus")).as_string(), "SFX");
        const Array played = array_of(event, "files");
        EXPECT_FALSE(played.empty());
        for (const Variant& f : played) {
            EXPECT_TRUE(files.count(f.as_string())) << f.as_string();
            // Keyed by the bare file name, without folder or extension. Where several events play
            // one file, the last one read decides the flag.
            loops[std::string(file_base(f.as_string()))] = event.get(Variant("loop")).as_bool();
        }
    }
    // Interface, ambience and music rows are not required to have an event here.
    for (const SoundRow& row : sound_rows()) {
        if (row.table == Table::CHARACTER || row.table == Table::EFFECT) {
            EXPECT_TRUE(events.count(row.id)) << row.id;
        }
    }
    for (uint32_t id : POSTED_EVENTS) EXPECT_TRUE(events.count(id)) << id;
    // The sum is 127.
    EXPECT_EQ(events.size(), 23u + 96u - 1u + 9u);  // the throw stands in two tables
    // If the name is missing, at() throws and the test fails, so a lost event does not pass as one
    // that does not loop.
    EXPECT_TRUE(loops.at("sfx_mech_radio_lp_01"));
    EXPECT_TRUE(loops.at("sfx_equip_jetpack_loop"));
    EXPECT_FALSE(loops.at("sfx_weap_grenade_explode"));

    std::map<uint32_t, std::set<uint32_t>> groups;
    for (const Variant& g : array_of(top, "state_groups")) {
        const Dictionary group = g.get<Dictionary>();
        const uint32_t id = check_name(group);
        for (const Variant& s : array_of(group, "states")) {
            const Dictionary state = s.get<Dictionary>();
            groups[id].insert(check_name(state));
            const std::string file = state.get(Variant("file")).as_string();
            // A state may go without a file, but one that it does name must be in the manifest.
            EXPECT_TRUE(file.empty() || files.count(file)) << file;
        }
    }
    // The id of "none" stands in both groups, so states are collected per group and not in one
    // flat set.
    const std::map<uint32_t, std::set<uint32_t>> expected = {{3031508118u, {1047484006u, 748895195u}},
                                                             {1622844561u, {4112042837u, 748895195u}}};
    EXPECT_EQ(groups, expected);
}

TEST_F(PlaceholderSounds, TheSameNameGivesTheSameBytesAndEveryFileItsOwn) {
    std::set<std::string> distinct;
    for (const std::string& path : manifest()) {
        const std::string bytes = render_file(path);
        // The second render follows the first in the same process, so any state carried over from
        // one to the next would change the bytes.
        ASSERT_TRUE(bytes == render_file(path)) << path << " differs between runs";
        distinct.insert(bytes);
    }
    // So the variants of a row are told apart by ear.
    EXPECT_EQ(distinct.size(), manifest().size());
}

TEST_F(PlaceholderSounds, EveryFileIsAWaveTheMixerLoads) {
    auto written = generate(manifest(), out("sounds"));
    ASSERT_TRUE(written.ok()) << written.error;
    // The lists are compared in order, so the generator has to keep the manifest's sequence.
    ASSERT_EQ(written.value, manifest());
    // The mixer must be open before Mix_LoadWAV, which converts each file to the opened format.
    ASSERT_EQ(Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, 1, 512), 0) << Mix_GetError();
    uint64_t total_bytes = 0;
    for (const std::string& path : written.value) {
        const fs::path file = out("sounds") / path;
        Result<std::string> bytes = read_file(file);
        ASSERT_TRUE(bytes.ok()) << path;
        total_bytes += bytes.value.size();
        EXPECT_TRUE(bytes.value == render_file(path)) << path;
        const Pcm pcm = parse_wav(bytes.value);
        // This one stops the test, because the fields checked next mean little after a failed
        // parse.
        ASSERT_EQ(pcm.error, "") << path;
        EXPECT_EQ(pcm.format, 1) << path;
        EXPECT_EQ(pcm.channels, 1) << path;
        EXPECT_EQ(pcm.bits, 16) << path;
        EXPECT_EQ(pcm.rate, uint32_t(SAMPLE_RATE)) << path;
        // With a single channel, the number of samples divided by the rate is the length in
        // seconds.
        const double seconds = double(pcm.samples.size()) / SAMPLE_RATE;
        // The voice picked from the name decides which range of lengths applies.
        if (is_loop(voice_for(file_base(path)))) {
            EXPECT_GE(seconds, 4.0) << path;
            EXPECT_LE(seconds, 8.0) << path;
        } else {
            EXPECT_GE(seconds, 0.08) << path;
            EXPECT_LE(seconds, 0.8) << path;
        }
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        EXPECT_NE(chunk, nullptr) << path << ": " << Mix_GetError();
        // Chunks have to be freed while the mixer is still open.
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // The shift makes 8 MiB, or 8388608 bytes, for all files together.
    EXPECT_LT(total_bytes, 8u << 20) << "the set should stay small";
}

TEST_F(PlaceholderSounds, SoundsStartAndEndAtSilenceAndLoopsMeetThemselves) {
    constexpr int NEAR_ZERO = 328;  // 1% of full scale
    int loops = 0;
    for (const std::string& path : manifest()) {
        const std::vector<int16_t> s = parse_wav(render_file(path)).samples;
        ASSERT_GT(s.size(), 2u) << path;
        int peak = 0, steepest = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            // Widening to int first lets -32768 have a positive counterpart, and lets the step
            // between two samples reach 65535.
            peak = std::max(peak, std::abs(int(s[i])));
            if (i) steepest = std::max(steepest, std::abs(int(s[i]) - int(s[i - 1])));
        }
        // About a quarter of full scale.
        EXPECT_GT(peak, 8000) << path << " is (nearly) silent";
        EXPECT_LE(std::abs(int(s.front())), NEAR_ZERO) << path;
        EXPECT_LE(std::abs(int(s.back())), NEAR_ZERO) << path;
        // A one-shot is done here; only loops have a seam to check.
        if (!is_loop(voice_for(file_base(path)))) continue;
        ++loops;
        // Repeating, the last sample runs into the first: no bigger a step than within the sound.
        EXPECT_LE(std::abs(int(s.front()) - int(s.back())), steepest) << path;
    }
    // ambience; music with the boss track; the running machines; fire; the helicopter's flight
    EXPECT_EQ(loops, 5 + 4 + 6 + 1 + 1);
}

TEST_F(PlaceholderSounds, VoicesFollowTheFileName) {
    // Some names fit more than one pattern. The first has the "_lp_" of a loop but must give
    // MUSIC, so its prefix has to win over the loop mark.
    const std::pair<const char*, Voice> cases[] = {
        {"mus_battle_lv1_lp_02", Voice::MUSIC},      {"amb_forest", Voice::AMBIENCE},
        {"sfx_mech_radio_lp_01", Voice::LOOP_TONE},  {"sfx_equip_jetpack_loop", Voice::LOOP_TONE},
        {"sfx_bdaction_fs_rock_01", Voice::CLICK},   {"sfx_bdaction_climb_ladder_wood_02", Voice::CLICK},
        {"Chick_Voice03", Voice::CHIRP},             {"vox_enemy_hyena_aware_01", Voice::CHIRP},
        {"sfx_eboss_jack_transform_vo", Voice::CHIRP}, {"sfx_weap_grenade_explode", Voice::EXPLOSION},
        {"sfx_weap_rocket_blast_02", Voice::EXPLOSION}, {"sfx_weap_gun_pistol_shot_01", Voice::NOISE},
        {"sfx_prop_woodbox_break_01", Voice::NOISE},  {"ui_game_return _1", Voice::TONE},
        {"sfx_prop_coin_pick", Voice::TONE},
    };
    for (const auto& [name, voice] : cases) EXPECT_EQ(voice_for(name), voice) << name;
}

TEST_F(PlaceholderSounds, BadPathsAreRefused) {
    for (const char* bad : {"../Escape.wav", "Sound//X.wav", "/abs.wav"})
        EXPECT_FALSE(generate({bad}, out("bad")).ok()) << bad;
    // This is where the first path would lead from the "bad" folder.
    EXPECT_FALSE(file_exists(user_dir() / "Escape.wav"));
    EXPECT_TRUE(log().contains("占位声音生成失败"));
}

TEST_F(PlaceholderSounds, TheBuildsOwnSoundsAreFound) {
    // Both overrides are cleared so that the build's default folders are the ones searched.
    unsetenv("FEATHERFRONT_GENERATED_DIR");
    unsetenv("FEATHERFRONT_CONTENT_DIR");
    // The second path has a space before its extension, which must survive both the writing and
    // the lookup.
    for (const char* path : {"Sound/SFX/mus/mus_hall.wav", "Sound/SFX/prop/sfx_prop_callair .wav"}) {
        Result<fs::path> p = content_path(path);
        ASSERT_TRUE(p.ok()) << path;
        EXPECT_EQ(p.value, generated_content_root() / path);
        EXPECT_TRUE(file_exists(p.value)) << p.value;
    }
}

}  // namespace
}  // namespace ff::sound
