#include "game/Prop/Shit/Buff_Covered_in_Shit.h"

#include "game/Character/Character_basics.h"
#include "game/Effects/Temperature_System.h"

namespace ff::game {
namespace {

constexpr int COVERED_SECONDS = 20;

}  // namespace

FF_IMPLEMENT_CLASS(Buff_Covered_in_Shit)

void Buff_Covered_in_Shit::bind(ClassInfo& c) {
    c.property("Active", &Buff_Covered_in_Shit::Active);
    c.method("reduce_time", &Buff_Covered_in_Shit::reduce_time, CALL_SCRIPT);
}

Node* Buff_Covered_in_Shit::build() {
    return make<Buff_Covered_in_Shit>("Buff_Covered_in_Shit", "Covered_in_Shit", COVERED_SECONDS);
}

Buff_Covered_in_Shit::Buff_Covered_in_Shit() = default;

void Buff_Covered_in_Shit::tint(Color c) {
    if (Character_basics* o = owner(); o && o->Body_Sprite) o->Body_Sprite->set_modulate(c);
}

void Buff_Covered_in_Shit::buff_started() {
    if (extend_earlier()) return;
    Character_basics* o = owner();
    if (!o) return;
    Active = true;
    tint(TINT);
    o->Covered_in_Shit = true;
    o->signal_real_jump.connect(this, &Buff_Covered_in_Shit::reduce_time);
    o->signal_real_roll.connect(this, &Buff_Covered_in_Shit::reduce_time);
    if (auto* heat = object_cast<Temperature_System>(o->Temperature_System)) heat->stop_burning();
    o->invisible_show();
}

void Buff_Covered_in_Shit::reduce_time() { Current_Duration -= SHAKE_SECONDS; }

void Buff_Covered_in_Shit::end_effect() {
    end_buff();
    if (!Active) return;
    tint(Color(1, 1, 1, 1));
    if (Character_basics* o = owner()) o->Covered_in_Shit = false;
}

}  // namespace ff::game
