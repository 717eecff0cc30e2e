/*
 * Joins the game's sound tables and a list of middleware events into one row list, and holds the
 * rules that turn a row into its event name and a path into its base name. Each row carries the
 * table it came from, because the naming rule depends on it. The row and group lists are built on
 * the first call and shared by reference afterwards.
 */
#include "tools/placeholder_sounds/Tables.h"

#include <cctype>

namespace ff::sound {
namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    // The cast matters: tolower is undefined for negative values other than EOF, and char may be
    // signed.
    for (char& c : out) c = char(std::tolower(uint8_t(c)));
    return out;
}

// Ids whose event name is not "play_" + the file's name without its variant number.
const char* own_event_name(uint32_t id) {
    static const std::pair<uint32_t, const char*> names[] = {
        {3410933698u, "play_vox_npc_victor_casual_alt"},
        {4168446536u, "stop_elevator_run"},
        {3507368207u, "play_vox_enemy_bat_attack_01"},
        {1210724237u, "mus_battle_lv1"},
        {804414033u, "mus_win"},
    };
    for (const auto& [row_id, name] : names)
        if (row_id == id) return name;
    return nullptr;
}

// Posted to the audio middleware only; the files are named in the same scheme.
constexpr game::Sound_Row MIDDLEWARE_ROWS[] = {
    {3042395372u, "weap/bow/", "sfx_weap_bow_shot"},
    {2879120149u, "mech/", "sfx_mech_mine"},
    {3699717311u, "prop/", "sfx_prop_treasurebox_base_open"},
    {4186184571u, "equip/", "sfx_equip_fireballoon_pop"},
    {1960614909u, "mech/", "sfx_mech_football_launcher_launch"},
    {2323419258u, "prop/", "sfx_prop_football_goal"},
    {4142591062u, "prop/", "sfx_prop_ballgame_score"},
    {704874239u, "prop/", "sfx_prop_ballgame_salute"},
    {1856101379u, "prop/", "sfx_prop_firework_launch"},
};

}  // namespace

const std::vector<SoundRow>& sound_rows() {
    static const std::vector<SoundRow> rows = [] {
        std::vector<SoundRow> out;
        auto add = [&out](Table table, const auto& game_rows) {
            for (const game::Sound_Row& row : game_rows) out.push_back({row, table, own_event_name(row.id)});
        };
        // The order of these calls sets the row order, and with it the order in which the manifest
        // lists the files.
        add(Table::UI, game::UI_Sound_Rows);
        add(Table::CHARACTER, game::Character_Sound_Rows);
        add(Table::EFFECT, game::Effect_Sound_Rows);
        add(Table::AMBIENCE, game::AMB_Rows);
        add(Table::MUSIC, game::BGM_Rows);
        add(Table::MIDDLEWARE, MIDDLEWARE_ROWS);
        return out;
    }();
    return rows;
}

// An empty file means silence, and the manifest skips it. Both groups hold the id of "none", so a
// state id identifies a state just within its group.
const std::vector<StateGroup>& state_groups() {
    static const std::vector<StateGroup> groups = {
        {3031508118u, "music", "Music",
         {{1047484006u, "mus_boss", "Sound/SFX/mus/mus_battle_boss_lp.wav", true}, {748895195u, "none", "", false}}},
        {1622844561u, "amb_state", "SFX",
         {{4112042837u, "amb_football", "Sound/SFX/amb/amb_football.wav", true}, {748895195u, "none", "", false}}},
    };
    return groups;
}

// Returns a view into the caller's text, which must outlive it. "Sound/SFX/Fire/Fire_Loop.wav"
// gives "Fire_Loop"; a path without a slash or a lower-case ".wav" keeps that part as it is.
std::string_view file_base(std::string_view game_path) {
    const size_t slash = game_path.rfind('/');
    if (slash != std::string_view::npos) game_path.remove_prefix(slash + 1);
    if (game_path.ends_with(".wav")) game_path.remove_suffix(4);
    return game_path;
}

std::string event_name(const SoundRow& row) {
    if (row.name) return row.name;
    std::string_view file = row.file;
    // A stray blank before the extension is no part of the name.
    while (file.ends_with(' ')) file.remove_suffix(1);
    // These two tables take the lower-cased file name whole, with no "play_" and with its digits
    // kept.
    if (row.table == Table::AMBIENCE || row.table == Table::MUSIC) return lower(file);
    // Just rows with variants lose their number; in a single-file row, trailing digits belong to
    // the name.
    if (row.last > 0 || row.repeat > 1) {
        file.remove_suffix(game::sound_variant_digits(file));
        if (file.ends_with('_')) file.remove_suffix(1);
    }
    return "play_" + lower(file);
}

}  // namespace ff::sound
