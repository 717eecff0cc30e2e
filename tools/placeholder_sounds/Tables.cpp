#include "tools/placeholder_sounds/Tables.h"

#include <cctype>

namespace ff::sound {
namespace {

// The trailing digits of a variant file name: "Chick_Voice01" -> 2.
size_t digit_count(std::string_view file) {
    size_t n = 0;
    while (n < file.size() && std::isdigit(uint8_t(file[file.size() - 1 - n]))) ++n;
    return n;
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = char(std::tolower(uint8_t(c)));
    return out;
}

std::string game_path(const SoundRow& row, std::string_view file) {
    return std::string(SFX_ROOT) + row.folder + std::string(file) + ".wav";
}

}  // namespace

const std::vector<SoundRow>& sound_rows() {
    using enum Table;
    static const std::vector<SoundRow> rows = {
        // Interface sounds.
        {UI, 4048751586u, "baoliu/", "Checkout_Counter01"},
        {UI, 2069109732u, "baoliu/", "Doorbell01"},
        {UI, 2661411701u, "baoliu/", "GlassCup03"},
        {UI, 2661411700u, "baoliu/", "GlassCup02"},
        {UI, 2661411698u, "baoliu/", "GlassCup04"},
        {UI, 996672022u, "baoliu/", "Drink01"},
        {UI, 3994780840u, "ui/", "ui_main_newgame_start"},
        {UI, 409844800u, "ui/", "ui_main_game_exit"},
        {UI, 1078915975u, "ui/", "ui_main_message_open"},
        {UI, 444261612u, "ui/", "ui_main_setting_open"},
        {UI, 3740770184u, "ui/", "ui_main_setting_close"},
        {UI, 3262308242u, "ui/", "ui_main_setting_float"},
        {UI, 1772188976u, "ui/", "ui_main_setting_down"},
        {UI, 3867463043u, "ui/", "ui_main_slide_general"},
        {UI, 547000556u, "ui/", "ui_main_return_generall"},
        {UI, 3147378755u, "ui/", "ui_game_bullettime"},
        {UI, 3813161057u, "ui/", "ui_game_bullettime"},
        {UI, 402459782u, "ui/", "ui_game_death"},
        {UI, 2118357165u, "ui/", "ui_game_backpack_open"},
        {UI, 937637439u, "ui/", "ui_game_equip_open"},
        {UI, 4116166165u, "ui/", "ui_game_equip_close"},
        {UI, 3416737361u, "ui/", "ui_game_minion_open"},
        {UI, 2610836113u, "ui/", "ui_game_missionslide"},
        {UI, 1736956582u, "ui/", "ui_game_restore"},
        {UI, 1377553814u, "ui/", "ui_game_equip_slide"},
        {UI, 297044744u, "ui/", "ui_game_intelligence_general"},
        {UI, 2374465173u, "ui/", "ui_game_intelligence_key"},
        {UI, 1181046959u, "ui/", "ui_game_intelligence_main"},
        {UI, 1821595597u, "ui/", "ui_game_return _1"},
        {UI, 1821595598u, "ui/", "ui_game_return _2"},
        {UI, 2044668341u, "ui/ingame/", "ui_click_general_ingame_general"},
        {UI, 2367861449u, "ui/ingame/", "ui_show_intelligencebook_open_ingame_general"},
        {UI, 983678381u, "ui/ingame/", "ui_show_npcunlock_ingame_general"},
        {UI, 150229324u, "ui/ingame/", "ui_show_npcunlock_building_ingame_general"},
        {UI, 2426729352u, "prop/", "sfx_prop_callair "},
        {UI, 3133713658u, "prop/", "sfx_prop_pick_fail"},
        {UI, 3545418253u, "prop/", "sfx_prop_common_pick"},
        {UI, 3067582586u, "prop/", "sfx_prop_chip_pick"},
        {UI, 700440799u, "prop/", "sfx_prop_alloy_pick"},
        {UI, 4282394791u, "prop/", "sfx_prop_herb_pick"},
        {UI, 3378622399u, "prop/", "sfx_prop_gem_pick"},
        {UI, 909291633u, "prop/", "sfx_prop_coin_pick"},
        {UI, 2086050346u, "prop/", "sfx_prop_treasurebox_gold_open"},
        {UI, 2260354485u, "prop/", "sfx_prop_treasurebox_common_open"},
        {UI, 1176520779u, "prop/", "sfx_prop_treasurebox_menace_open"},
        {UI, 2882688737u, "equip/", "sfx_equip_ammobag_pick"},
        {UI, 3176804396u, "bdcation/", "sfx_bdaction_pick_bag_general"},
        {UI, 4183431116u, "bdcation/", "sfx_bdaction_search_general"},
        // Voices and body sounds.
        {CHARACTER, 2187112961u, "baoliu/character/", "Chick_Voice01", 5},
        {CHARACTER, 1852342603u, "vox/npc/pigsally/", "vox_npc_pigsally_casual_01", 0, 2},
        {CHARACTER, 3482080385u, "vox/npc/chickadjutant/", "vox_npc_chickadjutant_casual_01", 2},
        {CHARACTER, 2736985320u, "vox/npc/toad/", "vox_npc_toad_casual_01", 2},
        {CHARACTER, 3883930567u, "vox/npc/victor/", "vox_npc_victor_casual_01", 2},
        {CHARACTER, 3410933698u, "vox/npc/victor/", "vox_npc_victor_casual_01", 2, 1, "play_vox_npc_victor_casual_alt"},
        {CHARACTER, 3043286517u, "vox/npc/owl/", "vox_npc_owl_dia_01", 3},
        {CHARACTER, 896261352u, "bdcation/", "sfx_bdaction_fs_rock_01", 5},
        {CHARACTER, 2265230636u, "bdcation/", "sfx_bdaction_fs_wood_01", 5},
        {CHARACTER, 3873174304u, "bdcation/", "sfx_bdaction_fs_metal_01", 5},
        {CHARACTER, 1756406006u, "bdcation/", "sfx_bdaction_fs_concrete_01", 5},
        {CHARACTER, 811433316u, "bdcation/", "sfx_bdaction_fs_dirt_01", 5},
        {CHARACTER, 1111494013u, "bdcation/", "sfx_bdaction_climb_ladder_wood_01", 3},
        {CHARACTER, 2914896559u, "bdcation/", "sfx_bdaction_climb_ladder_metal_01", 3},
        {CHARACTER, 2743349300u, "bdcation/", "sfx_bdaction_roll_01", 3},
        {CHARACTER, 556613458u, "bdcation/", "sfx_bdaction_throw_general_01", 3},
        {CHARACTER, 685050063u, "vox/enemy/", "vox_enemy_hyena_aware_01", 3},
        {CHARACTER, 1689323354u, "vox/enemy/", "vox_enemy_ninjacat_attack_01", 2},
        {CHARACTER, 274851719u, "vox/boss/", "sfx_eboss_jack_transform_vo"},
        {CHARACTER, 3873750379u, "vox/boss/", "sfx_eboss_jack_howlling"},
        {CHARACTER, 1873857383u, "enemy/", "sfx_eboss_jack_transform"},
        {CHARACTER, 2388938186u, "enemy/", "sfx_eboss_jack_support"},
        {CHARACTER, 2580761655u, "enemy/", "sfx_enemy_ninjia_attack_1", 3},
        // Effects.
        {EFFECT, 2985283117u, "weap/bullets/general/", "sfx_weap_bllt_hit_iron_01", 3},
        {EFFECT, 1342377402u, "weap/bullets/general/", "sfx_weap_bllt_hit_body_front_general_01", 3},
        {EFFECT, 1240097886u, "weap/bullets/general/", "sfx_weap_bllt_hit_body_back_general_01", 3},
        {EFFECT, 644553161u, "weap/bullets/general/", "sfx_weap_bllt_hitandbreak_glass_01", 3},
        {EFFECT, 1409894467u, "weap/bullets/fire/", "sfx_weap_bllt_shot_fire_texture_normal_general_01", 3},
        {EFFECT, 333366718u, "weap/bullets/fire/", "sfx_weap_bllt_shot_fire_texture_intense_general_01", 3},
        {EFFECT, 1594371516u, "weap/bullets/Ice/", "sfx_weap_bllt_shot_ice_texture_normal_general_01", 3},
        {EFFECT, 1228046251u, "weap/bullets/Ice/", "sfx_weap_bllt_shot_ice_texture_intense_general_01", 3},
        {EFFECT, 3837806081u, "weap/bullets/emp/", "sfx_weap_bllt_shot_emp_texture_normal_general_01", 3},
        {EFFECT, 2631512384u, "weap/bullets/emp/", "sfx_weap_bllt_shot_emp_texture_intense_general_01", 3},
        {EFFECT, 3042600971u, "weap/Dagger/", "sfx_weap_dagger_hit_body_01", 3},
        {EFFECT, 1160784073u, "weap/Dagger/", "sfx_weap_dagger_attack_01", 3},
        {EFFECT, 3211720519u, "weap/gun/pistol/", "sfx_weap_gun_pistol_shot_01", 3},
        {EFFECT, 704649876u, "weap/gun/pistol/", "sfx_weap_gun_pistol_reload"},
        {EFFECT, 2610365468u, "weap/gun/shotgun/", "sfx_weap_gun_shotgun_shot_01", 3},
        {EFFECT, 2221112099u, "weap/gun/shotgun/", "sfx_weap_gun_shotgun_reload"},
        {EFFECT, 1437707154u, "weap/gun/shotgun/", "sfx_weap_gun_shotgun_pump"},
        {EFFECT, 38915427u, "weap/gun/smg/", "sfx_weap_gun_smg_shot_01", 3},
        {EFFECT, 648726752u, "weap/gun/smg/", "sfx_weap_gun_smg_reload"},
        {EFFECT, 2561611938u, "weap/gun/sniper_rifle/", "sfx_weap_gun_sniper_rifle_shot_01", 3},
        {EFFECT, 2898930097u, "weap/gun/sniper_rifle/", "sfx_weap_gun_sniper_rifle_reload"},
        {EFFECT, 3977122819u, "weap/revolver/", "sfx_weap_gun_revolver_shot_1", 3},
        {EFFECT, 2650310016u, "", "sfx_weap_gun_revolver_reload"},
        {EFFECT, 1487954851u, "weap/rocket/", "sfx_weap_rocket_fire"},
        {EFFECT, 1845659396u, "weap/rocket/", "sfx_weap_rocket_reload"},
        {EFFECT, 1559562262u, "weap/rocket/", "sfx_weap_rocket_fly"},
        {EFFECT, 184974019u, "weap/rocket/", "sfx_weap_rocket_blast_01", 2},
        {EFFECT, 57062208u, "weap/", "sfx_weap_gun_sniper_rifle_pump"},
        {EFFECT, 1578907000u, "weap/gun/", "sfx_weap_giantstone_cast"},
        {EFFECT, 2110446692u, "weap/grenade/", "sfx_weap_grenade_explode"},
        {EFFECT, 1169816343u, "weap/grenade/", "sfx_weap_grenade_emp_explode"},
        {EFFECT, 161409778u, "weap/grenade/", "sfx_weap_ice_grenade_break"},
        {EFFECT, 962546218u, "weap/grenade/", "sfx_weap_shit_grenade_blast"},
        {EFFECT, 4245542648u, "weap/grenade/", "sfx_weap_molotov_explode"},
        {EFFECT, 3781225441u, "weap/grenade/", "sfx_weap_ice_grenade_blast"},
        {EFFECT, 2809576035u, "weap/grenade/", "sfx_weap_grenade_shock_explode"},
        {EFFECT, 4001872983u, "weap/grenade/", "sfx_weap_greanade_smoke_explode"},
        {EFFECT, 2217963450u, "weap/grenade/", "sfx_weap_shit_grenade_step_1", 3},
        {EFFECT, 2964058341u, "bdcation/", "sfx_bdaction_jump_cloth_general_01", 3},
        {EFFECT, 556613458u, "bdcation/", "sfx_bdaction_throw_general_01", 3},
        {EFFECT, 2135121988u, "bdcation/", "sfx_bdaction_brandish_1", 3},
        {EFFECT, 3435979661u, "bdcation/", "sfx_bdaction_beat_1", 3},
        {EFFECT, 4183431116u, "bdcation/", "sfx_bdaction_search_general"},
        {EFFECT, 1722917615u, "baoliu/", "Hit_Wood_01", 3},
        {EFFECT, 781714651u, "baoliu/", "Wood_Door_Open"},
        {EFFECT, 801816073u, "baoliu/", "Wood_Door_Close"},
        {EFFECT, 3659895290u, "baoliu/", "Elevator_Door_Open"},
        {EFFECT, 3364845250u, "baoliu/", "Elevator_Run"},
        {EFFECT, 1235695340u, "baoliu/", "Elevator_Bell"},
        {EFFECT, 4168446536u, "baoliu/", "Elevator_Run", 0, 1, "stop_elevator_run"},
        {EFFECT, 4042538376u, "baoliu/", "Drink02", 3},
        {EFFECT, 3718519627u, "baoliu/", "Rock_Shaking"},
        {EFFECT, 3625106327u, "baoliu/", "Flame_Thrower"},
        {EFFECT, 2234615675u, "mech/", "sfx_mech_metaldoor_training_close"},
        {EFFECT, 2597380765u, "mech/", "sfx_mech_metaldoor_training_open"},
        {EFFECT, 90519548u, "mech/", "sfx_mech_radio_lp_01", 3},
        {EFFECT, 3169515627u, "mech/", "sfx_mech_baseballmachine_launch_01", 3},
        {EFFECT, 2008702722u, "mech/", "sfx_mech_baseballmachine_start"},
        {EFFECT, 3125054507u, "mech/", "sfx_mech_explode"},
        {EFFECT, 160379187u, "mech/", "sfx_mech_dynamo_start"},
        {EFFECT, 3483885993u, "mech/", "sfx_mech_dynamo_running_lp"},
        {EFFECT, 3254309151u, "mech/", "sfx_mech_balloon_eject"},
        {EFFECT, 2529771992u, "mech/", "sfx_mech_balloon_close"},
        {EFFECT, 4275968484u, "mech/", "sfx_mech_alerttower_trigger"},
        {EFFECT, 61021637u, "mech/", "sfx_mech_bunker_rise"},
        {EFFECT, 3222370389u, "mech/", "sfx_mech_bunker_drop"},
        {EFFECT, 873513812u, "mech/", "sfx_mech_alert_ringing_lp"},
        {EFFECT, 334276287u, "mech/", "sfx_mech_bell"},
        {EFFECT, 2926509521u, "mech/", "sfx_mech_bell_fall"},
        {EFFECT, 3091783488u, "mech/", "sfx_mech_windmachine_blow"},
        {EFFECT, 2188349128u, "mech/", "sfx_mech_timber_open"},
        {EFFECT, 2918942428u, "mech/", "sfx_mech_timber_close"},
        {EFFECT, 535482632u, "mech/", "sfx_mech_metaldoor_small_open"},
        {EFFECT, 3141486108u, "mech/", "sfx_mech_metaldoor_small_close"},
        {EFFECT, 3605095193u, "prop/", "sfx_prop_basketball_swoosh_01", 3},
        {EFFECT, 909917022u, "prop/", "sfx_prop_basketball_rim_hit_01", 3},
        {EFFECT, 1019434435u, "prop/", "sfx_prop_basketball_backboard_01", 3},
        {EFFECT, 1549944752u, "prop/", "sfx_prop_basketball_bounce_01", 6},
        {EFFECT, 2665659154u, "prop/", "sfx_prop_woodbox_break_01", 3},
        {EFFECT, 2807344913u, "prop/", "sfx_prop_woodbox_big_touch_01", 3},
        {EFFECT, 1895523752u, "prop/", "sfx_prop_gasolinecan_explode"},
        {EFFECT, 1993106042u, "prop/", "sfx_prop_gasolinecan_touch"},
        {EFFECT, 1557449514u, "prop/", "sfx_prop_smoking"},
        {EFFECT, 1248166212u, "prop/", "sfx_prop_potatochip_eat"},
        {EFFECT, 3300545252u, "prop/", "sfx_prop_candy_eat"},
        {EFFECT, 3873974586u, "prop/", "sfx_prop_legion"},
        {EFFECT, 1927939634u, "equip/", "sfx_equip_magiccape_dash_1", 3},
        {EFFECT, 1711382625u, "equip/", "sfx_equip_jetpack_use"},
        {EFFECT, 3343628794u, "equip/", "sfx_equip_jetpack_loop"},
        {EFFECT, 3943459750u, "equip/", "sfx_equip_shield_iron_raise"},
        {EFFECT, 4174373443u, "equip/", "sfx_equip_shield_wood_raise"},
        {EFFECT, 1566604179u, "ui/", "ui_game_rescue"},
        {EFFECT, 1708659827u, "ui/", "ui_game_invincible"},
        {EFFECT, 1356320889u, "ui/ingame/", "ui_game_transmitter"},
        {EFFECT, 3507368207u, "vox/enemy/", "vox_enemy_bat_attack_01", 3, 1, "play_vox_enemy_bat_attack_01"},
        {EFFECT, 2314235438u, "enemy/", "sfx_enemy_ninjia_block_1", 3},
        // Ambience.
        {AMBIENCE, 4059359267u, "amb/", "amb_city"},
        {AMBIENCE, 3718618848u, "amb/", "amb_factory"},
        {AMBIENCE, 4112042837u, "amb/", "amb_football"},
        {AMBIENCE, 1006024461u, "amb/", "amb_forest"},
        {AMBIENCE, 731080487u, "amb/", "amb_mountain"},
        // Music.
        {MUSIC, 1905728840u, "mus/", "mus_hall"},
        {MUSIC, 1210724237u, "mus/", "mus_battle_lv1_lp_02", 0, 1, "mus_battle_lv1"},
        {MUSIC, 804414033u, "mus/", "mus_battle_victory", 0, 1, "mus_win"},
        // Posted to the audio middleware only; the files are named in the same scheme.
        {MIDDLEWARE, 3042395372u, "weap/bow/", "sfx_weap_bow_shot"},
        {MIDDLEWARE, 2879120149u, "mech/", "sfx_mech_mine"},
        {MIDDLEWARE, 3699717311u, "prop/", "sfx_prop_treasurebox_base_open"},
        {MIDDLEWARE, 4186184571u, "equip/", "sfx_equip_fireballoon_pop"},
        {MIDDLEWARE, 1960614909u, "mech/", "sfx_mech_football_launcher_launch"},
        {MIDDLEWARE, 2323419258u, "prop/", "sfx_prop_football_goal"},
        {MIDDLEWARE, 4142591062u, "prop/", "sfx_prop_ballgame_score"},
        {MIDDLEWARE, 704874239u, "prop/", "sfx_prop_ballgame_salute"},
        {MIDDLEWARE, 1856101379u, "prop/", "sfx_prop_firework_launch"},
    };
    return rows;
}

const std::vector<StateGroup>& state_groups() {
    static const std::vector<StateGroup> groups = {
        {3031508118u, "music", "Music",
         {{1047484006u, "mus_boss", "Sound/SFX/mus/mus_battle_boss_lp.wav", true}, {748895195u, "none", "", false}}},
        {1622844561u, "amb_state", "SFX",
         {{4112042837u, "amb_football", "Sound/SFX/amb/amb_football.wav", true}, {748895195u, "none", "", false}}},
    };
    return groups;
}

std::vector<std::string> row_files(const SoundRow& row) {
    const std::string_view file = row.file;
    std::vector<std::string> out;
    if (row.last <= 0) {
        for (int i = 0; i < row.repeat; ++i) out.push_back(game_path(row, file));
        return out;
    }
    const size_t digits = digit_count(file);
    const std::string_view stem = file.substr(0, file.size() - digits);
    const int first = digits ? std::stoi(std::string(file.substr(stem.size()))) : 1;
    for (int n = first; n <= row.last; ++n) {
        std::string number = std::to_string(n);
        if (number.size() < digits) number.insert(0, digits - number.size(), '0');
        out.push_back(game_path(row, std::string(stem) + number));
    }
    return out;
}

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
    if (row.table == Table::AMBIENCE || row.table == Table::MUSIC) return lower(file);
    if (row.last > 0 || row.repeat > 1) {
        file.remove_suffix(digit_count(file));
        if (file.ends_with('_')) file.remove_suffix(1);
    }
    return "play_" + lower(file);
}

}  // namespace ff::sound
