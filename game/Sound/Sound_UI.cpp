/*
 * Loads the sound tables into maps by id and plays from them, on the SoundUi node's own players or
 * on positional players that other nodes carry. A request goes from an id through row_of to a
 * stream, and then to play_stream or play_on_free_player; an id without a row ends there, with a
 * log line on its first miss. The constructor creates the players and loads the streams, and
 * _ready then takes the volumes from Global. Later changes of the effects volume reach voice
 * players through Global's signal.
 */
#include "game/Sound/Sound_UI.h"

#include "engine/audio/AudioStreamPlayer.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/audio/Fnv.h"
#include "engine/audio/Volume.h"
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "game/Maps/Global.h"
#include "game/Sound/Sound_Tables.h"

#include <span>

namespace ff::game {

FF_IMPLEMENT_CLASS(SoundUi)

namespace {
// Set by the constructor and cleared by the destructor only while it still points to that object,
// so destroying an older instance doesn't unset a newer one.
SoundUi* g_sound_ui = nullptr;

constexpr int INTERFACE_PLAYERS = 3;
// Must match the id of a row in UI_Sound_Rows, here its first, or the register stays silent.
constexpr uint32_t CHECKOUT_COUNTER = 4048751586u;
// Positional sounds: linear from full level to silence, pan by the side.
constexpr double FULL_LEVEL_DISTANCE = 300;
constexpr double SILENT_DISTANCE = 1500;
constexpr double FULL_PAN_DISTANCE = 800;

// The row's files that load; the loader logs each one that is missing or
// broken, and it is left out.
std::vector<AudioStreamRef> load_row(const Sound_Row& row, bool loop) {
    std::vector<AudioStreamRef> streams;
    for (const std::string& path : sound_row_files(row)) {
        AudioStreamRef stream = load_audio_stream(path, loop);
        if (!stream->is_silent()) streams.push_back(std::move(stream));
    }
    return streams;
}

// A row left with nothing to play is not in the table, so its id is silent.
void load_streams(Sound_Stream_Map& table, std::span<const Sound_Row> rows, bool loop) {
    // Only the first stream that loaded is kept for an id. The test for an empty list comes before
    // front(), which is undefined on an empty vector.
    for (const Sound_Row& row : rows)
        if (std::vector<AudioStreamRef> streams = load_row(row, loop); !streams.empty()) table[row.id] = streams.front();
}

void load_variants(Sound_Variant_Map& table, std::span<const Sound_Row> rows) {
    for (const Sound_Row& row : rows)
        if (std::vector<AudioStreamRef> streams = load_row(row, false); !streams.empty()) table[row.id] = std::move(streams);
}
}  // namespace

void SoundUi::bind(ClassInfo& c) {
    c.method("play_UI_sound", &SoundUi::play_UI_sound, CALL_SCRIPT);
    c.method("play_BGM", &SoundUi::play_BGM, CALL_SCRIPT);
    c.method("play_AMB", &SoundUi::play_AMB, CALL_SCRIPT);
    c.method("play_checkout_counter_sound", &SoundUi::play_checkout_counter_sound, CALL_SCRIPT);
    c.method("set_BGM_Volume", &SoundUi::set_BGM_Volume, CALL_SCRIPT);
    c.method("set_SFX_Volume", &SoundUi::set_SFX_Volume, CALL_SCRIPT);
}

SoundUi* SoundUi::get() { return g_sound_ui; }

SoundUi::SoundUi() : Node("SoundUi") {
    g_sound_ui = this;
    // The pause menus are Global's and run under pause; their clicks and the
    // music go on with them.
    set_pause_mode(PAUSE_MODE_PROCESS);
    for (int i = 0; i < INTERFACE_PLAYERS; ++i) {
        // The names run "AudioStreamPlayer", "AudioStreamPlayer2", "AudioStreamPlayer3"; the first
        // carries no number.
        auto* player = add_new<AudioStreamPlayer>(i == 0 ? String("AudioStreamPlayer") : cat("AudioStreamPlayer", i + 1));
        player->set_bus("SFX");
        StreamPlayer_List.push_back(player);
    }
    BGM_Player = add_new<AudioStreamPlayer>("BGM_Player");
    BGM_Player->set_bus("Music");
    AMB_Player = add_new<AudioStreamPlayer>("AMB_Player");
    AMB_Player->set_bus("Ambience");
    // Everything now, so that nothing is read from disk while playing.
    load_streams(UI_Sound_Map, UI_Sound_Rows, false);
    load_variants(Character_Sound_Map, Character_Sound_Rows);
    load_variants(Effect_Sound_Map, Effect_Sound_Rows);
    load_streams(AMB_Map, AMB_Rows, true);
    load_streams(BGM_Map, BGM_Rows, true);
}

SoundUi::~SoundUi() {
    if (g_sound_ui == this) g_sound_ui = nullptr;
    if (Global* global = Global::get(); global && global->Sound_UI == this) global->Sound_UI = nullptr;
}

void SoundUi::_ready() {
    Node::_ready();
    Global* global = Global::get();
    if (!global) return;
    global->Sound_UI = this;
    // The settings file was read before we started.
    set_SFX_Volume(global->Current_SFX_Volume);
    set_BGM_Volume(global->Current_BGM_Volume);
}

void SoundUi::set_BGM_Volume(double value) { BGM_Player->set_volume_db(volume_db_from_setting(value)); }

void SoundUi::set_SFX_Volume(double value) {
    const double db = volume_db_from_setting(value);
    for (AudioStreamPlayer* player : StreamPlayer_List) player->set_volume_db(db);
    AMB_Player->set_volume_db(db);
}

template <class Table>
const typename Table::mapped_type* SoundUi::row_of(const Table& table, const char* table_name, uint32_t id) {
    // Tested before the lookup so that these two reserved ids leave no log line.
    if (id == SOUND_ID_NONE || id == SOUND_ID_STOP) return nullptr;
    // On a miss the id goes into unknown_ids_, which all tables share: an id logged for one table
    // is not logged again for another.
    if (auto it = table.find(id); it != table.end()) return &it->second;
    // Some callers name ids that no table holds on purpose; one line each is enough.
    if (unknown_ids_.insert(id).second) log_warning(cat("声音编号不在 ", table_name, " 中, 不播放: ", id));
    return nullptr;
}

AudioStreamRef SoundUi::variant_of(const Sound_Variant_Map& table, const char* table_name, uint32_t id) {
    const std::vector<AudioStreamRef>* row = row_of(table, table_name, id);
    if (!row) return nullptr;
    // The modulo needs a size above 0, which load_variants ensures by leaving empty rows out. With
    // 3 variants a draw of 7 picks index 1.
    return (*row)[Rng::global().randi() % row->size()];
}

AudioStreamRef SoundUi::character_variant(uint32_t id) { return variant_of(Character_Sound_Map, "Character_Sound_Map", id); }

AudioStreamRef SoundUi::effect_variant(uint32_t id) { return variant_of(Effect_Sound_Map, "Effect_Sound_Map", id); }

// The stop id stops nothing here: it only ever names the music's or the
// ambience's none state.
void SoundUi::play_UI_sound(uint32_t id) {
    if (const AudioStreamRef* stream = row_of(UI_Sound_Map, "UI_Sound_Map", id)) play_on_free_player(StreamPlayer_List, *stream);
}

void SoundUi::play_BGM(uint32_t id) {
    // Handled before row_of, which gives null for the stop id and would leave the music playing.
    if (id == SOUND_ID_STOP) {
        BGM_Player->stop();
        return;
    }
    if (const AudioStreamRef* stream = row_of(BGM_Map, "BGM_Map", id)) play_stream(BGM_Player, *stream);
}

void SoundUi::play_AMB(uint32_t id) {
    if (id == SOUND_ID_STOP) {
        AMB_Player->stop();
        return;
    }
    if (const AudioStreamRef* stream = row_of(AMB_Map, "AMB_Map", id)) play_stream(AMB_Player, *stream);
}

void SoundUi::play_checkout_counter_sound() {
    Global* global = Global::get();
    // The validity test also covers a Player that was set and has since been freed.
    if (global && is_instance_valid(global->Player)) play_UI_sound(CHECKOUT_COUNTER);
}

void follow_sfx_volume(const Object* node, std::function<void(double)> set_volume) {
    Global* global = Global::get();
    if (!global) return;
    // Has to run before the connect below, which moves set_volume away.
    set_volume(global->Current_SFX_Volume);
    global->signal_set_SFX_Volume.connect(node, std::move(set_volume));
}

AudioStreamPlayer2D* add_positional_player(Node* parent, const String& name) {
    auto* player = parent->add_new<AudioStreamPlayer2D>(name);
    player->full_distance = FULL_LEVEL_DISTANCE;
    player->max_distance = SILENT_DISTANCE;
    player->pan_distance = FULL_PAN_DISTANCE;
    player->set_bus("SFX");
    return player;
}

AudioStreamPlayer2D* add_voice_player(Node* parent, const String& name) {
    AudioStreamPlayer2D* player = add_positional_player(parent, name);
    // The lambda keeps a raw pointer to the player, so the connection is tied to that same player
    // and must not outlive it.
    follow_sfx_volume(player, [player](double value) { player->set_volume_db(volume_db_from_setting(value)); });
    return player;
}

void play_character_voice(AudioStreamPlayer2D* player, uint32_t id) {
    if (id == SOUND_ID_NONE) return;
    // For an unknown id or the stop id character_variant gives null, which play_stream ignores, so
    // the player's current sound goes on.
    if (SoundUi* sound = SoundUi::get()) play_stream(player, sound->character_variant(id));
}

}  // namespace ff::game
