// Discover: decides whether a gun-carrying walker has found an enemy. A
// target in sight starts a delay (the question mark, the character stands
// and looks); still in sight when it runs out, the character is alerted and
// engaged; an engaged character that loses sight searches for Alert_Time
// seconds. It never takes the slot: Failure lets what follows run, Success
// the combat behind it, Running holds the tree while the character looks.
// It hears gunshots through the character's "discover_gunshots", where the
// character has one to emit.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff {
class Timer;
}

namespace ff::game {

class AI_Character;

class Discover : public AI_Node_Basic {
    FF_CLASS(Discover, AI_Node_Basic)
public:
    static void bind(ClassInfo& c);
    // A Discover with its "Alert_Timer", added to `parent`.
    static Discover* build_into(Node* parent);

    bool in_Discover_Time = false;
    bool has_Discovered = false;
    bool in_Alert_Time = false;
    double Alert_Time = 3;

    void initialize() override;
    States process() override;

protected:
    void _ready() override;

private:
    States idle(AI_Character* c, bool seeing);
    States in_delay(AI_Character* c, bool seeing);
    States engaged(AI_Character* c, bool seeing);
    States searching(AI_Character* c, bool seeing);
    void aim_at_target(AI_Character* c);
    void aim_ahead(AI_Character* c);
    void on_heard();
    void on_alert_timeout();

    Timer* alert_timer_ = nullptr;
};

}  // namespace ff::game
