// Fire_Ejector01: a powered burner whose flame heats what stands in it
// every "Timer" period, characters and combustible things alike, until they
// burn. Runs while the network powers it; online each machine runs it from
// its own mirrored network. Group "Machine".
#pragma once

#include "game/Building/Trap/Machine_Basic.h"

namespace ff::game {

class Fire_Ejector01 : public Machine_Basic {
    FF_CLASS(Fire_Ejector01, Machine_Basic)
public:
    static void bind(ClassInfo& c);
    // "Building/Trap/Fire_Ejector01", its flame upward.
    static Node* build();

    static constexpr double HEAT_SECONDS = 1;
    static constexpr int HEAT = 2;
    static constexpr uint32_t FLAME_SOUND = 3625106327u;

    Fire_Ejector01();

    std::vector<ObjectId> Burning_Array;

    void switch_on() override;
    void switch_off() override;
    void recharge(Node* body) override;
    void power_outage() override;
    void shut_down() override;
    void damage(int Power) override;
    void dead() override;

protected:
    void _ready() override;

private:
    void show_flame(bool on);
};

}  // namespace ff::game
