// Temperature_System: the whole-degree temperature of its parent, a
// character or a "Combustible"/"Freezable" body (scene
// "Effects/Temperature_System"). Heat and cold sources only raise or lower
// it; this node decides when the owner ignites, slows, freezes or thaws, and
// drifts it back to 0 each Recover_Time. Its children do the showing:
// "Burning_System" the fire, "Freeze_System" the ice. The motor forwards
// increase_temperature/reduce_temperature here; the player listens to
// start_burning/stop_burning and reads is_Frozen. Online only the host
// changes anything and sends the change itself to the clients.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node2D.h"

namespace ff {
class Timer;
}

namespace ff::game {

class Burning_System;
class Freeze_System;

class Temperature_System : public Node2D {
    FF_CLASS(Temperature_System, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Effects/Temperature_System", for a character.
    static Node* build();

    // Periods the scene chooses: the fire's spread and self-damage ticks and
    // the thaw cooldown.
    static constexpr double SPREAD_SECONDS = 1;
    static constexpr double HURT_SECONDS = 1;
    static constexpr double THAW_COOLDOWN_SECONDS = 2;

    Temperature_System();

    // For a "Combustible" or "Freezable" body's own increase_temperature and
    // reduce_temperature: passes the change to its "Temperature_System", or
    // logs that it has none.
    static void pass_to_node(Node* body, const char* method, int value);

    int Current_Temperature = 0;
    // At or above it the owner ignites; at or below Min it freezes.
    int Max_Temperature = 4;
    int Min_Temperature = -4;
    // Period of the drift toward 0.
    double Recover_Time = 2.0;
    // How long a character burns after its last heating at the maximum.
    double Burning_Time = 4.0;
    Vector2 Ice_Scale{1, 1};
    bool is_Player = false;
    // False for objects: they always ignite and burn until cooled.
    bool is_Character = true;
    // Plants never freeze.
    bool is_Plant = false;
    // Half extents of the fire particles' box; the fire area's capsule.
    Vector2 Particle_Shape{10, 10};
    int Burning_Radius = 48;
    int Burning_Height = 0;

    bool is_Burning = false;
    bool is_Frozen = false;
    bool Slowed_Down = false;

    void increase_temperature(int value);
    void reduce_temperature(int value);
    void increase_temperature_real(int value);
    void reduce_temperature_real(int value);
    void stop_burning();
    void unfreeze();
    void reset();

    // The owner's character script, walker or bat, reached by name; none for objects.
    Node* character() const;
    // A flag of the character by name; false for objects.
    bool character_flag(const char* name) const;
    Burning_System* burning() const { return burning_; }
    Freeze_System* freezer() const { return freeze_; }

    Signal<> signal_start_burning;
    Signal<> signal_stop_burning;

protected:
    void _ready() override;

private:
    void warm_steps();
    void cool_steps();
    void ignite();
    bool may_ignite() const;
    bool may_freeze() const;
    void drift();
    // Online: the host sends the change on; false on a client.
    bool send_change(const char* real_method, int value);
    bool relayed_change_allowed(int value) const;

    Burning_System* burning_ = nullptr;
    Freeze_System* freeze_ = nullptr;
    Timer* recover_timer_ = nullptr;
    Timer* burning_timer_ = nullptr;
};

}  // namespace ff::game
