// Burning_System: the fire of a Temperature_System's owner (the temperature
// node's parent). Started and stopped by its temperature node; while it
// burns it shows the fire, plays its loop, reveals hidden characters in its
// "Invisible_Detect_Area", heats whatever stands in its fire area by 1 each
// spread tick and, offline or on the host, hurts its owner each self-damage
// tick. The warming particles show a warm owner that does not burn yet.
#pragma once

#include "engine/scene/Node2D.h"

#include <vector>

namespace ff {
class Area;
class AudioStreamPlayer2D;
class CPUParticles;
class Timer;
}  // namespace ff

namespace ff::game {

class Burning_System : public Node2D {
    FF_CLASS(Burning_System, Node2D)
public:
    static void bind(ClassInfo& c);
    // The fire with its spread and self-damage periods.
    static Node* build(double spread_seconds, double hurt_seconds);

    static constexpr const char* FIRE_LOOP = "Sound/SFX/Fire/Fire_Loop.wav";
    static constexpr const char* FIRE_PICTURE = "Picture/Effects/Fire01.png";

    Burning_System();

    // The bodies standing in the fire, heated each spread tick.
    std::vector<ObjectId> Burning_Array;
    bool is_Burning = false;

    void start_burning();
    void stop_burning();
    void set_particle_shape(Vector2 shape);
    void set_burning_shape(int radius, int height);
    // The warming particles of a warm owner.
    void set_heating(bool on);

protected:
    void _ready() override;
    void _exit_tree() override;

private:
    Node* owner() const;
    void set_fire_shown(bool on);
    void set_reveal_deferred(bool on);
    void collect_body(Node* body);
    void collect_area(Node* area);
    void forget(Node* body);
    void spread();
    void self_damage();

    Area* fire_area_ = nullptr;
    CPUParticles* fire_particles_ = nullptr;
    AudioStreamPlayer2D* sound_ = nullptr;
    Timer* spread_timer_ = nullptr;
    Timer* hurt_timer_ = nullptr;
    Vector2 particle_shape_{10, 10};
};

}  // namespace ff::game
