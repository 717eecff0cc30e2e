// Crusher_Basic: the fall the drop pod and the falling bell share. Each
// physics frame the body drops by Falling_Velocity and stops at the first
// contact; it lands on the ground, a bunker or a machine too strong for it,
// and breaks through anything weaker. While it falls its damage area hurts
// characters and damages props, bricks, machines and bunkers; its
// ground-damage area punches the soil once. Landing happens once: the
// particles, the screen shake, the sound, the areas off. The members say who
// is hurt, how hard bricks are hit and how a landing is told to the others.
#pragma once

#include "engine/physics/KinematicBody.h"

#include <unordered_map>

namespace ff::game {

class Crusher_Basic : public KinematicBody {
    FF_CLASS(Crusher_Basic, KinematicBody)
public:
    static void bind(ClassInfo& c);

    // Below this a crusher has left the map.
    static constexpr double FALL_OUT_Y = 1024;
    static constexpr double HURT_FORCE = 3;
    static constexpr double DIZZY_SECONDS = 4;
    static constexpr double PROP_IMPULSE = 500;
    static constexpr double PROP_LIFT = -9;
    static constexpr int GROUND_POWER = 3;
    // The ground-damage area reaches this far below the body, so it meets the
    // soil a step before the body does. Its half-height is a whole number of
    // cells: the rectangle then takes the top row whatever the centre's row.
    static constexpr double GROUND_REACH = 4;

    // The sizes a member's scene gives its body and areas (full sizes).
    struct Shape_Sizes {
        Vector2 Body;
        Vector2 Damage_Area;
        Vector2 Ground_Area;
        // The ground area's centre, from the body's.
        Vector2 Ground_Offset;
    };

    int64_t Network_ID = 0;
    int Power = 5;
    // Pixels per physics frame.
    Vector2 Falling_Velocity{0, 10};
    bool has_Landed = false;
    Signal<> signal_on_land;

    // Names the node after its id, as on every machine.
    void set_network_ID(int64_t id);
    void land(Vector2 pos);

protected:
    // Body shape, landing particles, both areas and the sound node.
    static void add_parts(Crusher_Basic* crusher, const Shape_Sizes& sizes);
    void _ready() override;
    void _physics_process(double delta) override;

    virtual String base_name() const = 0;
    virtual bool hurts(const Node* character) const = 0;
    virtual int brick_power() const = 0;
    virtual double landing_trauma() const = 0;
    virtual uint32_t landing_sound() const = 0;
    // Online: whether this machine takes this landing now, with the sends
    // that go with it; a refusal is logged.
    virtual bool landing_allowed(Vector2 pos) = 0;
    // The member's own steps of a landing, before the shake.
    virtual void landed() {}
    // Each frame below FALL_OUT_Y; `touched`: whether the fall met something.
    virtual void below_map(bool touched) = 0;
    void damage_areas_off_later();

private:
    void fall(double delta);
    bool stops_on(const Node* thing) const;
    void on_damage_body(Node* body);
    void on_damage_area(Node* area);
    void on_ground_body(Node* body);

    // Machines the damage area struck, with their Health before the blow.
    std::unordered_map<ObjectId, int64_t> struck_health_;
    bool spot_settled_ = false;
};

}  // namespace ff::game
