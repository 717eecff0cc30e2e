#include "game/Sound/Sound_UI.h"

#include "engine/audio/AudioStreamPlayer.h"
#include "engine/audio/Fnv.h"
#include "engine/audio/Volume.h"
#include "engine/core/Log.h"
#include "game/Maps/Global.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(SoundUi)

namespace {
SoundUi* g_sound_ui = nullptr;

constexpr int INTERFACE_PLAYERS = 3;
}  // namespace

void SoundUi::bind(ClassInfo& c) {
    c.property("UI_Sound_Map", &SoundUi::UI_Sound_Map);
    c.property("BGM_Map", &SoundUi::BGM_Map);
    c.property("AMB_Map", &SoundUi::AMB_Map);
    c.method("play_BGM", &SoundUi::play_BGM, CALL_SCRIPT);
    c.method("play_AMB", &SoundUi::play_AMB, CALL_SCRIPT);
    c.method("play_UI_sound", &SoundUi::play_UI_sound, CALL_SCRIPT);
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
        auto* player = add_new<AudioStreamPlayer>(i == 0 ? String("AudioStreamPlayer") : cat("AudioStreamPlayer", i + 1));
        player->set_bus("SFX");
        StreamPlayer_List.push_back(player);
    }
    BGM_Player = add_new<AudioStreamPlayer>("BGM_Player");
    BGM_Player->set_bus("Music");
    AMB_Player = add_new<AudioStreamPlayer>("AMB_Player");
    AMB_Player->set_bus("Ambience");
}

SoundUi::~SoundUi() {
    if (g_sound_ui == this) g_sound_ui = nullptr;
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

String SoundUi::stream_of(const Dictionary& table, const char* table_name, uint32_t id) {
    if (const Variant* row = table.find(int64_t(id)); row && row->type() == Variant::STRING) return row->get<String>();
    // Some callers name ids that no table holds on purpose; one line each is enough.
    if (unknown_ids_.insert(id).second) log_warning(cat("声音编号不在 ", table_name, " 中, 不播放: ", id));
    return {};
}

// The music and ambience players come with the tables; until then nothing
// plays, so the stop id has nothing to stop.
void SoundUi::play_BGM(uint32_t id) {
    if (id == SOUND_ID_NONE || id == SOUND_ID_STOP) return;
    stream_of(BGM_Map, "BGM_Map", id);
}

void SoundUi::play_AMB(uint32_t id) {
    if (id == SOUND_ID_NONE || id == SOUND_ID_STOP) return;
    stream_of(AMB_Map, "AMB_Map", id);
}

// The stop id stops nothing here: it only ever names the music's or the
// ambience's none state.
void SoundUi::play_UI_sound(uint32_t id) {
    if (id == SOUND_ID_NONE || id == SOUND_ID_STOP) return;
    stream_of(UI_Sound_Map, "UI_Sound_Map", id);
}

}  // namespace ff::game
