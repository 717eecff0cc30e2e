// Jamming_Tower01: while the network powers it, every player inside its
// jamming area loses skills and equipment (the player's DeviceUI keeps the
// record of towers); leaving gives them back. Hits and EMP cannot stop it:
// only cutting its power does. Online the host switches it and mirrors it.
#pragma once

#include "game/Building/Trap/Machine_Basic.h"

namespace ff::game {

class Jamming_Tower01 : public Machine_Basic {
    FF_CLASS(Jamming_Tower01, Machine_Basic)
public:
    static void bind(ClassInfo& c);
    // "Building/Trap/Jamming_Tower01".
    static Node* build();

    static constexpr double JAMMING_RADIUS = 300;

    Jamming_Tower01();

    void switch_on() override;
    void switch_off() override;
    void recharge(Node* body) override;
    void power_outage() override;
    void shut_down() override;

protected:
    void _ready() override;

private:
    void on_body_entered(Node* body);
    void on_body_exited(Node* body);
    void show_jamming(bool on);
};

}  // namespace ff::game
