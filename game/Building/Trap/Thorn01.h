// Thorn01: floor spikes that spring up when a character of the other side
// steps over their "Detect_Area", hurt whatever enters their "Hurt_Area"
// while out, and sink back when "Timer" runs out. Powered, they watch; spikes
// out when the power goes stay out until their timer ends. Online each
// machine runs them from its own mirrored network. Group "Machine".
#pragma once

#include "game/Building/Trap/Machine_Basic.h"

namespace ff::game {

class Thorn01 : public Machine_Basic {
    FF_CLASS(Thorn01, Machine_Basic)
public:
    static void bind(ClassInfo& c);
    // "Building/Trap/Thorn01".
    static Node* build();

    static constexpr double OUT_SECONDS = 1.5;
    // The blast stands at the spikes' foot.
    static constexpr double EXPLODE_BELOW = 32;

    Thorn01();

    int Power = 1;
    // Straight up.
    Vector2 Hurt_Direction{0, -1};
    // The spikes are out.
    bool has_Attack = false;

    void switch_on() override;
    void switch_off() override;
    void recharge(Node* body) override;
    void power_outage() override;
    void shut_down() override;
    void damage(int Power) override;
    void dead() override;
    void attack();
    void hide_torn();

protected:
    void _ready() override;

private:
    void on_detected(Node* body);
    void on_hurt(Node* body);
};

}  // namespace ff::game
