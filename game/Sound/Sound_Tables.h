// The rows of SoundUi's five tables as the game lists them: a sound id and
// the files it plays under Sound/SFX/. Plain data, free of the engine, so that
// the placeholder sound generator (tools/placeholder_sounds) makes exactly
// these files. The ids are typed here, never hashed at run time.
#pragma once

#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ff::game {

// Put in front of each path that sound_row_files builds, so the folders in the rows are relative
// to it. The join adds no separator, so the closing slash here must stay; without it the first
// interface row would come out as "Sound/SFXbaoliu/Checkout_Counter01.wav".
inline constexpr std::string_view SOUND_SFX_ROOT = "Sound/SFX/";

// An aggregate filled by position: {2187112961u, "baoliu/character/", "Chick_Voice01", 5} sets
// last to 5 and leaves repeat at 1. The last two members are both ints, so changing their order
// would still compile and silently turn the variant numbers in the tables into repeat counts. The
// pointers refer to string literals, which live as long as the program, so a copied row stays
// valid.
struct Sound_Row {
    // The key under which SoundUi stores the row's streams. It must be unique within one table, as
    // a later row with the same id would replace the earlier one's streams; separate tables may
    // share an id, as 556613458 does between the character and the effect rows. SOUND_ID_NONE and
    // SOUND_ID_STOP are turned away before the lookup, so a row under one of them would stay
    // silent.
    uint32_t id;
    // Joined to the file name as it stands, so a folder without its closing slash would run into
    // that name. For no folder it must be "" and not null, since it is appended to a std::string.
    const char* folder;  // under Sound/SFX/, ending in '/'; "" for Sound/SFX/ itself
    // Used letter for letter, blanks included: "ui_game_return _1" keeps the blank before its
    // underscore. When last is above 0, the digits at the end of the name set both the first
    // number and the padded width of the variants.
    const char* file;    // base name of the first file, without ".wav"
    // A number, not a count: {4042538376u, "baoliu/", "Drink02", 3} gives Drink02 and Drink03, two
    // files. A value above 0 but below the number in the file's name gives no files.
    int last = 0;        // number of the last variant ("_01" to 5); 0: one file
    // Read only when last is 0 or less. Row 1852342603 has 2 here, so it yields
    // vox_npc_pigsally_casual_01 twice; a 0 would yield no file.
    int repeat = 1;      // the row lists its one file this many times
};

// Interface sounds, one file each.
inline constexpr Sound_Row UI_Sound_Rows[] = {
    {4048751586u, "baoliu/", "Checkout_Counter01"},
    {2069109732u, "baoliu/", "Doorbell01"},
    {2661411701u, "baoliu/", "GlassCup03"},
    {2661411700u, "baoliu/", "GlassCup02"},
    {2661411698u, "baoliu/", "GlassCup04"},
    {996672022u, "baoliu/", "Drink01"},
    {3994780840u, "ui/", "ui_main_newgame_start"},
    {409844800u, "ui/", "ui_main_game_exit"},
    {1078915975u, "ui/", "ui_main_message_open"},
    {444261612u, "ui/", "ui_main_setting_open"},
    {3740770184u, "ui/", "ui_main_setting_close"},
    {3262308242u, "ui/", "ui_main_setting_float"},
    {1772188976u, "ui/", "ui_main_setting_down"},
    {3867463043u, "ui/", "ui_main_slide_general"},
    {547000556u, "ui/", "ui_main_return_generall"},
    {3147378755u, "ui/", "ui_game_bullettime"},
    {3813161057u, "ui/", "ui_game_bullettime"},
    {402459782u, "ui/", "ui_game_death"},
    {2118357165u, "ui/", "ui_game_backpack_open"},
    {937637439u, "ui/", "ui_game_equip_open"},
    {4116166165u, "ui/", "ui_game_equip_close"},
    {3416737361u, "ui/", "ui_game_minion_open"},
    {2610836113u, "ui/", "ui_game_missionslide"},
    {1736956582u, "ui/", "ui_game_restore"},
    {1377553814u, "ui/", "ui_game_equip_slide"},
    {297044744u, "ui/", "ui_game_intelligence_general"},
    {2374465173u, "ui/", "ui_game_intelligence_key"},
    {1181046959u, "ui/", "ui_game_intelligence_main"},
    {1821595597u, "ui/", "ui_game_return _1"},
    {1821595598u, "ui/", "ui_game_return _2"},
    {2044668341u, "ui/ingame/", "ui_click_general_ingame_general"},
    {2367861449u, "ui/ingame/", "ui_show_intelligencebook_open_ingame_general"},
    {983678381u, "ui/ingame/", "ui_show_npcunlock_ingame_general"},
    {150229324u, "ui/ingame/", "ui_show_npcunlock_building_ingame_general"},
    {2426729352u, "prop/", "sfx_prop_callair "},  // the file's name ends in a blank
    {3133713658u, "prop/", "sfx_prop_pick_fail"},
    {3545418253u, "prop/", "sfx_prop_common_pick"},
    {3067582586u, "prop/", "sfx_prop_chip_pick"},
    {700440799u, "prop/", "sfx_prop_alloy_pick"},
    {4282394791u, "prop/", "sfx_prop_herb_pick"},
    {3378622399u, "prop/", "sfx_prop_gem_pick"},
    {909291633u, "prop/", "sfx_prop_coin_pick"},
    {2086050346u, "prop/", "sfx_prop_treasurebox_gold_open"},
    {2260354485u, "prop/", "sfx_prop_treasurebox_common_open"},
    {1176520779u, "prop/", "sfx_prop_treasurebox_menace_open"},
    {2882688737u, "equip/", "sfx_equip_ammobag_pick"},
    {3176804396u, "bdcation/", "sfx_bdaction_pick_bag_general"},
    {4183431116u, "bdcation/", "sfx_bdaction_search_general"},
};

// Voices and body sounds, a list of variants each.
inline constexpr Sound_Row Character_Sound_Rows[] = {
    {2187112961u, "baoliu/character/", "Chick_Voice01", 5},
    {1852342603u, "vox/npc/pigsally/", "vox_npc_pigsally_casual_01", 0, 2},
    {3482080385u, "vox/npc/chickadjutant/", "vox_npc_chickadjutant_casual_01", 2},
    {2736985320u, "vox/npc/toad/", "vox_npc_toad_casual_01", 2},
    {3883930567u, "vox/npc/victor/", "vox_npc_victor_casual_01", 2},
    {3410933698u, "vox/npc/victor/", "vox_npc_victor_casual_01", 2},
    {3043286517u, "vox/npc/owl/", "vox_npc_owl_dia_01", 3},
    {896261352u, "bdcation/", "sfx_bdaction_fs_rock_01", 5},
    {2265230636u, "bdcation/", "sfx_bdaction_fs_wood_01", 5},
    {3873174304u, "bdcation/", "sfx_bdaction_fs_metal_01", 5},
    {1756406006u, "bdcation/", "sfx_bdaction_fs_concrete_01", 5},
    {811433316u, "bdcation/", "sfx_bdaction_fs_dirt_01", 5},
    {1111494013u, "bdcation/", "sfx_bdaction_climb_ladder_wood_01", 3},
    {2914896559u, "bdcation/", "sfx_bdaction_climb_ladder_metal_01", 3},
    {2743349300u, "bdcation/", "sfx_bdaction_roll_01", 3},
    {556613458u, "bdcation/", "sfx_bdaction_throw_general_01", 3},
    {685050063u, "vox/enemy/", "vox_enemy_hyena_aware_01", 3},
    {1689323354u, "vox/enemy/", "vox_enemy_ninjacat_attack_01", 2},
    {274851719u, "vox/boss/", "sfx_eboss_jack_transform_vo"},
    {3873750379u, "vox/boss/", "sfx_eboss_jack_howlling"},
    {1873857383u, "enemy/", "sfx_eboss_jack_transform"},
    {2388938186u, "enemy/", "sfx_eboss_jack_support"},
    {2580761655u, "enemy/", "sfx_enemy_ninjia_attack_1", 3},
};

// The commander's voice in conversations, played by file, one variant a line;
// no table holds it.
inline constexpr Sound_Row Player_Dialogue_Voices{0, "vox/npc/dizaroruzez/", "vox_npc_dizaroruzez_dia_01", 5};

// Positional effects, a list of variants each.
inline constexpr Sound_Row Effect_Sound_Rows[] = {
    {2985283117u, "weap/bullets/general/", "sfx_weap_bllt_hit_iron_01", 3},
    {1342377402u, "weap/bullets/general/", "sfx_weap_bllt_hit_body_front_general_01", 3},
    {1240097886u, "weap/bullets/general/", "sfx_weap_bllt_hit_body_back_general_01", 3},
    {644553161u, "weap/bullets/general/", "sfx_weap_bllt_hitandbreak_glass_01", 3},
    {1409894467u, "weap/bullets/fire/", "sfx_weap_bllt_shot_fire_texture_normal_general_01", 3},
    {333366718u, "weap/bullets/fire/", "sfx_weap_bllt_shot_fire_texture_intense_general_01", 3},
    {1594371516u, "weap/bullets/Ice/", "sfx_weap_bllt_shot_ice_texture_normal_general_01", 3},
    {1228046251u, "weap/bullets/Ice/", "sfx_weap_bllt_shot_ice_texture_intense_general_01", 3},
    {3837806081u, "weap/bullets/emp/", "sfx_weap_bllt_shot_emp_texture_normal_general_01", 3},
    {2631512384u, "weap/bullets/emp/", "sfx_weap_bllt_shot_emp_texture_intense_general_01", 3},
    {3042600971u, "weap/Dagger/", "sfx_weap_dagger_hit_body_01", 3},
    {1160784073u, "weap/Dagger/", "sfx_weap_dagger_attack_01", 3},
    {3211720519u, "weap/gun/pistol/", "sfx_weap_gun_pistol_shot_01", 3},
    {704649876u, "weap/gun/pistol/", "sfx_weap_gun_pistol_reload"},
    {2610365468u, "weap/gun/shotgun/", "sfx_weap_gun_shotgun_shot_01", 3},
    {2221112099u, "weap/gun/shotgun/", "sfx_weap_gun_shotgun_reload"},
    {1437707154u, "weap/gun/shotgun/", "sfx_weap_gun_shotgun_pump"},
    {38915427u, "weap/gun/smg/", "sfx_weap_gun_smg_shot_01", 3},
    {648726752u, "weap/gun/smg/", "sfx_weap_gun_smg_reload"},
    {2561611938u, "weap/gun/sniper_rifle/", "sfx_weap_gun_sniper_rifle_shot_01", 3},
    {2898930097u, "weap/gun/sniper_rifle/", "sfx_weap_gun_sniper_rifle_reload"},
    {3977122819u, "weap/revolver/", "sfx_weap_gun_revolver_shot_1", 3},
    {2650310016u, "", "sfx_weap_gun_revolver_reload"},
    {1487954851u, "weap/rocket/", "sfx_weap_rocket_fire"},
    {1845659396u, "weap/rocket/", "sfx_weap_rocket_reload"},
    {1559562262u, "weap/rocket/", "sfx_weap_rocket_fly"},
    {184974019u, "weap/rocket/", "sfx_weap_rocket_blast_01", 2},
    {57062208u, "weap/", "sfx_weap_gun_sniper_rifle_pump"},
    {1578907000u, "weap/gun/", "sfx_weap_giantstone_cast"},
    {2110446692u, "weap/grenade/", "sfx_weap_grenade_explode"},
    {1169816343u, "weap/grenade/", "sfx_weap_grenade_emp_explode"},
    {161409778u, "weap/grenade/", "sfx_weap_ice_grenade_break"},
    {962546218u, "weap/grenade/", "sfx_weap_shit_grenade_blast"},
    {4245542648u, "weap/grenade/", "sfx_weap_molotov_explode"},
    {3781225441u, "weap/grenade/", "sfx_weap_ice_grenade_blast"},
    {2809576035u, "weap/grenade/", "sfx_weap_grenade_shock_explode"},
    {4001872983u, "weap/grenade/", "sfx_weap_greanade_smoke_explode"},
    {2217963450u, "weap/grenade/", "sfx_weap_shit_grenade_step_1", 3},
    {2964058341u, "bdcation/", "sfx_bdaction_jump_cloth_general_01", 3},
    {556613458u, "bdcation/", "sfx_bdaction_throw_general_01", 3},
    {2135121988u, "bdcation/", "sfx_bdaction_brandish_1", 3},
    {3435979661u, "bdcation/", "sfx_bdaction_beat_1", 3},
    {4183431116u, "bdcation/", "sfx_bdaction_search_general"},
    {1722917615u, "baoliu/", "Hit_Wood_01", 3},
    {781714651u, "baoliu/", "Wood_Door_Open"},
    {801816073u, "baoliu/", "Wood_Door_Close"},
    {3659895290u, "baoliu/", "Elevator_Door_Open"},
    {3364845250u, "baoliu/", "Elevator_Run"},
    {1235695340u, "baoliu/", "Elevator_Bell"},
    {4168446536u, "baoliu/", "Elevator_Run"},
    {4042538376u, "baoliu/", "Drink02", 3},
    {3718519627u, "baoliu/", "Rock_Shaking"},
    {3625106327u, "baoliu/", "Flame_Thrower"},
    {2234615675u, "mech/", "sfx_mech_metaldoor_training_close"},
    {2597380765u, "mech/", "sfx_mech_metaldoor_training_open"},
    {90519548u, "mech/", "sfx_mech_radio_lp_01", 3},
    {3169515627u, "mech/", "sfx_mech_baseballmachine_launch_01", 3},
    {2008702722u, "mech/", "sfx_mech_baseballmachine_start"},
    {3125054507u, "mech/", "sfx_mech_explode"},
    {160379187u, "mech/", "sfx_mech_dynamo_start"},
    {3483885993u, "mech/", "sfx_mech_dynamo_running_lp"},
    {3254309151u, "mech/", "sfx_mech_balloon_eject"},
    {2529771992u, "mech/", "sfx_mech_balloon_close"},
    {4275968484u, "mech/", "sfx_mech_alerttower_trigger"},
    {61021637u, "mech/", "sfx_mech_bunker_rise"},
    {3222370389u, "mech/", "sfx_mech_bunker_drop"},
    {873513812u, "mech/", "sfx_mech_alert_ringing_lp"},
    {334276287u, "mech/", "sfx_mech_bell"},
    {2926509521u, "mech/", "sfx_mech_bell_fall"},
    {3091783488u, "mech/", "sfx_mech_windmachine_blow"},
    {2188349128u, "mech/", "sfx_mech_timber_open"},
    {2918942428u, "mech/", "sfx_mech_timber_close"},
    {535482632u, "mech/", "sfx_mech_metaldoor_small_open"},
    {3141486108u, "mech/", "sfx_mech_metaldoor_small_close"},
    {3605095193u, "prop/", "sfx_prop_basketball_swoosh_01", 3},
    {909917022u, "prop/", "sfx_prop_basketball_rim_hit_01", 3},
    {1019434435u, "prop/", "sfx_prop_basketball_backboard_01", 3},
    {1549944752u, "prop/", "sfx_prop_basketball_bounce_01", 6},
    {2665659154u, "prop/", "sfx_prop_woodbox_break_01", 3},
    {2807344913u, "prop/", "sfx_prop_woodbox_big_touch_01", 3},
    {1895523752u, "prop/", "sfx_prop_gasolinecan_explode"},
    {1993106042u, "prop/", "sfx_prop_gasolinecan_touch"},
    {1557449514u, "prop/", "sfx_prop_smoking"},
    {1248166212u, "prop/", "sfx_prop_potatochip_eat"},
    {3300545252u, "prop/", "sfx_prop_candy_eat"},
    {3873974586u, "prop/", "sfx_prop_legion"},
    {1927939634u, "equip/", "sfx_equip_magiccape_dash_1", 3},
    {1711382625u, "equip/", "sfx_equip_jetpack_use"},
    {3343628794u, "equip/", "sfx_equip_jetpack_loop"},
    {3943459750u, "equip/", "sfx_equip_shield_iron_raise"},
    {4174373443u, "equip/", "sfx_equip_shield_wood_raise"},
    {1566604179u, "ui/", "ui_game_rescue"},
    {1708659827u, "ui/", "ui_game_invincible"},
    {1356320889u, "ui/ingame/", "ui_game_transmitter"},
    {3507368207u, "vox/enemy/", "vox_enemy_bat_attack_01", 3},
    {2314235438u, "enemy/", "sfx_enemy_ninjia_block_1", 3},
};

// These load with looping on, and SoundUi keeps just the first stream that loads for an id, so a
// variant number in one of these rows would read extra files whose streams are then dropped.
inline constexpr Sound_Row AMB_Rows[] = {
    {4059359267u, "amb/", "amb_city"},
    {3718618848u, "amb/", "amb_factory"},
    {4112042837u, "amb/", "amb_football"},
    {1006024461u, "amb/", "amb_forest"},
    {731080487u, "amb/", "amb_mountain"},
};

// Here too one looping stream is kept per id. The digits at the end of "mus_battle_lv1_lp_02" are
// plain text: with last left at 0 no numbering starts, and the row gives the one file
// "Sound/SFX/mus/mus_battle_lv1_lp_02.wav".
inline constexpr Sound_Row BGM_Rows[] = {
    {1905728840u, "mus/", "mus_hall"},              // the base
    {1210724237u, "mus/", "mus_battle_lv1_lp_02"},  // battle in the field
    {804414033u, "mus/", "mus_battle_victory"},     // the mission summary
};

// The trailing digits of a variant file's name: "Chick_Voice01" -> 2.
inline size_t sound_variant_digits(std::string_view file) {
    // Counts back from the end up to the first character that is no digit, so digits inside the
    // name don't matter: "mus_battle_lv1_lp_02" gives 2, "sfx_enemy_ninjia_attack_1" gives 1 and
    // "Rock_Shaking" 0. The test n < size has to come first; it ends the loop for an empty or
    // all-digit name before size - 1 - n wraps below zero. The cast is needed because std::isdigit
    // is undefined for negative char values.
    size_t n = 0;
    while (n < file.size() && std::isdigit(static_cast<unsigned char>(file[file.size() - 1 - n]))) ++n;
    return n;
}

// The game paths one row plays, in the row's order ("Sound/SFX/bdcation/
// sfx_bdaction_fs_rock_01.wav" ... "_05.wav"); a repeated file comes again.
inline std::vector<std::string> sound_row_files(const Sound_Row& row) {
    const std::string_view file = row.file;
    // Holds row by reference, which works because the lambda is not used outside this call. An
    // empty folder puts the file directly under the root: id 2650310016 becomes
    // "Sound/SFX/sfx_weap_gun_revolver_reload.wav".
    auto path = [&row](std::string_view name) {
        return std::string(SOUND_SFX_ROOT) + row.folder + std::string(name) + ".wav";
    };
    std::vector<std::string> out;
    // Zero or less takes the single-file way before any digit is looked at, so "Doorbell01" stays
    // one file though its name ends in 01.
    if (row.last <= 0) {
        for (int i = 0; i < row.repeat; ++i) out.push_back(path(file));
        return out;
    }
    // The first file's number gives the numbering: "Chick_Voice01" counts 01, 02...
    const size_t digits = sound_variant_digits(file);
    // The part before the digits, so that another number can follow it:
    // "sfx_weap_bllt_hit_iron_01" leaves "sfx_weap_bllt_hit_iron_". A name without digits stays
    // whole, and the numbers are added at its end.
    const std::string_view stem = file.substr(0, file.size() - digits);
    // Only a name with digits goes to std::stoi, which throws on an empty string; without digits
    // the count starts at 1. Leading zeros do no harm, as stoi reads decimal here: "02" is 2. The
    // number must fit an int, or stoi throws.
    const int first = digits ? std::stoi(std::string(file.substr(stem.size()))) : 1;
    // The last number is included: "sfx_prop_basketball_bounce_01" with 6 gives 01 to 06. A first
    // number above last skips the loop and returns an empty list, which in SoundUi keeps the id
    // out of its table.
    for (int n = first; n <= row.last; ++n) {
        std::string number = std::to_string(n);
        // Pads with zeros to the width of the first file's number: width 2 turns "3" into "03",
        // width 1 leaves it alone. The size test must stay, because digits - number.size() is
        // unsigned and would wrap to a huge count for a wider number, such as "10" at width 1.
        if (number.size() < digits) number.insert(0, digits - number.size(), '0');
        out.push_back(path(std::string(stem) + number));
    }
    return out;
}

}  // namespace ff::game
