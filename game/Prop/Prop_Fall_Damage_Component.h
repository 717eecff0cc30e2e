// Prop_Fall_Damage_Component: the sensor around a loose prop's body (its
// parent) that measures how fast the prop comes down, so that the prop's own
// landing handler can raise dust, hurt what it fell on and break itself. A
// crate, a barrel or a falling brick calls fall_damage when its body touches.
#pragma once

#include "engine/physics/Area.h"

namespace ff::game {

class Prop_Fall_Damage_Component : public Area {
    FF_CLASS(Prop_Fall_Damage_Component, Area)
public:
    static void bind(ClassInfo& c);
    // The sensor, `margin` larger than the prop's box of `size` each way.
    static Prop_Fall_Damage_Component* build_into(Node* prop, Vector2 size, double margin = 4);

    // Landings slower than this make neither dust nor damage.
    static constexpr double DUST_SPEED = 100;
    static constexpr double STUN_SECONDS = 3.5;

    Prop_Fall_Damage_Component();

    // The prop's speed as something entered the sensor; 0 after a landing.
    double Fall_Speed = 0;
    // From this speed on what it falls on is hurt and the prop loses health.
    double Hurt_Speed = 400;
    // From this speed on the prop breaks at once.
    double Damage_Speed = 700;
    int Hurt_Power = 1;
    int Damage_Power = 1;
    // Off once the prop has no more landings to hurt with.
    bool Cause_Damage = true;

    Node* prop() const { return get_parent(); }
    void fall_damage(Node* body);
    void set_disabled();
    // The prop's landing: dust and damage when fast enough, then a fresh measure.
    // True when it landed hard enough to raise dust.
    bool land(Node* body);

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    void measure(Node* body);
    double prop_speed() const;
    double recent_speed() const;
    // The prop's speed over the last two steps, so that a contact that slowed
    // it in the step before the report still counts its speed before.
    double last_speed_ = 0;
    double speed_before_ = 0;
    bool landed_this_step_ = false;
};

}  // namespace ff::game
