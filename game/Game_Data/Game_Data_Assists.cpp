// The assist catalogue of GameData: what the three shopkeepers sell beside
// their goods, and the skill pages' reach to the unlocked shopkeepers. The
// shops' assist cards, the skill pages and the assist launcher read the rows;
// the player's state of each assist lives in the *_Available_Assist lists.
#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"

#include <cstring>

namespace ff::game {
namespace {

// Builds the read-only assist rows from one constant table and carries the shops' unlock state
// between the saved flags, the shared record and the screens. While a GameData is constructed,
// assist_catalogue_row runs once for each Assist_ member and assists_by_index then gathers those
// members, so All_Assist must stay declared after them in the class. The remaining operations work
// on a live object: one notifies the player's skill page, one fills NPC_Unlock_State_Net from the
// saved flags, and one replaces that record with a checked copy from the host.
constexpr const char* ICON_FOLDER = "Picture/UI/Assist/";
// The three resource packs share one card picture.
constexpr const char* PACK_ICON = "Assist_Resource_Pack";
constexpr const char* SCENE_FOLDER = "Skill/Assist/";

struct Amount {
    const char* resource;
    int amount;
};

// The two price lists do not own their elements. Their backing arrays live as long as ASSIST_TABLE
// because the entries are plain aggregates; a constructor taking these lists would leave them
// dangling.
struct Assist_Entry {
    const char* index;
    // Also the stem of the translation keys, of the icon file (resource packs excepted) and of the
    // scene path, so a rename here moves all of them.
    const char* name;
    const char* npc;
    std::initializer_list<Amount> unlock;
    std::initializer_list<Amount> buy;
    // In the table this is the opposite of `field`: an assist is either an upgrade or has a scene
    // to launch.
    bool upgrade;
    int upgrade_num;
    bool field;  // launched in the field: it has a scene
};

const Assist_Entry ASSIST_TABLE[] = {
    {"P0", "Assist_Bombing", "PigSally", {{"Money", 2400}, {"Alloy", 20}}, {{"Money", 1200}, {"Alloy", 2}}, false, 1,
     true},
    {"P1", "Assist_Weapon_Slot_Upgrade", "PigSally", {{"Money", 0}, {"Alloy", 0}}, {{"Money", 4200}}, true, 1, false},
    {"P2", "Assist_Alloy_Resource_Pack", "PigSally", {{"Money", 0}, {"Alloy", 0}}, {{"Money", 3600}}, true, 1, false},
    {"V0", "Assist_Clone", "Victor", {{"Money", 3600}, {"Chip", 12}, {"Alloy", 12}},
     {{"Money", 800}, {"Chip", 2}, {"Alloy", 2}}, false, 1, true},
    {"V1", "Assist_Chip_Resource_Pack", "Victor", {{"Money", 0}, {"Alloy", 0}}, {{"Money", 3600}}, true, 1, false},
    {"E0", "Assist_Life_Bottle", "ToadEd", {{"Money", 2400}, {"Herb", 24}}, {{"Money", 1000}, {"Herb", 4}}, false, 1,
     true},
    {"E1", "Assist_Herb_Resource_Pack", "ToadEd", {{"Money", 0}, {"Alloy", 0}}, {{"Money", 3600}}, true, 1, false},
};

// The card shows the prices in this order.
Dictionary price(std::initializer_list<Amount> amounts) {
    Dictionary out;
    // An amount of 0 still gets its key: P1's unlock price becomes {"Money": 0, "Alloy": 0}, not
    // an empty dictionary.
    for (const Amount& a : amounts) out.set(a.resource, a.amount);
    out.make_read_only();
    return out;
}

// Matches P2, V1 and E1 by a part of their name; a new pack gets the shared picture only if its
// name contains this text.
bool is_resource_pack(const char* name) { return std::strstr(name, "_Resource_Pack") != nullptr; }

}  // namespace

// Shared by its member and All_Assist, so read-only.
Dictionary GameData::assist_catalogue_row(const char* index) {
    for (const Assist_Entry& a : ASSIST_TABLE) {
        // Compares the text, since equal literals need not share an address.
        if (std::strcmp(a.index, index) != 0) continue;
        const String name_ui = cat("K_", a.name);
        // For "V1" the icon is "Picture/UI/Assist/Assist_Resource_Pack.png", the description key
        // "K_Assist_Chip_Resource_Pack_Des" and the path empty; for "V0" the path is
        // "Skill/Assist/Assist_Clone".
        Dictionary row{{"Name", a.name},
                       {"Name_UI", name_ui},
                       {"Prop_Type", "Assist"},
                       {"NPC", a.npc},
                       {"Assist_Index", a.index},
                       {"Icon", cat(ICON_FOLDER, is_resource_pack(a.name) ? PACK_ICON : a.name, ".png")},
                       {"Unlock_Resources", price(a.unlock)},
                       {"Buy_Resources", price(a.buy)},
                       {"Upgrade_Mode", a.upgrade},
                       {"Upgrade_Num", a.upgrade_num},
                       {"Path", a.field ? cat(SCENE_FOLDER, a.name) : String()},
                       {"Assist_Description", cat(name_ui, "_Des")}};
        row.make_read_only();
        return row;
    }
    log_error(cat("协助技能目录缺少：", index));
    return Dictionary();
}

Dictionary GameData::assists_by_index() const {
    Dictionary all;
    // A new assist needs a table entry, a member, a place in this list and a property in
    // bind_assists.
    for (const Dictionary* row : {&Assist_Bombing, &Assist_Weapon_Slot_Upgrade, &Assist_Alloy_Resource_Pack,
                                  &Assist_Clone, &Assist_Chip_Resource_Pack, &Assist_Life_Bottle,
                                  &Assist_Herb_Resource_Pack})
        all.set(row->get("Assist_Index"), *row);
    all.make_read_only();
    return all;
}

// The skill pages open the categories of the shopkeepers unlocked so far.
void GameData::update_skill_unlock_state() {
    // Without a player the request is dropped, not queued, so the skill page changes only on a
    // later call.
    Character_Player_Control* player = Global::get() ? Global::get()->get_player() : nullptr;
    if (!player) {
        log_warning("没有玩家，技能解锁状态未更新");
        return;
    }
    player->call_part_named("DeviceUI/Skill_System_UI", "update_skill_unlock_state");
}

void GameData::share_NPC_unlock_state() {
    // The keys must stay the three that puppet_set_NPC_unlock_state accepts. The pharmacy is "Ed"
    // here but "ToadEd" in the assist rows' "NPC", so the two names cannot be used for each other.
    NPC_Unlock_State_Net = Dictionary{{"PigSally", PigSally_Unlocked}, {"Victor", Victor_Unlocked}, {"Ed", Ed_Unlocked}};
}

void GameData::puppet_set_NPC_unlock_state(const Dictionary& state) {
    for (const char* shop : {"PigSally", "Victor", "Ed"}) {
        const Variant* open = state.find(shop);
        // Size 3 together with the three keys found means no extra key gets in. The type must be
        // BOOL itself, so a number 1 is refused. Nothing is assigned until the loop ends, so a bad
        // record leaves the old state whole.
        if (state.size() != 3 || !open || open->type() != Variant::BOOL) {
            log_warning("主机发送的商店解锁状态无效，保持原状");
            return;
        }
    }
    // A deep copy, so later changes to the received dictionary do not reach the stored state.
    NPC_Unlock_State_Net = state.duplicate(true);
    Node* scene = Global::get() ? Global::get()->get_current_scene() : nullptr;
    // The state is stored first because the scene's refresh is meant to show the new one; scenes
    // without this method are left alone.
    if (scene && scene->has_method("detect_NPC_unlock_state")) scene->call("detect_NPC_unlock_state");
}

void GameData::bind_assists(ClassInfo& c) {
    c.property("All_Assist", &GameData::All_Assist);
    c.property("Assist_Bombing", &GameData::Assist_Bombing);
    c.property("Assist_Weapon_Slot_Upgrade", &GameData::Assist_Weapon_Slot_Upgrade);
    c.property("Assist_Alloy_Resource_Pack", &GameData::Assist_Alloy_Resource_Pack);
    c.property("Assist_Clone", &GameData::Assist_Clone);
    c.property("Assist_Chip_Resource_Pack", &GameData::Assist_Chip_Resource_Pack);
    c.property("Assist_Life_Bottle", &GameData::Assist_Life_Bottle);
    c.property("Assist_Herb_Resource_Pack", &GameData::Assist_Herb_Resource_Pack);
    c.method("update_skill_unlock_state", &GameData::update_skill_unlock_state, CALL_SCRIPT);
    c.method("puppet_set_NPC_unlock_state", &GameData::puppet_set_NPC_unlock_state, CALL_FROM_HOST);
}

}  // namespace ff::game
