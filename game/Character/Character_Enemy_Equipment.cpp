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
        for (const Variant& row : choose_equipment_rows(slots_of(*this))) result.push_back(row.as_dictionary().get("Prop_Index"));
        if (night) night_flashlight(result, FLASHLIGHT_WITH_POINTS);
    } else if (night) {
        night_flashlight(result, FLASHLIGHT_WITHOUT_POINTS);
    }
    upgrade_equipment_real(result);
    return result;
}

namespace {
using Slots = Character_Enemy::Equipment_Slots;

bool kind_open(const Slots& s, int slot) { return slot != NO_SLOT && *s.allowed[slot] && !*s.taken[slot]; }

void spend_preferred(const Slots& s, int (*index_of)(const Dictionary&), Array& result) {
    for (const Variant& v : *s.preferred) {
        if (*s.points <= 0) return;
        const Dictionary row = v.as_dictionary();
        const int slot = index_of(row);
        if (!kind_open(s, slot)) continue;
        result.push_back(row);
        *s.taken[slot] = true;
        --*s.points;
    }
}

// Fresh lists each time: the kinds still open, each with rows to draw from.
void sort_candidates(const Slots& s, int (*index_of)(const Dictionary&)) {
    for (Array* list : s.candidates) *list = Array();
    for (const Variant& v : *s.available) {
        const Dictionary row = v.as_dictionary();
        if (const int slot = index_of(row); slot != NO_SLOT) s.candidates[slot]->push_back(row);
    }
    *s.open_kinds = Array();
    for (int i = 0; i < Character_Enemy::SLOT_COUNT; ++i)
        if (kind_open(s, i) && !s.candidates[i]->empty()) s.open_kinds->push_back(String(Character_Enemy::SLOT_KINDS[i]));
}

// The points stay as they are: a draw that finds no open kind is lost.
void draw_random(const Slots& s, int (*kind_index)(const String&), Array& result) {
    Rng& rng = Rng::global();
    for (int n = 0; n < *s.points && !s.open_kinds->empty(); ++n) {
        const int64_t k = rng.randi_range(0, int64_t(s.open_kinds->size()) - 1);
        const int slot = kind_index((*s.open_kinds)[k].as_string());
        const Array& rows = *s.candidates[slot];
        const Dictionary row = rows[rng.randi_range(0, int64_t(rows.size()) - 1)].as_dictionary();
        *s.taken[slot] = true;
        s.open_kinds->remove(k);
        if (slot == kind_index("Weapon")) result.insert(0, row);
        else result.push_back(row);
    }
}
}  // namespace

Array Character_Enemy::choose_equipment_rows(const Equipment_Slots& slots) {
    Array result;
    if (*slots.points <= 0) return result;
    auto index_of = [](const Dictionary& row) { return slot_index(slot_kind_of(row, true)); };
    spend_preferred(slots, index_of, result);
    if (*slots.points > 0) {
        sort_candidates(slots, index_of);
        draw_random(slots, &slot_index, result);
    }
    return result;
}

void Character_Enemy::night_flashlight(Array& result, double chance) {
    const int slot = slot_index("Warhead");
    const Equipment_Slots slots = slots_of(*this);
    if (!kind_open(slots, slot) || Rng::global().randf() >= chance) return;
    result.push_back(String(NIGHT_FLASHLIGHT));
    *slots.taken[slot] = true;
}

void Character_Enemy::upgrade_equipment_real(const Array& list) {
    for (const Variant& v : list) {
        const bool equipped = Equip_Manager && v.type() == Variant::STRING && Equip_Manager->equip_prop(v.as_string());
        if (!equipped) log_warning(cat(get_name(), " 无法装备道具 ", v.as_string(), "，跳过"));
    }
}

}  // namespace ff::game
