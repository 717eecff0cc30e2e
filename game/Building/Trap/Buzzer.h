// Buzzer: the alarm of a power network. An "on" order (or a hit while it
// stands) sounds it; the first alarm of its life also raises the alarm of
// the room around it through the mission map's `alert(x)`, on the host or
// offline. Its "Alert" animation calls `warn()`, which enemies in its
// circle hear. Bullets and blasts reach it through "Machine".
#pragma once

#include "game/Building/Trap/Machine_Basic.h"

namespace ff::game {

class Buzzer : public Machine_Basic {
    FF_CLASS(Buzzer, Machine_Basic)
public:
    static void bind(ClassInfo& c);
    // "Building/Trap/Buzzer".
    static Node* build();

    static constexpr uint32_t ALARM_SOUND = 873513812u;
    static constexpr double ALERT_SECONDS = 1;

    Buzzer();

    // Set by the first alarm; the room is alerted once per buzzer.
    bool Alarm_Triggered = false;

    void alert();
    void stop_alert();
    void warn();
    void switch_on() override;
    void switch_off() override;
    void recharge(Node* body) override;
    void pass_order(bool flag, Node* body) override;
    void power_outage() override;
    void shut_down() override;
    void damage(int Power) override;
    void dead() override;

private:
    void alert_room();
    void show_range(bool on);
};

}  // namespace ff::game
