// Projector_Trap01: a powered gun on the wall. While on, its beam "Infrared"
// watches for the other side; a sighting fires a burst of three of the
// bullets under "Bullets", one "Cooldown_Timer" apart, then "Load_Timer"
// reloads it. Power runs it on every machine from its mirrored network and
// the host tells the clients; the host alone sees, takes hits and decides
// its death, and the clients fire on the host's word. Group "Machine".
#pragma once

#include "game/Building/Trap/Machine_Basic.h"

namespace ff::game {

class Infrared;

class Projector_Trap01 : public Machine_Basic {
    FF_CLASS(Projector_Trap01, Machine_Basic)
public:
    static void bind(ClassInfo& c);
    // "Building/Trap/Projector_Trap01", firing to the left.
    static Node* build();

    static constexpr int BURST = 3;
    static constexpr double COOLDOWN_SECONDS = 0.2;
    static constexpr double LOAD_SECONDS = 3;
    static constexpr uint32_t SHOT_SOUND = 3211720519u;

    Projector_Trap01();

    // A burst or its reload is under way.
    bool is_Shooting = false;
    int Shots_Num = 0;
    std::vector<ObjectId> Bullet_Array;

    void switch_on() override;
    void switch_off() override;
    void recharge(Node* body) override;
    void power_outage() override;
    void shut_down() override;
    void damage(int Power) override;
    void dead() override;
    void fire();
    void shoot();

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    Infrared* beam() const;
    void shoot_bullet(Node* bullet);
    void end_burst();
};

}  // namespace ff::game
