// Network_Chick_Control: a squad chick's link in an online game, added by the
// chick itself ("Network/Network_Chick_Control"). The host owns every chick:
// its control streams the chick's place and aim every Update_Countdown + 1
// physics frames and sends what the chick does; on a client the control
// marks the chick a client character, takes its hits off the body area and
// pulls the copy after the stream.
#pragma once

#include "game/Network/NetWork_Character_Control_Basic.h"

namespace ff::game {

class Character_Chick;

class Network_Chick_Control : public NetWork_Character_Control_Basic {
    FF_CLASS(Network_Chick_Control, NetWork_Character_Control_Basic)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    void show_discover_mark();
    void show_alert_mark();
    void puppet_show_discover_mark();
    void puppet_show_alert_mark();

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    Character_Chick* chick() const;
    void connect_host_relays(Character_Chick* chick);
};

}  // namespace ff::game
