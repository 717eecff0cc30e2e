/*
 * Runs a state machine on three flags: has_Discovered parts the unaware from the engaged,
 * in_Discover_Time marks the delay and in_Alert_Time the search. Each process call refreshes
 * sight, remembers where the target is and passes to the handler of the current state, whose
 * result steers the tree. The delay is counted down tick by tick in process, while the search is
 * ended by a timer callback outside it. Walkers and fliers share the templates; their differences
 * sit in look_at_target, look_ahead and run_state.
 */
#include "game/Character/AI/Action_Node/Discover.h"

#include "engine/scene/Timer.h"
#include "game/Character/AI/AI_Character.h"
#include "game/Character/Enemy/Fly_Enemy_Basic.h"
#include "game/Character/Enemy/Ninja_Cat/Ninja_Cat.h"
#include "game/Character/Visual.h"

#include <type_traits>

namespace ff::game {

FF_IMPLEMENT_CLASS(Discover)

void Discover::bind(ClassInfo& c) {
    c.property("in_Discover_Time", &Discover::in_Discover_Time);
    c.property("has_Discovered", &Discover::has_Discovered);
    c.property("in_Alert_Time", &Discover::in_Alert_Time);
    c.property("Alert_Time", &Discover::Alert_Time);
    c.property("Last_Target_Pos", &Discover::Last_Target_Pos);
}

Discover* Discover::build_into(Node* parent) { return hang_node<Discover>(parent, "Discover"); }

// Both the name and the type must match, so a Ninja_Cat node under another name keeps its gait
// unchanged.
void set_run_state(AI_Character* c, bool running) {
    if (c->Name != "Ninja_Cat") return;
    if (auto* cat = dynamic_cast<Ninja_Cat*>(c)) cat->change_run_state(running);
}

void Discover::_ready() {
    AI_Node_Basic::_ready();
    alert_timer_ = own_timer("Alert_Timer", Alert_Time, &Discover::on_alert_timeout);
}

void Discover::initialize() {
    // The same test stands in process, so the node listens to the kind of character it drives.
    if (auto* flier = dynamic_cast<Fly_Enemy_Basic*>(object_from_id(Character)); flier && drives_fliers())
        flier->signal_discover_gunshots.connect(this, &Discover::on_heard);
    else if (auto* c = character_as<AI_Character>())
        c->signal_discover_gunshots.connect(this, &Discover::on_heard);
}

// The character has turned its Aim to the shot before it tells the tree.
void Discover::on_heard() {
    // Further shots are ignored during the delay, so steady gunfire can't keep restarting the
    // countdown, and an engaged character has nothing left to find.
    if (has_Discovered || in_Discover_Time) return;
    with_character<AI_Character, Fly_Enemy_Basic>([this](auto* c) {
        c->show_discover_mark();
        in_Discover_Time = true;
        Last_Target_Pos = c->Aim;
        // A heard shot scales the delay by Discover_time_fix_m, which the sighting in idle leaves
        // out: a Discover_time of 0.5 with a factor of 2 gives 60 ticks here and 30 there.
        c->Discover_Time_Left = TICKS_PER_SECOND_SET * c->Discover_time * c->Discover_time_fix_m;
    });
}

AI_Node_Basic::States Discover::process() {
    if (auto* flier = dynamic_cast<Fly_Enemy_Basic*>(object_from_id(Character)); flier && drives_fliers())
        return discover(flier);
    auto* c = character_as<AI_Character>();
    return c ? discover(c) : Failure;
}

template <class C>
AI_Node_Basic::States Discover::discover(C* c) {
    c->is_see_enemy = c->Visual && c->Visual->get_visual();
    const bool seeing = c->is_see_enemy;
    // Seeing implies that Visual is not null, so it can be read here without another test. When
    // sight is lost the old position stays.
    if (seeing) Last_Target_Pos = c->Visual->Aim;
    if (!has_Discovered) return in_Discover_Time ? in_delay(c, seeing) : idle(c, seeing);
    return in_Alert_Time ? searching(c, seeing) : engaged(c, seeing);
}

template <class C>
void Discover::give_up(C* c) {
    look_ahead(c);
    c->in_Alert = c->in_Attacking = false;
    run_state(c, false);
}

// The tick of the sighting only sets the countdown; in_delay takes the first tick off it on the
// next call.
template <class C>
AI_Node_Basic::States Discover::idle(C* c, bool seeing) {
    if (!seeing) {
        give_up(c);
        return Failure;
    }
    c->show_discover_mark();
    in_Discover_Time = true;
    c->Discover_Time_Left = TICKS_PER_SECOND_SET * c->Discover_time;
    c->in_Alert = true;
    c->in_Attacking = false;
    look_at_target(c);
    return Running;
}

template <class C>
AI_Node_Basic::States Discover::in_delay(C* c, bool seeing) {
    // A count of 30 gives 30 waiting ticks and the decision on the 31st. Sight during the wait
    // changes nothing but the aim; what counts is whether the target is seen on the deciding tick.
    if (c->Discover_Time_Left <= 0) return end_delay(c, seeing);
    // In the air no stay orders are given, so a jump or fall under way goes on.
    if (c->on_Floor) {
        c->stay();
        c->stay_Vertical();
    }
    c->Discover_Time_Left -= 1;
    look_at_target(c);
    c->in_Alert = true;
    c->in_Attacking = false;
    return Running;
}

template <class C>
AI_Node_Basic::States Discover::end_delay(C* c, bool seeing) {
    // Cleared for both outcomes: after a failed delay the next sighting or shot can start a new
    // one from idle.
    in_Discover_Time = false;
    if (!seeing) {
        give_up(c);
        return Failure;
    }
    has_Discovered = true;
    c->show_alert_mark();
    run_state(c, true);
    look_at_target(c);
    c->in_Alert = c->in_Attacking = true;
    return Success;
}

// Losing sight starts the timer once, because in_Alert_Time sends the following ticks to searching
// instead of back here.
template <class C>
AI_Node_Basic::States Discover::engaged(C* c, bool seeing) {
    if (seeing) {
        look_at_target(c);
        c->in_Alert = c->in_Attacking = true;
        return Success;
    }
    if (alert_timer_) alert_timer_->start(Alert_Time);
    in_Alert_Time = true;
    c->in_Alert = true;
    c->in_Attacking = false;
    return Running;
}

// Seeing the target again resumes the engagement at once, with no new delay, since has_Discovered
// stays true throughout the search.
template <class C>
AI_Node_Basic::States Discover::searching(C* c, bool seeing) {
    if (seeing) {
        if (alert_timer_) alert_timer_->stop();
        in_Alert_Time = false;
        look_at_target(c);
        c->in_Alert = c->in_Attacking = true;
        return Success;
    }
    c->stay();
    c->stay_Vertical();
    look_ahead(c);
    c->in_Alert = true;
    c->in_Attacking = false;
    return Running;
}

// Runs from the timer, so it relies on the is_see_enemy stored by the latest process call. If that
// says the target is in sight, only the search ends; otherwise the character forgets its discovery
// and the next tick starts from idle.
void Discover::on_alert_timeout() {
    in_Alert_Time = false;
    bool seeing = false;
    with_character<AI_Character, Fly_Enemy_Basic>([&](auto* c) { seeing = c->is_see_enemy; });
    if (seeing) return;
    has_Discovered = false;
    with_character<AI_Character, Fly_Enemy_Basic>([](auto* c) { c->in_Alert = c->in_Attacking = false; });
}

// Aim must be set first, as update_Aim passes on what it holds.
void Discover::aim_at(AI_Character* c, Vector2 at) {
    c->Aim = at;
    c->update_Aim();
}

void Discover::aim_ahead_of(AI_Character* c) {
    c->aim_default();
    c->update_Aim();
}

void Discover::aim_at_target(AI_Character* c) { aim_at(c, Last_Target_Pos); }

void Discover::aim_ahead(AI_Character* c) { aim_ahead_of(c); }

// The walker branch is dropped at compile time for fliers, so an override of aim_at_target has no
// effect on them.
template <class C>
void Discover::look_at_target(C* c) {
    if constexpr (std::is_base_of_v<Fly_Enemy_Basic, C>) c->Aim = Last_Target_Pos;
    else aim_at_target(c);
}

template <class C>
void Discover::look_ahead(C* c) {
    if constexpr (!std::is_base_of_v<Fly_Enemy_Basic, C>) aim_ahead(c);
}

template <class C>
void Discover::run_state(C* c, bool running) {
    if constexpr (!std::is_base_of_v<Fly_Enemy_Basic, C>) set_run_state(c, running);
}

}  // namespace ff::game
