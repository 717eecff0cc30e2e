// Discover_without_Stay: discovery for characters that keep moving while they
// make up their mind. The same delay, engagement and search as Discover, but
// it gives no stay orders, leaves in_Attacking to others, hears no gunshots,
// and during the delay looks at the target only while it sees it.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class AI_Character;

class Discover_without_Stay : public AI_Node_Basic {
    FF_CLASS(Discover_without_Stay, AI_Node_Basic)
public:
    static void bind(ClassInfo& c);

    bool in_Discover_Time = false;
    bool has_Discovered = false;
    bool in_Alert_Time = false;
    // Length of the search after sight is lost, s.
    double Alert_Time = 3;

    States process() override;

protected:
    void _ready() override;

private:
    States idle(AI_Character* c, bool seeing);
    States in_delay(AI_Character* c, bool seeing);
    States engaged(AI_Character* c, bool seeing);
    States searching(AI_Character* c, bool seeing);
    void look(AI_Character* c, bool seeing);
    void on_alert_timeout();

    Timer* alert_timer_ = nullptr;
};

}  // namespace ff::game
