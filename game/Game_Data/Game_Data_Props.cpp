// The prop catalogue of GameData: one constant table, turned into the rows of
// All_Props once, when the singleton is made.
#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "game/Game_Data/Game_Data.h"

#include <cstdint>
#include <cstring>
#include <optional>

namespace ff::game {
namespace {

// These type tags are written into the row as Prop_Type and also choose the row's defaults in
// chick_use_by_type and how_to_use_by_type. A type that neither function names still works: it
// gets Can_Chick_Use false and How_To_Use "K_Initiative".
constexpr const char* GUN = "Gun";
constexpr const char* PROP = "Prop";
constexpr const char* ACTIVE = "Active_Props";
constexpr const char* PASSIVE = "Passive_Props";
constexpr const char* WARHEAD = "Warhead";
constexpr const char* RESOURCES = "Resources";
constexpr const char* DELIVERY = "Delivery";
// Differs from PROP by one letter and is a separate type, since is() compares whole strings. Both
// types get the same defaults today, so mixing them up shows only in Prop_Type.
constexpr const char* PROPS = "Props";
constexpr const char* MISSION_PROP = "Mission_Prop";

// Must keep its final slash, because make_row joins folder, picture name and ".png" with nothing
// between them: "Pistol" becomes "Picture/Prop/Icon/Pistol.png".
constexpr const char* ICON_FOLDER = "Picture/Prop/Icon/";

// Encodes three cases for two row keys. Left at its defaults it writes neither key, NO_RECHARGE
// writes Recharge_Available as false and no Recharge_Time, and recharge_every(20) writes
// Recharge_Available as true with Recharge_Time 20.
struct Recharge {
    // Separates a row that says nothing about recharging from one that says it does not recharge.
    // Without it both would look the same to a reader that tests with has.
    bool present = false;
    bool available = false;
    // Reaches the row only when available is true, so the 0.0 in NO_RECHARGE is never written.
    double time = 0.0;
};
constexpr Recharge NO_RECHARGE{true, false, 0.0};
// Sets present together with available, because make_row tests the two separately: available alone
// would write a Recharge_Time with no Recharge_Available beside it.
constexpr Recharge recharge_every(double seconds) { return {true, true, seconds}; }

// The table fills this by position, not by field name, so the field order here is part of the
// data: reordering fields shifts the numbers of each gun. Gun_Stats{18, 0.3, 0.5, 560, 0.03, 300}
// reads as ammo 18, cool_down 0.3, load_time 0.5, bullet_range 560, bullet_deviation 0.03 and
// gunshot_alert_range 300.
struct Gun_Stats {
    int ammo;
    // Next to load_time and of the same type, so swapping the two values in a table row compiles
    // without a complaint.
    double cool_down;
    double load_time;
    int bullet_range;
    // Zero is a valid value here, used by SniperRifle and RPG, and is written to the row like the
    // others.
    double bullet_deviation;
    int gunshot_alert_range;
};

// One row as the catalogue gives it. An empty field leaves its key out of
// the row, and readers rely on that (they test with has): a key absent here
// must stay absent, never be "completed" with "" or 0. A null `path` is no
// Path key; "" is a Path with no scene.
struct Prop_Entry {
    // The key of the row in the catalogue, even when has_index is false. It must be unique in the
    // table, since rows are stored under it, and must not be "0", which get_prop_row answers with
    // an empty row before it looks anything up.
    const char* index;
    // Feeds up to four row values: Name, the default Name_UI, through that the default
    // description, and the default icon file. Renaming a prop therefore also changes which text
    // keys and which picture it needs, unless name_ui, description or icon is set.
    const char* name;
    // Must not be null: make_row passes it to strcmp for each row, even when can_chick_use is
    // given.
    const char* type;
    // When false, the row has no Prop_Index key but can still be looked up by its index. R0 is
    // found under "R0", yet the row that comes back does not carry that index.
    bool has_index = true;
    // Set only by S6, whose Name stays "Life_Bottle" while its text key is "K_Assist_Life_Bottle".
    const char* name_ui = nullptr;      // null: "K_" + name
    // The default follows the final Name_UI, not the name, so setting name_ui moves the
    // description key as well.
    const char* description = nullptr;  // null: name_ui + "_Des"
    // Zero is a real price and differs from no price: S6 has the key Price with 0, while R0 has no
    // Price key at all.
    std::optional<int> price;
    std::optional<int> unlock_price;
    // Set only by S7, a Passive_Props entry whose type alone would give true.
    std::optional<bool> can_chick_use;  // empty: by type
    // Null for the Prop and Delivery types in this table, while warheads and resources use "".
    // Changing one into the other changes what a has("Path") test sees.
    const char* path = nullptr;
    // Unlike the optional fields, it is written even when empty, and it must not be null. D0 and
    // D1 leave it empty, so is_parcel refuses them and make_delivery_prop returns an empty record
    // for them.
    const char* pick_path = "";
    // A power of 0, as W22 has, is written to the row; W9 leaves the field empty and has no Power
    // key.
    std::optional<int> power;
    // Empty for guns, W6 and the two Delivery entries, so code that reads Prop_HP from a row has
    // to allow for a missing key.
    std::optional<int> prop_hp;
    // The letters are searched for one by one, so their order does not matter and other letters
    // are ignored. Both keys are written in either case, as true or false: "H" gives Show_HP_Des
    // true and Show_Power_Des false.
    const char* shows = "";             // 'P': Show_Power_Des, 'H': Show_HP_Des
    // Set only by W6, which shows "K_Auto_Pick" where its type would give "K_Initiative".
    const char* how_to_use = nullptr;   // null: by type
    // Needs 64 bits: an id such as 4101669263 is above 2147483647, the largest value of a 32-bit
    // int.
    std::optional<int64_t> pick_sound;  // empty: the pick-up's default sound
    // Entries that leave this out, such as the guns and R7, get neither recharge key, which
    // differs from NO_RECHARGE.
    Recharge recharge;
    // Mode 0 is a value of its own and not the same as leaving the field out: W7 has the key with
    // 0, R3 has no such key.
    std::optional<int> remove_mode;
    // Each Passive_Props entry in the table sets it, to "Helmet", "Back" or "Body", and no other
    // type does. Nothing here enforces that pairing, so a new worn prop without it simply lacks
    // the key.
    const char* location = nullptr;     // Generate_Location of worn props
    // make_row tests this field and not the type, so a new entry of type Gun that leaves it out
    // compiles but yields a row with no Ammo, Cool_Down or other gun keys.
    std::optional<Gun_Stats> gun;
    // A bare picture name without folder or extension. It lets an entry borrow another prop's
    // picture: N1 uses "Basketball", N3 and N4 use "Football".
    const char* icon = nullptr;         // null: the row's own picture, by name
};

// g++ 12 reports every field a designated initializer leaves at its default.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
const Prop_Entry PROP_TABLE[] = {
    {.index = "W0", .name = "Pistol", .type = GUN, .price = 100, .unlock_price = 0,
     .path = "Prop/Weapon/Pistol", .pick_path = "Prop/Pickable_Props/Pickable_Weapon/Pistol_pick",
     .power = 1, .shows = "P", .gun = Gun_Stats{18, 0.3, 0.5, 560, 0.03, 300}},
    {.index = "W1", .name = "SMG", .type = GUN, .price = 250, .unlock_price = 3,
     .path = "Prop/Weapon/SMG", .pick_path = "Prop/Pickable_Props/Pickable_Weapon/SMG_pick",
     .power = 1, .shows = "P", .gun = Gun_Stats{36, 0.1, 1.2, 420, 0.11, 340}},
    {.index = "W2", .name = "Shotgun", .type = GUN, .price = 300, .unlock_price = 3,
     .path = "Prop/Weapon/Shotgun", .pick_path = "Prop/Pickable_Props/Pickable_Weapon/Shotgun_Pick",
     .power = 1, .shows = "P", .gun = Gun_Stats{9, 0.6, 1.2, 360, 0.2, 420}},
    {.index = "W3", .name = "SniperRifle", .type = GUN, .price = 450, .unlock_price = 6,
     .path = "Prop/Weapon/Sniper_Rifle", .pick_path = "Prop/Pickable_Props/Pickable_Weapon/Sniper_Rifle_Pick",
     .power = 3, .shows = "P", .gun = Gun_Stats{8, 1.3, 2.5, 700, 0.0, 500}},
    {.index = "W4", .name = "Wood_Crate", .type = PROP, .price = 10, .unlock_price = 0,
     .pick_path = "Prop/Prop_Box", .prop_hp = 3, .shows = "H"},
    {.index = "W5", .name = "TNT", .type = PROP, .price = 25, .unlock_price = 1,
     .pick_path = "Prop/Prop_TNT02", .power = 4, .prop_hp = 2, .shows = "PH", .pick_sound = 4101669263},
    {.index = "W6", .name = "Bullet", .type = PROP, .price = 50, .unlock_price = 0,
     .pick_path = "Prop/Ammo_Box01", .how_to_use = "K_Auto_Pick"},
    {.index = "W7", .name = "Grenade", .type = ACTIVE, .price = 160, .unlock_price = 1,
     .path = "Prop/Initiative_Props/Grenade/Grenade_Weapon", .pick_path = "Prop/Initiative_Props/Grenade/Ammo_Box02",
     .power = 4, .prop_hp = 4, .shows = "PH", .recharge = recharge_every(20), .remove_mode = 0},
    {.index = "W8", .name = "Molotov", .type = ACTIVE, .price = 130, .unlock_price = 2,
     .path = "Prop/Initiative_Props/Molotov/Molotov_Weapon", .pick_path = "Prop/Initiative_Props/Molotov/Molotov_AmmoBox",
     .power = 1, .prop_hp = 4, .shows = "PH", .recharge = recharge_every(20), .remove_mode = 0},
    {.index = "W9", .name = "Smoke_Grenade", .type = ACTIVE, .price = 260, .unlock_price = 4,
     .path = "Prop/Initiative_Props/Smoke_Grenade/Smoke_Grenade_Weapon",
     .pick_path = "Prop/Initiative_Props/Smoke_Grenade/Smoke_Grenade_AmmoBox",
     .prop_hp = 4, .shows = "H", .recharge = recharge_every(20), .remove_mode = 0},
    {.index = "W10", .name = "Helmet01", .type = PASSIVE, .price = 100, .unlock_price = 2,
     .path = "Prop/Equipment/Helmet01/Helmet01", .pick_path = "Prop/Equipment/Helmet01/Helmet01_Pick",
     .prop_hp = 3, .shows = "H", .pick_sound = 3554676314, .recharge = NO_RECHARGE, .remove_mode = 1,
     .location = "Helmet"},
    {.index = "W11", .name = "Helmet02", .type = PASSIVE, .price = 220, .unlock_price = 5,
     .path = "Prop/Equipment/Helmet01/Helmet02", .pick_path = "Prop/Equipment/Helmet01/Helmet02_Pick",
     .prop_hp = 5, .shows = "H", .pick_sound = 3554676314, .recharge = NO_RECHARGE, .remove_mode = 1,
     .location = "Helmet"},
    {.index = "W12", .name = "Wood_Shield", .type = ACTIVE, .price = 100, .unlock_price = 2,
     .path = "Prop/Initiative_Props/Shield/Wood_Shield_Weapon", .pick_path = "Prop/Initiative_Props/Shield/Wood_Shied_Pick",
     .prop_hp = 12, .shows = "H", .pick_sound = 2452735654, .recharge = NO_RECHARGE, .remove_mode = 1},
    {.index = "W13", .name = "Iron_Shield", .type = ACTIVE, .price = 300, .unlock_price = 4,
     .path = "Prop/Initiative_Props/Shield/Iron_Shield_Weapon", .pick_path = "Prop/Initiative_Props/Shield/Iron_Shied_Pick",
     .prop_hp = 36, .shows = "H", .pick_sound = 2115245125, .recharge = NO_RECHARGE, .remove_mode = 1},
    {.index = "W14", .name = "Dagger", .type = ACTIVE, .price = 200, .unlock_price = 2,
     .path = "Prop/Initiative_Props/Dagger01/Dagger", .pick_path = "Prop/Initiative_Props/Dagger01/Dagger01_Pick",
     .power = 3, .prop_hp = 1, .shows = "P", .recharge = NO_RECHARGE, .remove_mode = 1},
    {.index = "W15", .name = "TNT_Bag", .type = PASSIVE, .price = 30, .unlock_price = 2,
     .path = "Prop/Equipment/TNT_Bag/TNT_Bag", .pick_path = "Prop/Equipment/TNT_Bag/TNT_Bag_Pick",
     .prop_hp = 1, .shows = "P", .pick_sound = 4101669263, .recharge = NO_RECHARGE, .remove_mode = 1,
     .location = "Back"},
    {.index = "W16", .name = "Shock_Grenade", .type = ACTIVE, .price = 320, .unlock_price = 6,
     .path = "Prop/Initiative_Props/Shock_Grenade/Shock_Grenade_Weapon",
     .pick_path = "Prop/Initiative_Props/Shock_Grenade/Shock_Grenade_AmmoBox",
     .prop_hp = 4, .shows = "H", .recharge = recharge_every(20), .remove_mode = 0},
    {.index = "W17", .name = "Silencer", .type = WARHEAD, .price = 450, .unlock_price = 5,
     .path = "", .pick_path = "Prop/Initiative_Props/Silencer/Silencer_Pick",
     .prop_hp = 1, .recharge = NO_RECHARGE, .remove_mode = 1},
    {.index = "W18", .name = "Revolver", .type = GUN, .price = 350, .unlock_price = 5,
     .path = "Prop/Weapon/Revolver", .pick_path = "Prop/Pickable_Props/Pickable_Weapon/Revolver_pick",
     .power = 2, .shows = "P", .gun = Gun_Stats{6, 0.2, 0.7, 610, 0.05, 400}},
    {.index = "W19", .name = "RPG", .type = GUN, .price = 650, .unlock_price = 8,
     .path = "Prop/Weapon/RPG", .pick_path = "Prop/Pickable_Props/Pickable_Weapon/RPG_Pick",
     .power = 5, .shows = "P", .gun = Gun_Stats{1, 0.3, 2.6, 600, 0.0, 350}},
    {.index = "W20", .name = "Flashlight", .type = WARHEAD, .price = 80, .unlock_price = 1,
     .path = "", .pick_path = "Prop/Equipment/Flashlight/Flashlight_Pick",
     .prop_hp = 1, .recharge = NO_RECHARGE, .remove_mode = 1},
    {.index = "W21", .name = "Mine", .type = ACTIVE, .price = 220, .unlock_price = 2,
     .path = "Prop/Initiative_Props/Mine/Mine_Weapon", .pick_path = "Prop/Initiative_Props/Mine/Mine_AmmoBox",
     .power = 3, .prop_hp = 5, .shows = "PH", .recharge = recharge_every(15), .remove_mode = 0},
    {.index = "W22", .name = "Portable_Bunker", .type = ACTIVE, .price = 260, .unlock_price = 4,
     .path = "Prop/Initiative_Props/Portable_Bunker/Portable_Bunker_Weapon",
     .pick_path = "Prop/Initiative_Props/Portable_Bunker/Portable_Bunker_Pick",
     .power = 0, .prop_hp = 1, .shows = "H", .recharge = NO_RECHARGE, .remove_mode = 1},

    {.index = "S0", .name = "Cigar", .type = ACTIVE, .price = 100, .unlock_price = 2,
     .path = "Prop/Drug/Cigar/Cigar", .pick_path = "Prop/Drug/Cigar/Cigar_Pick",
     .prop_hp = 4, .shows = "H", .pick_sound = 3000807562, .recharge = recharge_every(20), .remove_mode = 0},
    {.index = "S1", .name = "Energy_Drink", .type = ACTIVE, .price = 150, .unlock_price = 0,
     .path = "Prop/Drug/Energy_Drink/Energy_Drink", .pick_path = "Prop/Drug/Energy_Drink/Energy_Drink_Pick",
     .prop_hp = 3, .shows = "H", .pick_sound = 2375419968, .recharge = NO_RECHARGE, .remove_mode = 1},
    {.index = "S2", .name = "Medicalkit", .type = PASSIVE, .price = 250, .unlock_price = 4,
     .path = "Prop/Equipment/MedicalKit/MedicalKit", .pick_path = "Prop/Equipment/MedicalKit/MedicalKit_Pick",
     .prop_hp = 14, .shows = "H", .recharge = NO_RECHARGE, .remove_mode = 1, .location = "Back"},
    {.index = "S3", .name = "Potato_Chips", .type = ACTIVE, .price = 180, .unlock_price = 3,
     .path = "Prop/Drug/Potato_Chips/Potato_Chips", .pick_path = "Prop/Drug/Potato_Chips/Potato_Chips_Pick",
     .prop_hp = 1, .pick_sound = 3067582586, .recharge = NO_RECHARGE, .remove_mode = 1},
    {.index = "S4", .name = "Talisman", .type = PASSIVE, .price = 280, .unlock_price = 5,
     .path = "Prop/Equipment/Talisman/Talisman", .pick_path = "Prop/Equipment/Talisman/Talisman_Pick",
     .prop_hp = 3, .recharge = NO_RECHARGE, .remove_mode = 1, .location = "Body"},
    {.index = "S5", .name = "Tough_Candy", .type = ACTIVE, .price = 180, .unlock_price = 4,
     .path = "Prop/Drug/Tough_Candy/Tough_Candy", .pick_path = "Prop/Drug/Tough_Candy/Tough_Candy_Pick",
     .prop_hp = 3, .recharge = NO_RECHARGE, .remove_mode = 1},
    {.index = "S6", .name = "Life_Bottle", .type = ACTIVE,
     .name_ui = "K_Assist_Life_Bottle", .description = "K_Assist_Life_Bottle_Des", .price = 0, .unlock_price = 0,
     .path = "Prop/Drug/Assist_Life_Bottle/Life_Bottle", .pick_path = "Prop/Drug/Assist_Life_Bottle/Life_Bottle_Pick",
     .prop_hp = 1, .recharge = NO_RECHARGE, .remove_mode = 1},
    {.index = "S7", .name = "Cloak", .type = PASSIVE, .price = 200, .unlock_price = 3, .can_chick_use = false,
     .path = "Prop/Equipment/Cloak/Cloak", .pick_path = "Prop/Equipment/Cloak/Cloak_Pick",
     .prop_hp = 8, .shows = "H", .recharge = recharge_every(4), .remove_mode = 0, .location = "Back"},

    {.index = "L0", .name = "AP_Warhead", .type = WARHEAD, .price = 450, .unlock_price = 3,
     .path = "", .pick_path = "Prop/Weapon/Warhead/AP_Warhead_Pick",
     .prop_hp = 1, .recharge = NO_RECHARGE, .remove_mode = 1},
    {.index = "L1", .name = "Fire_Warhead", .type = WARHEAD, .price = 450, .unlock_price = 0,
     .path = "", .pick_path = "Prop/Weapon/Warhead/Fire_Warhead_Pick",
     .prop_hp = 1, .recharge = NO_RECHARGE, .remove_mode = 1},
    {.index = "L2", .name = "Ice_Warhead", .type = WARHEAD, .price = 450, .unlock_price = 3,
     .path = "", .pick_path = "Prop/Weapon/Warhead/Ice_Warhead_Pick",
     .prop_hp = 1, .recharge = NO_RECHARGE, .remove_mode = 1},
    {.index = "L3", .name = "EMP_Warhead", .type = WARHEAD, .price = 450, .unlock_price = 3,
     .path = "", .pick_path = "Prop/Weapon/Warhead/EMP_Warhead_Pick",
     .prop_hp = 1, .recharge = NO_RECHARGE, .remove_mode = 1},
    {.index = "L4", .name = "Jetpack", .type = PASSIVE, .price = 360, .unlock_price = 4,
     .path = "Prop/Equipment/Jetpack/Jetpack", .pick_path = "Prop/Equipment/Jetpack/Jetpack_Pick",
     .prop_hp = 100, .shows = "H", .pick_sound = 3793102675, .recharge = recharge_every(1), .remove_mode = 0,
     .location = "Back"},
    {.index = "L5", .name = "Ammo_Bag", .type = PASSIVE, .price = 250, .unlock_price = 3,
     .path = "Prop/Equipment/Ammo_Bag/Ammo_Bag", .pick_path = "Prop/Equipment/Ammo_Bag/Ammo_Bag_Pick",
     .prop_hp = 4, .shows = "H", .recharge = recharge_every(16), .remove_mode = 0, .location = "Back"},
    {.index = "L6", .name = "EMP_Grenade", .type = ACTIVE, .price = 180, .unlock_price = 4,
     .path = "Prop/Initiative_Props/EMP_Grenade/EMP_Grenade_Weapon",
     .pick_path = "Prop/Initiative_Props/EMP_Grenade/EMP_Grenade_AmmoBox",
     .prop_hp = 4, .shows = "H", .recharge = recharge_every(20), .remove_mode = 0},
    {.index = "L7", .name = "Infrared_Sight_Glass", .type = PASSIVE, .price = 420, .unlock_price = 6,
     .path = "Prop/Equipment/Infrared_Sight_Glass/Infrared_Sight_Glass",
     .pick_path = "Prop/Equipment/Infrared_Sight_Glass/Infrared_Sight_Glass_Pick",
     .prop_hp = 1, .recharge = NO_RECHARGE, .remove_mode = 0, .location = "Helmet"},
    {.index = "L8", .name = "Energy_Shield_Helmet", .type = PASSIVE, .price = 400, .unlock_price = 6,
     .path = "Prop/Equipment/Energy_Shield_Helmet/Energy_Shield_Helmet",
     .pick_path = "Prop/Equipment/Energy_Shield_Helmet/Energy_Shield_Helmet_Pick",
     .prop_hp = 1, .recharge = NO_RECHARGE, .remove_mode = 0, .location = "Helmet"},
    {.index = "L9", .name = "Squad_Transport_Unit", .type = ACTIVE, .price = 300, .unlock_price = 4,
     .path = "Prop/Initiative_Props/Squad_Transport_Unit/Squad_Transport_Unit",
     .pick_path = "Prop/Initiative_Props/Squad_Transport_Unit/Squad_Transport_Unit_Pick",
     .prop_hp = 1, .recharge = NO_RECHARGE, .remove_mode = 0},
    {.index = "L10", .name = "Ice_Grenade", .type = ACTIVE, .price = 440, .unlock_price = 4,
     .path = "Prop/Initiative_Props/Ice_Grenade/Ice_Grenade_Weapon",
     .pick_path = "Prop/Initiative_Props/Ice_Grenade/Ice_Grenade_AmmoBox",
     .prop_hp = 4, .shows = "H", .recharge = recharge_every(20), .remove_mode = 0},
    {.index = "L11", .name = "Excreta_Grenade", .type = ACTIVE, .price = 160, .unlock_price = 2,
     .path = "Prop/Initiative_Props/Excreta_Grenade/Excreta_Grenade_Weapon",
     .pick_path = "Prop/Initiative_Props/Excreta_Grenade/Excreta_Grenade_Ammo_Box",
     .prop_hp = 4, .shows = "H", .recharge = recharge_every(20), .remove_mode = 0},
    {.index = "L12", .name = "Fire_Balloon", .type = PASSIVE, .price = 160, .unlock_price = 2,
     .path = "Prop/Equipment/Fire_Balloon/Fire_Balloon", .pick_path = "Prop/Equipment/Fire_Balloon/Fire_Balloon_Pick",
     .prop_hp = 1, .recharge = recharge_every(8), .remove_mode = 0, .location = "Back"},
    {.index = "L13", .name = "Tesla_Coil", .type = PASSIVE, .price = 320, .unlock_price = 4,
     .path = "Prop/Equipment/Tesla_Coil/Tesla_Coil", .pick_path = "Prop/Equipment/Tesla_Coil/Tesla_Coil_Pick",
     .prop_hp = 5, .shows = "H", .recharge = recharge_every(5), .remove_mode = 0, .location = "Back"},

    {.index = "R0", .name = "Alloy", .type = RESOURCES, .has_index = false,
     .path = "", .pick_path = "Prop/Pickable_Props/Resources/Alloy",
     .prop_hp = 3, .recharge = NO_RECHARGE, .remove_mode = 1},
    {.index = "R1", .name = "Chip", .type = RESOURCES, .has_index = false,
     .path = "", .pick_path = "Prop/Pickable_Props/Resources/Chip",
     .prop_hp = 3, .recharge = NO_RECHARGE, .remove_mode = 1},
    {.index = "R2", .name = "Herb", .type = RESOURCES, .has_index = false,
     .path = "", .pick_path = "Prop/Pickable_Props/Resources/Herb",
     .prop_hp = 3, .recharge = NO_RECHARGE, .remove_mode = 1},
    {.index = "R3", .name = "Gem", .type = RESOURCES, .has_index = false,
     .path = "", .pick_path = "Prop/Pickable_Props/Resources/Gem01",
     .prop_hp = 1, .recharge = NO_RECHARGE},
    {.index = "R4", .name = "Intelligence", .type = RESOURCES, .has_index = false,
     .path = "", .pick_path = "Prop/Pickable_Props/Resources/Intelligence",
     .prop_hp = 13, .recharge = NO_RECHARGE, .remove_mode = 1},
    // The two descriptions are crossed on purpose.
    {.index = "R5", .name = "Intelligence_Key", .type = RESOURCES, .has_index = false,
     .description = "K_Intelligence_Main_Des",
     .path = "", .pick_path = "Prop/Pickable_Props/Resources/Intelligence_Key",
     .prop_hp = 3, .recharge = NO_RECHARGE, .remove_mode = 1, .icon = "Intelligence_Main"},
    {.index = "R6", .name = "Intelligence_Main", .type = RESOURCES, .has_index = false,
     .description = "K_Intelligence_Key_Des",
     .path = "", .pick_path = "Prop/Pickable_Props/Resources/Intelligence_Main",
     .prop_hp = 3, .recharge = NO_RECHARGE, .remove_mode = 1},
    {.index = "R7", .name = "Coin", .type = RESOURCES, .has_index = false,
     .path = "", .pick_path = "Prop/Pickable_Props/Resources/Coin", .prop_hp = 1},
    {.index = "R8", .name = "Ammo_Box", .type = RESOURCES, .has_index = false,
     .path = "", .pick_path = "Prop/Ammo_Box01", .prop_hp = 1},
    {.index = "R9", .name = "Magazine", .type = RESOURCES, .has_index = false,
     .path = "", .pick_path = "Prop/Magazine", .prop_hp = 1},
    {.index = "R10", .name = "Blood_Bottle", .type = RESOURCES, .has_index = false,
     .path = "", .pick_path = "Prop/Drug/Blood_Bottle", .prop_hp = 1},

    {.index = "A0", .name = "Stone_Giant_Relic", .type = ACTIVE, .has_index = false, .price = 0, .unlock_price = 0,
     .path = "Prop/Initiative_Props/Stone_Giant_Relic/Stone_Giant_Relic_Weapon",
     .pick_path = "Prop/Initiative_Props/Stone_Giant_Relic/Stone_Giant_Relic_Pick",
     .power = 1, .prop_hp = 3, .shows = "H", .recharge = NO_RECHARGE, .remove_mode = 1},
    {.index = "D0", .name = "Parachute", .type = DELIVERY, .price = 50, .unlock_price = 0},
    {.index = "D1", .name = "Airdrop_Pod", .type = DELIVERY, .price = 320, .unlock_price = 10},
    {.index = "N0", .name = "Basketball", .type = ACTIVE, .price = 10, .unlock_price = 0,
     .path = "Prop/Initiative_Props/Basketball/Basketball_Prop",
     .pick_path = "Prop/Initiative_Props/Basketball/Basketball_Pick",
     .power = 1, .prop_hp = 1, .recharge = NO_RECHARGE, .remove_mode = 1},
    {.index = "N1", .name = "Bomb01", .type = ACTIVE, .price = 10, .unlock_price = 0,
     .path = "", .pick_path = "Prop/Bomb01", .power = 4, .prop_hp = 1, .icon = "Basketball"},
    {.index = "N2", .name = "Football", .type = PROPS, .price = 10, .unlock_price = 0,
     .path = "Prop/Initiative_Props/Basketball/Basketball_Prop", .pick_path = "Prop/Football/Football",
     .power = 1, .prop_hp = 1},
    {.index = "N3", .name = "Ice_Cube", .type = PROPS, .price = 0, .unlock_price = 0,
     .path = "", .pick_path = "Prop/Initiative_Props/Ice_Grenade/Ice_Grenade_Cube",
     .power = 0, .prop_hp = 1, .icon = "Football"},
    {.index = "N4", .name = "Shit", .type = PROPS, .price = 0, .unlock_price = 0,
     .path = "", .pick_path = "Prop/Shit/Shit", .power = 0, .prop_hp = 1, .icon = "Football"},
    {.index = "M0", .name = "Map_Piece", .type = MISSION_PROP, .has_index = false,
     .path = "Prop/Mission_Props/Map_Piece", .pick_path = "Prop/Mission_Props/Map_Piece",
     .prop_hp = 1, .recharge = NO_RECHARGE, .remove_mode = 1},
    {.index = "B0", .name = "Legion_Flag", .type = ACTIVE, .price = 0, .unlock_price = 0,
     .path = "Prop/Initiative_Props/Legion_Flag/Legion_Flag_Weapon",
     .pick_path = "Prop/Initiative_Props/Legion_Flag/Legion_Flag_Pick",
     .prop_hp = 8, .shows = "H", .recharge = NO_RECHARGE, .remove_mode = 1},
    {.index = "DLC0", .name = "Morv_Cake", .type = ACTIVE, .price = 2800, .unlock_price = 10,
     .path = "Prop/Drug/Morv_Cake/Morv_Cake", .pick_path = "Prop/Drug/Morv_Cake/Morv_Cake_Pick",
     .prop_hp = 1, .recharge = NO_RECHARGE, .remove_mode = 1},
};
#pragma GCC diagnostic pop

// Compares the characters. Using == on two const char* would compare addresses, which equal text
// does not guarantee to match.
bool is(const char* type, const char* family) { return std::strcmp(type, family) == 0; }

// Gives the default for Can_Chick_Use; an entry's own can_chick_use takes precedence over it in
// make_row.
bool chick_use_by_type(const char* type) {
    return is(type, GUN) || is(type, PASSIVE) || is(type, WARHEAD) || is(type, DELIVERY);
}

// Asked only when an entry has no how_to_use of its own. The last return catches each type not
// named above it, guns and warheads included, so a new type needs its own line here if
// "K_Initiative" does not fit.
const char* how_to_use_by_type(const char* type) {
    if (is(type, PASSIVE)) return "K_Passive";
    if (is(type, RESOURCES) || is(type, MISSION_PROP)) return "K_Recycle";
    if (is(type, DELIVERY)) return "K_Airdrop";
    return "K_Initiative";
}

// Carries the table's rule for optional fields: an empty one adds no key, so has() on the row
// tells "not given" from "given as 0". T is deduced from the field, which lets the same helper
// write int and int64_t. The const char* fields are not optionals and are tested for null in
// make_row instead.
template <class T>
void put(Dictionary& row, const char* key, const std::optional<T>& value) {
    // Tests whether the optional holds something, not whether the value is non-zero. An
    // unlock_price of 0 passes and is written as 0.
    if (value) row.set(key, *value);
}

// Writes the six keys as a group, so a row has either all of them or none.
void put_gun_stats(Dictionary& row, const Gun_Stats& g) {
    row.set("Ammo", g.ammo);
    row.set("Cool_Down", g.cool_down);
    row.set("Load_Time", g.load_time);
    row.set("Bullet_Range", g.bullet_range);
    row.set("Bullet_Deviation", g.bullet_deviation);
    row.set("Gunshot_Alert_Range", g.gunshot_alert_range);
}

// Turns one table entry into a row, filling in defaults by name and type. Keys fall into two
// groups: those written for each row, such as Name, Icon, Can_Chick_Use, Pick_Path and the two
// Show flags, and those left out when the entry does not give them. The result can still be
// written to; build_prop_catalogue locks it.
Dictionary make_row(const Prop_Entry& p) {
    // Worked out first because the description default below is built on it: "Pistol" gives
    // "K_Pistol", and that gives "K_Pistol_Des".
    const String name_ui = p.name_ui ? String(p.name_ui) : cat("K_", p.name);
    const String shows = p.shows;
    Dictionary row;
    row.set("Name", p.name);
    row.set("Name_UI", name_ui);
    row.set("Prop_Type", p.type);
    if (p.has_index) row.set("Prop_Index", p.index);
    // R5 is named "Intelligence_Key" but sets an icon, so it gets
    // "Picture/Prop/Icon/Intelligence_Main.png".
    row.set("Icon", cat(ICON_FOLDER, p.icon ? p.icon : p.name, ".png"));
    put(row, "Price", p.price);
    put(row, "Unlock_Price", p.unlock_price);
    // The default is computed even when the entry has its own value, and is then dropped: for S7
    // the type gives true and the entry's false wins.
    row.set("Can_Chick_Use", p.can_chick_use.value_or(chick_use_by_type(p.type)));
    // Tests for null, not for empty text, so the "" of a warhead still produces a Path key.
    if (p.path) row.set("Path", p.path);
    row.set("Pick_Path", p.pick_path);
    put(row, "Power", p.power);
    put(row, "Prop_HP", p.prop_hp);
    row.set("Show_Power_Des", shows.find('P') != String::npos);
    row.set("Show_HP_Des", shows.find('H') != String::npos);
    row.set("How_To_Use", p.how_to_use ? p.how_to_use : how_to_use_by_type(p.type));
    // Uses name_ui and not p.name, so an entry with its own UI key gets the matching description
    // key: "K_Assist_Life_Bottle" leads to "K_Assist_Life_Bottle_Des".
    row.set("Prop_Description", p.description ? String(p.description) : cat(name_ui, "_Des"));
    put(row, "Pick_Sound_ID", p.pick_sound);
    // Two tests for three cases: NO_RECHARGE passes this one and fails the next, so its row says
    // false and holds no time.
    if (p.recharge.present) row.set("Recharge_Available", p.recharge.available);
    if (p.recharge.available) row.set("Recharge_Time", p.recharge.time);
    put(row, "Remove_Mode", p.remove_mode);
    if (p.location) row.set("Generate_Location", p.location);
    // The optional is read only after the test; dereferencing an empty one is undefined behaviour.
    if (p.gun) put_gun_stats(row, *p.gun);
    return row;
}

}  // namespace

// Rows are handed out shared (members, lists, get_prop_row), so the rows and
// the catalogue are read-only: a reader that writes one spoils nobody's.
Dictionary GameData::build_prop_catalogue() {
    Dictionary catalogue;
    for (const Prop_Entry& p : PROP_TABLE) {
        Dictionary row = make_row(p);
        // Each row gets its own lock besides the one on the catalogue, because get_prop_row and
        // the lists hand rows out on their own. It comes after make_row, which still has to add
        // keys.
        row.make_read_only();
        // Uses the entry's index and not the row's Prop_Index, which rows with has_index false do
        // not have.
        catalogue.set(p.index, row);
    }
    // Has to follow the loop: a catalogue locked earlier could not take the remaining rows.
    catalogue.make_read_only();
    return catalogue;
}

// Looks a row up in All_Props and answers with an empty Dictionary when there is none, so callers
// can test empty() instead of handling a null. A row that is found is the shared read-only one; a
// caller that wants to change it has to work on a copy.
Dictionary GameData::get_prop_row(const String& index) const {
    // An empty index and "0" count as "no prop" and return without a warning. Only an index that
    // claims to name a prop and is not in the catalogue gets logged below.
    if (index.empty() || index == "0") return Dictionary();
    const Variant* row = All_Props.find(index);
    // The null test must come first, since the type test reads through the pointer.
    if (!row || !row->is<Dictionary>()) {
        log_warning(cat("未知道具索引：", index));
        return Dictionary();
    }
    return row->get<Dictionary>();
}

// Builds a list of rows in the order given. The result has exactly as many elements as the
// argument: an unknown index leaves an empty Dictionary in its place, so {"W0", "0", "W1"} gives
// three elements with the middle one empty. All_Props must be filled before this is called, or
// each lookup returns an empty row.
Array GameData::prop_rows(std::initializer_list<const char*> indexes) const {
    Array rows;
    for (const char* index : indexes) rows.push_back(get_prop_row(index));
    return rows;
}

// Registers the catalogue's members under the names given as strings. The compiler checks only the
// member pointer, so renaming a member does not rename its property, and a misspelt string goes
// unnoticed here. A new table entry can be reached through All_Props and get_prop_row at once; a
// property of its own also needs a member and a line here.
void GameData::bind_prop_catalogue(ClassInfo& c) {
    c.property("All_Props", &GameData::All_Props);
    c.property("All_Weapon_List", &GameData::All_Weapon_List);
    c.property("All_Ammo_List", &GameData::All_Ammo_List);
    c.property("All_Armor_List", &GameData::All_Armor_List);
    c.property("All_Medicine_List", &GameData::All_Medicine_List);
    c.property("All_Ed_Prop_List", &GameData::All_Ed_Prop_List);
    c.property("All_Warhead_List", &GameData::All_Warhead_List);
    c.property("All_Equipment_List", &GameData::All_Equipment_List);
    c.property("All_Artifact", &GameData::All_Artifact);
    c.property("All_Delivery_Equipment_List", &GameData::All_Delivery_Equipment_List);
    c.property("Pistol", &GameData::Pistol);
    c.property("SMG", &GameData::SMG);
    c.property("Shotgun", &GameData::Shotgun);
    c.property("SniperRifle", &GameData::SniperRifle);
    c.property("Wood_Crate", &GameData::Wood_Crate);
    c.property("TNT", &GameData::TNT);
    // Property names do not come from the table: the entry closest to this one, W6, is named
    // "Bullet". Code that looks props up by Name cannot use that text as a property name.
    c.property("General_Bullet", &GameData::General_Bullet);
    c.property("Grenade", &GameData::Grenade);
    c.property("Molotov", &GameData::Molotov);
    c.property("Smoke_Grenade", &GameData::Smoke_Grenade);
    c.property("Helmet01", &GameData::Helmet01);
    c.property("Helmet02", &GameData::Helmet02);
    c.property("Wood_Shield", &GameData::Wood_Shield);
    c.property("Iron_Shield", &GameData::Iron_Shield);
    c.property("Dagger", &GameData::Dagger);
    c.property("TNT_Bag", &GameData::TNT_Bag);
    c.property("Shock_Grenade", &GameData::Shock_Grenade);
    c.property("Silencer", &GameData::Silencer);
    c.property("Revolver", &GameData::Revolver);
    c.property("RPG", &GameData::RPG);
    c.property("Flashlight", &GameData::Flashlight);
    c.property("Mine", &GameData::Mine);
    c.property("Portable_Bunker", &GameData::Portable_Bunker);
    c.property("Cigar", &GameData::Cigar);
    c.property("Energy_Drink", &GameData::Energy_Drink);
    c.property("Medicalkit", &GameData::Medicalkit);
    c.property("Potato_Chips", &GameData::Potato_Chips);
    c.property("Talisman", &GameData::Talisman);
    c.property("Tough_Candy", &GameData::Tough_Candy);
    c.property("Life_Bottle", &GameData::Life_Bottle);
    c.property("Cloak", &GameData::Cloak);
    c.property("AP_Warhead", &GameData::AP_Warhead);
    c.property("Fire_Warhead", &GameData::Fire_Warhead);
    c.property("Ice_Warhead", &GameData::Ice_Warhead);
    c.property("EMP_Warhead", &GameData::EMP_Warhead);
    c.property("Jetpack", &GameData::Jetpack);
    c.property("Ammo_Bag", &GameData::Ammo_Bag);
    c.property("EMP_Grenade", &GameData::EMP_Grenade);
    c.property("Infrared_Sight_Glass", &GameData::Infrared_Sight_Glass);
    c.property("Energy_Shield_Helmet", &GameData::Energy_Shield_Helmet);
    c.property("Squad_Transport_Unit", &GameData::Squad_Transport_Unit);
    c.property("Ice_Grenade", &GameData::Ice_Grenade);
    c.property("Excreta_Grenade", &GameData::Excreta_Grenade);
    c.property("Fire_Balloon", &GameData::Fire_Balloon);
    c.property("Tesla_Coil", &GameData::Tesla_Coil);
    // The resource properties carry a "_Data" suffix that the table names lack, as with
    // "Alloy_Data" and the entry named "Alloy".
    c.property("Alloy_Data", &GameData::Alloy_Data);
    c.property("Chip_Data", &GameData::Chip_Data);
    c.property("Herb_Data", &GameData::Herb_Data);
    c.property("Gem_Data", &GameData::Gem_Data);
    c.property("Intelligence_Data", &GameData::Intelligence_Data);
    c.property("Intelligence_Key_Data", &GameData::Intelligence_Key_Data);
    c.property("Intelligence_Main_Data", &GameData::Intelligence_Main_Data);
    c.property("Coin_Data", &GameData::Coin_Data);
    c.property("Ammo_Box_Data", &GameData::Ammo_Box_Data);
    c.property("Magazine_Data", &GameData::Magazine_Data);
    c.property("Blood_Bottle_Data", &GameData::Blood_Bottle_Data);
    // Another name that differs from the table, where A0 is plain "Stone_Giant_Relic".
    c.property("Artifact_Stone_Giant_Relic", &GameData::Artifact_Stone_Giant_Relic);
    c.property("Parachute", &GameData::Parachute);
    c.property("Airdrop_Pod", &GameData::Airdrop_Pod);
    c.property("Basketball", &GameData::Basketball);
    c.property("Bomb01", &GameData::Bomb01);
    c.property("Football", &GameData::Football);
    c.property("Ice_Cube", &GameData::Ice_Cube);
    c.property("Shit", &GameData::Shit);
    c.property("Map_Piece", &GameData::Map_Piece);
    c.property("Legion_Flag", &GameData::Legion_Flag);
    c.property("Morv_Cake", &GameData::Morv_Cake);
    // The only method bound here. Callers that use it get the same answers as C++ code: an empty
    // Dictionary for "0" or an empty index, and one with a logged warning for an unknown index.
    c.method("get_prop_row", &GameData::get_prop_row, CALL_SCRIPT);
}

}  // namespace ff::game
