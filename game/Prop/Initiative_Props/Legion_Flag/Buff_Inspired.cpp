/*
 * Applies a timed buff by multiplying named factors on the owner and its gun, and takes it back by
 * multiplying with the inverse. _ready and end_effect both use scale_factors, so the two
 * directions share the same lists of member names. Working with products means that no old value
 * has to be stored.
 */
#include "game/Prop/Initiative_Props/Legion_Flag/Buff_Inspired.h"

#include "game/Character/Character_basics.h"

namespace ff::game {
namespace {

constexpr int INSPIRED_SECONDS = 30;
constexpr const char* GUN_FACTORS[] = {"Cooldown_fix_m", "BulletDeviation_fix_m", "Reload_Time_fix_m"};
constexpr const char* ENEMY_FACTORS[] = {"Shoot_Cooldown_fix_m", "Discover_time_fix_m"};

void scale(Object* target, const char* member, double by) {
    if (target) target->set(member, target->get(member).as_float(1) * by);
}

}  // namespace

FF_IMPLEMENT_CLASS(Buff_Inspired)

void Buff_Inspired::bind(ClassInfo&) {}

Node* Buff_Inspired::build() { return make<Buff_Inspired>("Buff_Inspired", "Inspired", INSPIRED_SECONDS); }

Buff_Inspired::Buff_Inspired() = default;

void Buff_Inspired::_ready() {
    Buff_Basic::_ready();
    set_position({get_position().x, body_position().y});
    if (Character_basics* o = owner(); o && o->is_in_group("Enemy")) o->set("Current_Fear_Level", 0);
    scale_factors(FACTOR);
}

void Buff_Inspired::scale_factors(double by) {
    Character_basics* o = owner();
    if (!o) return;
    Object* gun = object_from_id(o->Gun);
    for (const char* member : GUN_FACTORS) scale(gun, member, by);
    if (o->is_in_group("Enemy"))
        for (const char* member : ENEMY_FACTORS) scale(o, member, by);
}

// The fear stays gone; no end line, as the flag's buffs come in crowds.
void Buff_Inspired::end_effect() {
    // Two buffs take a factor of 1 down to 0.25; when one ends, multiplying by 2 leaves 0.5 for
    // the other.
    scale_factors(1 / FACTOR);
    remove_icon();
    leave_owner();
}

}  // namespace ff::game
