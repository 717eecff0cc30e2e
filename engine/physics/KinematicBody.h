// KinematicBody: a body moved only by its own calls. Moves are swept with
// Box2D's shape queries, never read from contacts: overlaps are first pushed
// out (depenetration), then the shapes are cast along the motion and stop a
// skin gap before the first thing the body's mask selects. Rigid bodies stop
// a move like walls and are not shoved by it. A body on the floor rides it:
// each slide move first carries it by the floor's own motion, then makes its
// own, so the velocity a move returns stays the body's own.
#pragma once

#include "engine/physics/CollisionObject.h"

namespace ff {

struct KinematicCollision {
    Vector2 position;  // contact point
    Vector2 normal;    // away from the collider, toward the body
    CollisionObject* collider = nullptr;
    ObjectId collider_id;
    Vector2 collider_velocity;  // of the collider's surface at the contact point
    Vector2 travel;     // how far the body went, depenetration included
    Vector2 remainder;  // the part of the motion not made
};

class KinematicBody : public CollisionObject {
    FF_CLASS(KinematicBody, CollisionObject)
public:
    static constexpr double DEFAULT_FLOOR_MAX_ANGLE = 0.785398;  // 45 degrees

    static void bind(ClassInfo& c);
    KinematicBody() = default;
    explicit KinematicBody(String name) { set_name(name); }

    Kind get_kind() const override { return Kind::KINEMATIC; }

    // Gap kept to whatever the body rests against, px.
    double safe_margin = 0.1;

    // Moves by `motion` (px); true and `out` filled when something stopped it.
    bool move_and_collide(Vector2 motion, KinematicCollision& out, bool test_only = false);
    // Whether moving by `motion` from `from` would hit something.
    bool test_move(const Transform2D& from, Vector2 motion);

    // Velocity in px/s over this step (delta x time scale); returns the
    // velocity left after sliding.
    Vector2 move_and_slide(Vector2 velocity, Vector2 up = Vector2(), bool stop_on_slope = false, int max_slides = 4,
                           double floor_max_angle = DEFAULT_FLOOR_MAX_ANGLE);
    // As move_and_slide; a body that was on the floor then keeps to it
    // within `snap`.
    Vector2 move_and_slide_with_snap(Vector2 velocity, Vector2 snap, Vector2 up = Vector2(),
                                     bool stop_on_slope = false, int max_slides = 4,
                                     double floor_max_angle = DEFAULT_FLOOR_MAX_ANGLE);

    bool is_on_floor() const { return on_floor_; }
    bool is_on_wall() const { return on_wall_; }
    bool is_on_ceiling() const { return on_ceiling_; }
    Vector2 get_floor_normal() const { return floor_normal_; }
    // How fast the floor moved where the body stands, px/s; zero off the floor.
    Vector2 get_floor_velocity() const { return floor_velocity_; }
    int get_slide_count() const { return int(slides_.size()); }
    // Collisions of the last slide move; out of range gives an empty one.
    KinematicCollision get_slide_collision(int index) const;

    // What the body moved over the last physics step: Box2D knows no velocity
    // of a body moved by placing it.
    Vector2 velocity_at(Vector2 at) const override;
    // For the world, once a physics step, after the bodies' own moves.
    void measure_step(double delta);

protected:
    void configure_body_def(b2BodyDef& def) override;
    void _exit_tree() override;

private:
    struct Candidate {
        physics::Convex shape;
        CollisionObject* owner;
        bool one_way;
        Vector2 up;
    };
    bool sweep(const Transform2D& from, Vector2 motion, KinematicCollision& out);
    // Moves the body by `travel` unless that is only rounding noise.
    void shift(Vector2 travel);
    void gather(const Transform2D& from, Vector2 motion);
    Vector2 depenetrate(Vector2 motion);
    bool cast_motion(Vector2 offset, Vector2 motion, double& fraction, KinematicCollision& out);
    double step_delta() const;
    Vector2 floor_motion() const;
    void ride_floor(Vector2 motion, ObjectId floor, Vector2 up, double floor_max_angle);
    // Sets the contact flags for `c`; true when it is a floor.
    bool note_contact(const KinematicCollision& c, Vector2 up, double floor_max_angle);
    void stand_on(const KinematicCollision& c);

    std::vector<physics::Convex> own_;
    std::vector<Candidate> candidates_;
    std::vector<KinematicCollision> slides_;
    Vector2 floor_normal_;
    // The floor of the last move: what the next one rides.
    ObjectId floor_id_;
    Vector2 floor_offset_;  // the contact point from the body's origin
    Vector2 floor_velocity_;
    ObjectId ignored_;  // the floor, while the body rides it
    // The last step's motion, for bodies standing on this one.
    Transform2D measured_from_;
    bool measured_ = false;
    Vector2 step_velocity_;
    double step_angular_velocity_ = 0;
    bool on_floor_ = false, on_wall_ = false, on_ceiling_ = false;
};

}  // namespace ff
