/*
 * Steps through unaware, delay, engaged and search on the same three flags as Discover, but for
 * AI_Character alone. Each process call refreshes is_see_enemy and passes it to one handler, which
 * sets the aim through look, keeps in_Alert up to date and returns the tree's next move. The
 * search is closed either by searching, on sight, or by the timer callback.
 */
#include "game/Character/AI/Action_Node/Discover_without_Stay.h"

#include "game/Character/AI/Action_Node/Discover.h"
#include "game/Character/AI/AI_Character.h"
#include "game/Character/Visual.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Discover_without_Stay)

void Discover_without_Stay::bind(ClassInfo& c) {
    c.property("in_Discover_Time", &Discover_without_Stay::in_Discover_Time);
    c.property("has_Discovered", &Discover_without_Stay::has_Discovered);
    c.property("in_Alert_Time", &Discover_without_Stay::in_Alert_Time);
    c.property("Alert_Time", &Discover_without_Stay::Alert_Time);
}

void Discover_without_Stay::_ready() {
    AI_Node_Basic::_ready();
    alert_timer_ = own_timer("Alert_Timer", Alert_Time, &Discover_without_Stay::on_alert_timeout);
}

AI_Node_Basic::States Discover_without_Stay::process() {
    auto* c = character_as<AI_Character>();
    if (!c) return Failure;
    c->is_see_enemy = c->Visual && c->Visual->get_visual();
    const bool seeing = c->is_see_enemy;
    if (!has_Discovered) return in_Discover_Time ? in_delay(c, seeing) : idle(c, seeing);
    return in_Alert_Time ? searching(c, seeing) : engaged(c, seeing);
}

// At the target while it is in sight, else ahead.
void Discover_without_Stay::look(AI_Character* c, bool seeing) {
    // Callers pass the sight found in process, which is true only with a Visual present, so the
    // pointer needs no test of its own.
    if (seeing) Discover::aim_at(c, c->Visual->Aim);
    else Discover::aim_ahead_of(c);
}

AI_Node_Basic::States Discover_without_Stay::idle(AI_Character* c, bool seeing) {
    look(c, seeing);
    // With nothing in sight this clears the alert on every idle tick, and the node fails so that
    // what follows can run.
    c->in_Alert = seeing;
    if (!seeing) return Failure;
    c->show_discover_mark();
    in_Discover_Time = true;
    c->Discover_Time_Left = Discover::TICKS_PER_SECOND_SET * c->Discover_time;
    return Running;
}

AI_Node_Basic::States Discover_without_Stay::in_delay(AI_Character* c, bool seeing) {
    look(c, seeing);
    // With a Discover_time of 0.5 the count starts at 30: 30 ticks return Running, whether or not
    // the target stays in sight, and the next one decides by sight alone.
    if (c->Discover_Time_Left > 0) {
        c->Discover_Time_Left -= 1;
        c->in_Alert = true;
        return Running;
    }
    in_Discover_Time = false;
    c->in_Alert = seeing;
    if (!seeing) return Failure;
    has_Discovered = true;
    c->show_alert_mark();
    return Success;
}

// On the tick that loses sight the aim is left as it was; searching turns it ahead from the next
// tick on. Setting in_Alert_Time also keeps the timer from being started again each tick.
AI_Node_Basic::States Discover_without_Stay::engaged(AI_Character* c, bool seeing) {
    c->in_Alert = true;
    if (seeing) {
        look(c, seeing);
        return Success;
    }
    if (alert_timer_) alert_timer_->start(Alert_Time);
    in_Alert_Time = true;
    return Running;
}

AI_Node_Basic::States Discover_without_Stay::searching(AI_Character* c, bool seeing) {
    look(c, seeing);
    c->in_Alert = true;
    if (!seeing) return Running;
    if (alert_timer_) alert_timer_->stop();
    in_Alert_Time = false;
    return Success;
}

// The flag read here dates from the latest process call. If the character is gone, the discovery
// is still dropped.
void Discover_without_Stay::on_alert_timeout() {
    in_Alert_Time = false;
    auto* c = character_as<AI_Character>();
    if (c && c->is_see_enemy) return;
    has_Discovered = false;
    if (c) c->in_Alert = false;
}

}  // namespace ff::game
