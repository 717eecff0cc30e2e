// RigidBody: a Box2D dynamic body in pixel units. Mode switches take effect
// at the end of the physics step; integrate_forces runs before each step and
// may read and overwrite velocities and transform.
#pragma once

#include "engine/physics/CollisionObject.h"

namespace ff {

// What _integrate_forces sees and may change, in px units.
class PhysicsDirectBodyState {
public:
    Vector2 get_linear_velocity() const;
    void set_linear_velocity(Vector2 v);
    double get_angular_velocity() const;
    void set_angular_velocity(double w);
    Transform2D get_transform() const;
    void set_transform(const Transform2D& t);
    double get_step() const { return step_; }
    Vector2 get_total_gravity() const { return gravity_; }
    void apply_central_impulse(Vector2 impulse);

private:
    friend class RigidBody;
    PhysicsDirectBodyState(b2Body* body, double step, Vector2 gravity) : body_(body), step_(step), gravity_(gravity) {}
    b2Body* body_;
    double step_;
    Vector2 gravity_;
};

class RigidBody : public CollisionObject {
    FF_CLASS(RigidBody, CollisionObject)
public:
    enum Mode { MODE_RIGID, MODE_STATIC, MODE_CHARACTER, MODE_KINEMATIC };

    static void bind(ClassInfo& c);
    RigidBody() = default;
    explicit RigidBody(String name) { set_name(name); }

    Kind get_kind() const override { return Kind::RIGID; }

    double mass = 1.0;  // kg, read when the body joins the world; impulses are px * kg / s
    double gravity_scale = 1.0;
    double linear_damp = 0.0;
    double angular_damp = 0.0;
    bool can_sleep = true;
    // Report bodies touching this one (body_entered / body_exited).
    bool contact_monitor = false;

    Signal<Node*> signal_body_entered;
    Signal<Node*> signal_body_exited;

    Mode get_mode() const { return mode_; }
    // Takes effect at the end of the current (or next) physics step.
    void set_mode(Mode mode);

    Vector2 get_linear_velocity() const;
    void set_linear_velocity(Vector2 v);
    double get_angular_velocity() const;
    void set_angular_velocity(double w);
    void apply_central_impulse(Vector2 impulse);
    // `offset` from the body's origin, in world orientation.
    void apply_impulse(Vector2 offset, Vector2 impulse);
    std::vector<Node*> get_colliding_bodies() const;

    // ---- for the world ----
    // `gravity`: the world's, as the areas the body is in change it.
    void run_integrate_forces(double delta, Vector2 gravity);
    void take_transform_from_physics();
    void count_contact(CollisionObject* other, bool begin);
    void apply_end_of_step() override;
    void deliver_event(Event e, CollisionObject* other) override;
    void forget(CollisionObject* leaving) override;

protected:
    virtual void _integrate_forces(PhysicsDirectBodyState& state) {}
    void configure_body_def(b2BodyDef& def) override;
    void after_fixtures() override;
    void _exit_tree() override;

private:
    struct Contact {
        ObjectId id;
        int count;
    };
    void apply_mode();
    // A switch to a moving mode is asked for and the body is not moving yet.
    bool waits_to_turn_dynamic() const;
    // The Box2D body's velocities, kept for the body it will become.
    void keep_body_velocity();
    double effective_mass() const { return mass > 0 ? mass : 1.0; }

    Mode mode_ = MODE_RIGID;
    Mode applied_mode_ = MODE_RIGID;
    Vector2 velocity_;  // until the body exists or turns dynamic
    double angular_velocity_ = 0;
    std::vector<Contact> contacts_;
};

}  // namespace ff
