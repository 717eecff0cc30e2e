// Cold_Wind_Ejector01: a powered vent that blows a cold stream toward its
// "Aim" point. Every "Timer" period it chills what stands in the stream;
// frozen characters slide along it and loose props drift with the wind
// area's own gravity. Runs while the network powers it; online each machine
// runs it from its own mirrored network. Group "Machine".
#pragma once

#include "game/Building/Trap/Machine_Basic.h"

namespace ff::game {

class Cold_Wind_Ejector01 : public Machine_Basic {
    FF_CLASS(Cold_Wind_Ejector01, Machine_Basic)
public:
    static void bind(ClassInfo& c);
    // "Building/Trap/Cold_Wind_Ejector01", blowing right.
    static Node* build();

    static constexpr double CHILL_SECONDS = 1;
    static constexpr double FROZEN_PUSH = 200;
    static constexpr uint32_t WIND_SOUND = 3091783488u;

    Cold_Wind_Ejector01();

    std::vector<ObjectId> Freeze_Character_Array;
    std::vector<ObjectId> Freeze_Prop_Array;
    // Unit vector from the vent toward "Aim".
    Vector2 Wind_Vec{1, 0};

    void switch_on() override;
    void switch_off() override;
    void recharge(Node* body) override;
    void power_outage() override;
    void shut_down() override;
    void damage(int Power) override;
    void dead() override;
    void freeze();

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    void on_body_entered(Node* body);
    void on_body_exited(Node* body);
    void push_frozen(Node* body) const;
};

}  // namespace ff::game
