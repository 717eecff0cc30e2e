// Discover: decides whether a gun-carrying walker has found an enemy. A
// target in sight, or a gunshot heard, starts a delay (the question mark, the
// character stands and looks); still in sight when it runs out, the character
// is alerted and engaged; an engaged character that loses sight searches for
// Alert_Time seconds. It never takes the slot: Failure lets what follows run,
// Success the combat behind it, Running holds the tree while the character
// looks. It hears gunshots through the character's "discover_gunshots", which
// a chick never emits.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff {
class Timer;
}

namespace ff::game {

class AI_Character;
class Fly_Enemy_Basic;

class Discover : public AI_Node_Basic {
    FF_CLASS(Discover, AI_Node_Basic)
public:
    static void bind(ClassInfo& c);
    // A Discover added to `parent`; it makes its own "Alert_Timer".
    static Discover* build_into(Node* parent);

    // Counters count ticks in units of 60 a second of their setting.
    static constexpr double TICKS_PER_SECOND_SET = 60;

    bool in_Discover_Time = false;
    bool has_Discovered = false;
    bool in_Alert_Time = false;
    // Length of the search after sight is lost, s.
    double Alert_Time = 3;
    // Where the target was last seen or heard; the delay looks there while nothing is seen.
    Vector2 Last_Target_Pos;

    void initialize() override;
    States process() override;

    // The ways every discovery node looks: at `at`, passed on to the gun; ahead.
    static void aim_at(AI_Character* c, Vector2 at);
    static void aim_ahead_of(AI_Character* c);

protected:
    void _ready() override;
    // Melee fighters aim without a gun and keep their aim when they look ahead.
    virtual void aim_at_target(AI_Character* c);
    virtual void aim_ahead(AI_Character* c);
    // Only a melee discovery fits a flier: it has no aim ahead to look along.
    virtual bool drives_fliers() const { return false; }

private:
    // Walkers and fliers alike; a flier looks by its Aim alone.
    template <class C>
    States discover(C* c);
    template <class C>
    States idle(C* c, bool seeing);
    template <class C>
    States in_delay(C* c, bool seeing);
    template <class C>
    States end_delay(C* c, bool seeing);
    template <class C>
    States engaged(C* c, bool seeing);
    template <class C>
    States searching(C* c, bool seeing);
    template <class C>
    void give_up(C* c);
    template <class C>
    void look_at_target(C* c);
    template <class C>
    void look_ahead(C* c);
    template <class C>
    void run_state(C* c, bool running);
    void on_heard();
    void on_alert_timeout();

    Timer* alert_timer_ = nullptr;
};

// The ninja cat runs while engaged and walks otherwise; no other kind has the gait.
void set_run_state(AI_Character* c, bool running);

}  // namespace ff::game
