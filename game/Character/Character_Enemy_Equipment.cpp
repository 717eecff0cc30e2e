// The enemy's equipment by points: preferred rows first, then random draws
// from the room's available rows, one prop per slot kind, and at night
// perhaps the flashlight. The spawner calls upgrade_equipment once; the
// clients replay its list through upgrade_equipment_real.
#include "game/Character/Character_Enemy.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "game/Character/Enemy/NPC_Equip_Manager.h"
#include "game/Maps/Global.h"

namespace ff::game {

namespace {
// Chances of the night flashlight with points and without.
constexpr double FLASHLIGHT_WITH_POINTS = 0.5;
constexpr double FLASHLIGHT_WITHOUT_POINTS = 0.2;
constexpr int NO_SLOT = -1;
}  // namespace

using E = Character_Enemy;
const E::Slot E::SLOTS[SLOT_COUNT] = {
    {&E::Weapon_Upgrade_Available, &E::Weapon_Has_Upgrade, &E::Available_Weapon_List},
    {&E::HeadProp_Upgrade_Available, &E::HeadProp_Has_Upgrade, &E::Available_HeadProp_List},
    {&E::ActiveProp_Upgrade_Available, &E::ActiveProp_Has_Upgrade, &E::Available_ActiveProp_List},
    {&E::BackProp_Upgrade_Available, &E::BackProp_Has_Upgrade, &E::Available_BackProp_List},
    {&E::Warhead_Upgrade_Available, &E::Warhead_Has_Upgrade, &E::Available_Warhead_List},
};

namespace {
// The catalogue writes a place only for worn props, the one type the rule reads it for.
bool row_has(const Dictionary& row, const char* key, bool log_missing) {
    if (row.has(String(key))) return true;
    if (log_missing) log_warning(cat("道具行缺少 ", key, "，敌人装备时忽略"));
    return false;
}
}  // namespace

String Character_Enemy::slot_kind_of(const Dictionary& row, bool log_missing) {
    if (!row_has(row, "Prop_Type", log_missing) || !row_has(row, "Prop_Index", log_missing)) return "";
    const String type = row.get("Prop_Type").as_string();
    if (type == "Passive_Props") {
        if (!row_has(row, "Generate_Location", log_missing)) return "";
        const String place = row.get("Generate_Location").as_string();
        if (place == "Helmet") return "HeadProp";
        if (place == "Back") return "BackProp";
        return "";
    }
    if (type == "Gun") return "Weapon";
    if (type == "Active_Props") return "ActiveProp";
    if (type == "Warhead") return "Warhead";
    return "";
}

int Character_Enemy::slot_index(const String& kind) {
    for (int i = 0; i < SLOT_COUNT; ++i)
        if (kind == SLOT_KINDS[i]) return i;
    return NO_SLOT;
}

bool Character_Enemy::slot_open(int slot) const {
    return slot != NO_SLOT && this->*SLOTS[slot].allowed && !(this->*SLOTS[slot].taken);
}

void Character_Enemy::take_slot(int slot) { this->*SLOTS[slot].taken = true; }

// Without a hand-held prop user an active prop would hang on nothing.
void Character_Enemy::forbid_prop_slot_without_user() {
    if (Has_Prop_System || !ActiveProp_Upgrade_Available) return;
    ActiveProp_Upgrade_Available = false;
    static std::set<String> warned;
    if (warned.insert(Name).second) log_warning(cat(Name, " 没有道具系统，不能装备主动道具"));
}

Array Character_Enemy::upgrade_equipment() {
    Array result;
    const Global* global = Global::get();
    const bool night = global && global->is_Night;
    if (Equipment_Point > 0) {
        spend_preferred(result);
        if (Equipment_Point > 0) {
            sort_candidates();
            draw_random(result, Equipment_Point);
        }
        if (night) night_flashlight(result, FLASHLIGHT_WITH_POINTS);
    } else if (night) {
        night_flashlight(result, FLASHLIGHT_WITHOUT_POINTS);
    }
    upgrade_equipment_real(result);
    return result;
}

void Character_Enemy::spend_preferred(Array& result) {
    for (const Variant& v : Enemy_Preferred_Props_List) {
        if (Equipment_Point <= 0) return;
        const Dictionary row = v.as_dictionary();
        const int slot = slot_index(slot_kind_of(row, true));
        if (!slot_open(slot)) continue;
        result.push_back(row.get("Prop_Index"));
        take_slot(slot);
        --Equipment_Point;
    }
}

// Fresh lists each time: the kinds still open, each with rows to draw from.
void Character_Enemy::sort_candidates() {
    for (const Slot& s : SLOTS) this->*s.candidates = Array();
    for (const Variant& v : Enemy_Available_Props_List) {
        const Dictionary row = v.as_dictionary();
        if (const int slot = slot_index(slot_kind_of(row, true)); slot != NO_SLOT)
            (this->*SLOTS[slot].candidates).push_back(row);
    }
    Available_Upgrade_Equipment_List = Array();
    for (int i = 0; i < SLOT_COUNT; ++i)
        if (slot_open(i) && !(this->*SLOTS[i].candidates).empty())
            Available_Upgrade_Equipment_List.push_back(String(SLOT_KINDS[i]));
}

// The points stay as they are: a draw that finds no open kind is lost.
void Character_Enemy::draw_random(Array& result, int draws) {
    Rng& rng = Rng::global();
    for (int n = 0; n < draws && !Available_Upgrade_Equipment_List.empty(); ++n) {
        const int64_t k = rng.randi_range(0, int64_t(Available_Upgrade_Equipment_List.size()) - 1);
        const int slot = slot_index(Available_Upgrade_Equipment_List[k].as_string());
        const Array& rows = this->*SLOTS[slot].candidates;
        const Dictionary row = rows[rng.randi_range(0, int64_t(rows.size()) - 1)].as_dictionary();
        take_slot(slot);
        Available_Upgrade_Equipment_List.remove(k);
        if (slot == slot_index("Weapon")) result.insert(0, row.get("Prop_Index"));
        else result.push_back(row.get("Prop_Index"));
    }
}

void Character_Enemy::night_flashlight(Array& result, double chance) {
    const int slot = slot_index("Warhead");
    if (!slot_open(slot) || Rng::global().randf() >= chance) return;
    result.push_back(String(NIGHT_FLASHLIGHT));
    take_slot(slot);
}

void Character_Enemy::upgrade_equipment_real(const Array& list) {
    for (const Variant& v : list) {
        const bool equipped = Equip_Manager && v.type() == Variant::STRING && Equip_Manager->equip_prop(v.as_string());
        if (!equipped) log_warning(cat(get_name(), " 无法装备道具 ", v.as_string(), "，跳过"));
    }
}

}  // namespace ff::game
