/*
 * Marks and tints the owner for the buff's duration and undoes both at the end. buff_started sets
 * Active only once the mark is in place, and end_effect reads it to decide whether there is
 * anything to undo.
 */
#include "game/Prop/Shit/Buff_Covered_in_Shit.h"

#include "engine/scene/CanvasItem.h"
#include "game/Character/Character_basics.h"
#include "game/Character/Enemy/Fly_Enemy_Basic.h"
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

// A walker's body picture, else a bat's.
void Buff_Covered_in_Shit::tint(Color c) {
    if (Character_basics* o = owner()) {
        if (o->Body_Sprite) o->Body_Sprite->set_modulate(c);
    } else if (auto* flier = object_cast<Node>(Owner)) {
        if (auto* body = dynamic_cast<CanvasItem*>(flier->get_node_or_null(Fly_Enemy_Basic::BODY_SPRITE))) body->set_modulate(c);
    }
}

void Buff_Covered_in_Shit::buff_started() {
    // A later buff of the same kind stops here with Active still false.
    if (extend_earlier()) return;
    auto* o = object_cast<Node>(Owner);
    // An owner that refuses the property is neither tinted nor marked, and Active stays false.
    if (!o || !o->set("Covered_in_Shit", true)) return;
    Active = true;
    tint(TINT);
    // Jumps and rolls shake it off a walker; a bat has neither and waits it out.
    if (Character_basics* walker = owner()) {
        walker->signal_real_jump.connect(this, &Buff_Covered_in_Shit::reduce_time);
        walker->signal_real_roll.connect(this, &Buff_Covered_in_Shit::reduce_time);
    }
    if (auto* heat = dynamic_cast<Temperature_System*>(o->get_node_or_null("Temperature_System"))) heat->stop_burning();
    o->call("invisible_show");
}

// Four shakes of 5 s use up the starting 20 s.
void Buff_Covered_in_Shit::reduce_time() { Current_Duration -= SHAKE_SECONDS; }

void Buff_Covered_in_Shit::end_effect() {
    end_buff();
    // An inactive buff must not clear the tint and mark, since an earlier one may still hold them.
    if (!Active) return;
    tint(Color(1, 1, 1, 1));
    if (auto* o = object_cast<Node>(Owner)) o->set("Covered_in_Shit", false);
}

}  // namespace ff::game
