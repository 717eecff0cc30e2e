/*
 * The character's stun signal fills a tick counter and raises the flags, and process then drains
 * that counter while holding the tree. The two meet only in fields of the character, so a stun
 * takes effect on the next process call and other code can shorten it by lowering the counter.
 */
#include "game/Character/AI/Action_Node/Dizzy.h"

#include "game/Character/AI/AI_Character.h"
#include "game/Character/Enemy/Fly_Enemy_Basic.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Dizzy)

void Dizzy::initialize() {
    with_character<AI_Character, Fly_Enemy_Basic>(
        [this](auto* c) { c->signal_get_dizzy.connect(this, &Dizzy::on_dizzy); });
}

void Dizzy::on_dizzy(double time) {
    with_character<AI_Character, Fly_Enemy_Basic>([time](auto* c) {
        // Stuns add up under the cap: with 60 ticks left, 1.5 s more gives 150, while 3 s would
        // give 240 and is cut to 180.
        c->Dizzy_Time_Left = std::min(MAX_TICKS, c->Dizzy_Time_Left + 60 * time);
        c->in_Dizzy = true;
        if (!c->In_Operation) c->can_Push = true;
        c->in_Special_Status = true;
        if (auto* mark = dynamic_cast<CanvasItem*>(c->get_node_or_null("Dizzy"))) mark->show();
    });
}

AI_Node_Basic::States Dizzy::process() {
    States result = Failure;
    with_character<AI_Character, Fly_Enemy_Basic>([&](auto* c) { result = hold(c); });
    return result;
}

template <class C>
AI_Node_Basic::States Dizzy::hold(C* c) {
    if (!c->in_Dizzy) return Failure;
    take_slot();
    if (c->Dizzy_Time_Left <= 0) {
        // Clearing the flag makes later ticks fail at the top, so exit_dizzy is not called from
        // here again.
        c->in_Dizzy = false;
        quit();
        // A count pushed below zero would shorten the next stun, because on_dizzy adds to what is
        // left.
        c->Dizzy_Time_Left = 0;
        return Failure;
    }
    c->Dizzy_Time_Left -= 1;
    c->stay();
    c->stay_Vertical();
    return Running;
}

void Dizzy::quit() {
    with_character<AI_Character, Fly_Enemy_Basic>([](auto* c) { c->exit_dizzy(); });
}

}  // namespace ff::game
