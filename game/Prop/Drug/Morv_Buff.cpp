/*
 * Changes the owner's form while the buff lasts and lets hits eat its time. The first buff of the
 * kind sets Active, changes the form and listens for attacks; a later one only lengthens it and
 * ends.
 */
#include "game/Prop/Drug/Morv_Buff.h"

#include "game/Character/Character_basics.h"

namespace ff::game {
namespace {

constexpr int MORV_SECONDS = 60;

}  // namespace

FF_IMPLEMENT_CLASS(Morv_Buff)

void Morv_Buff::bind(ClassInfo& c) {
    c.property("Active", &Morv_Buff::Active);
    c.property("Morv", &Morv_Buff::Morv);
    c.property("Character_Chicken_Boss", &Morv_Buff::Character_Chicken_Boss);
    c.method("reduce_time", &Morv_Buff::reduce_time, CALL_SCRIPT);
}

Node* Morv_Buff::build() { return make<Morv_Buff>("Morv_Buff", "Morv", MORV_SECONDS); }

Morv_Buff::Morv_Buff() = default;

void Morv_Buff::buff_started() {
    if (extend_earlier()) return;
    Character_basics* o = owner();
    if (!o) return;
    Active = true;
    o->call("change_character", Array{Morv});
    o->signal_under_attack.connect(this, &Morv_Buff::reduce_time);
}

// The owner reads Hurt_Power after under_attack, so 0 here spares its health.
void Morv_Buff::reduce_time(int power, Vector2, int, double) {
    Character_basics* o = owner();
    if (power < 1 || !o) return;
    o->Hurt_Power = 0;
    // From 60, three hits leave 35, 10 and -15; the count may pass below zero.
    Current_Duration -= HIT_SECONDS;
    if (o->has_method("play_hurt_anim")) o->call("play_hurt_anim");
}

void Morv_Buff::end_effect() {
    end_buff();
    // A buff that only lengthened another was never Active, so its end must not take the form
    // away.
    if (Character_basics* o = Active ? owner() : nullptr) o->call("change_character", Array{Character_Chicken_Boss});
}

}  // namespace ff::game
