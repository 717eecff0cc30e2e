// Infrared_Detector: the laser trip-wire of a power network. Powered, its
// beam "Infrared" looks for the other side; each sighting sends `Order_Flag`
// on both cables, then "Cooldown_Timer" must run out before the next.
// Online the host sees, switches, takes hits and mirrors each to the
// clients, which act on the host's word only. Group "Machine".
#pragma once

#include "game/Building/Trap/Machine_Basic.h"

namespace ff::game {

class Infrared;

class Infrared_Detector : public Machine_Basic {
    FF_CLASS(Infrared_Detector, Machine_Basic)
public:
    static void bind(ClassInfo& c);
    // "Building/Trap/Infrared_Detector".
    static Node* build();

    static constexpr double COOLDOWN_SECONDS = 1;
    static constexpr uint32_t TRIGGER_SOUND = 4275968484u;

    Infrared_Detector();

    // The order each sighting sends.
    bool Order_Flag = true;
    bool in_Cooldown = false;

    void switch_on() override;
    void switch_off() override;
    void trigger();
    void recharge(Node* body) override;
    void power_outage() override;
    void shut_down() override;
    void damage(int Power) override;
    void dead() override;

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    Infrared* beam() const;
};

}  // namespace ff::game
