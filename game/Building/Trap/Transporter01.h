// Transporter01: a powered conveyor belt. Its body's constant linear velocity
// carries what stands on it at `Linear_Velocity_X` px/s, and its gears, path
// followers under "Path2D", circle the belt. Starts off; runs while the
// network powers it; online each machine runs it from its own mirrored
// network. Group "Machine".
#pragma once

#include "game/Building/Trap/Machine_Basic.h"

namespace ff::game {

class Transporter01 : public Machine_Basic {
    FF_CLASS(Transporter01, Machine_Basic)
public:
    static void bind(ClassInfo& c);
    // "Building/Trap/Transporter01".
    static Node* build();

    static constexpr double SPEED = 60;
    static constexpr const char* RIGHT_SIGN = "Picture/Building/Trap/Transporter01/Transporter01_2";
    static constexpr const char* LEFT_SIGN = "Picture/Building/Trap/Transporter01/Transporter01_3";

    Transporter01();

    // Carries to the right; false for a belt that runs left.
    bool Right_Direction = true;
    // Px a gear moves along the belt each physics step.
    int Gear_Offset = 1;
    double Linear_Velocity_X = SPEED;
    std::vector<ObjectId> Gear_Array;

    void switch_on() override;
    void switch_off() override;
    void recharge(Node* body) override;
    void power_outage() override;
    void shut_down() override;
    void damage(int Power) override;
    void dead() override;
    void set_direction();

protected:
    void _ready() override;
    void _physics_process(double delta) override;
};

}  // namespace ff::game
