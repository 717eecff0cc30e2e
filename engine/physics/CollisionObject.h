// CollisionObject: the base of everything that takes part in collision. It
// owns one Box2D body and the shapes of its CollisionShape children (or, for
// a tile map, of its chunks). Two objects touch when (a.layer & b.mask) or
// (b.layer & a.mask); a query sees what its own mask selects.
#pragma once

#include "engine/physics/Geometry.h"
#include "engine/scene/Node2D.h"

#include <memory>
#include <vector>

class b2Body;
class b2Fixture;
struct b2BodyDef;

namespace ff {

class PhysicsWorld;
class CollisionObject;

namespace physics {
// One convex piece of a shape, what fixture user data points to.
struct Piece {
    CollisionObject* owner = nullptr;  // null once the owner has left
    Convex local;                       // in the owner's body frame
    bool one_way = false;
    Vector2 up{0, -1};  // a one-way piece's own up, in the body frame
    uint32_t stamp = 0;  // dedupes a piece seen through several fixtures in one query
};
Piece* fixture_piece(const b2Fixture* f);
// Whether `bit` names one of the 32 layers; logs when not.
bool valid_layer_bit(int bit);
// `bits` with `bit` set or cleared; unchanged (and logged) for a bit outside 0-31.
uint32_t with_layer_bit(uint32_t bits, int bit, bool on);
}  // namespace physics

class CollisionObject : public Node2D {
    FF_CLASS(CollisionObject, Node2D)
public:
    enum class Kind { STATIC, KINEMATIC, RIGID, AREA };

    static void bind(ClassInfo& c);
    ~CollisionObject() override;

    uint32_t get_collision_layer() const { return layer_; }
    void set_collision_layer(uint32_t layer);
    uint32_t get_collision_mask() const { return mask_; }
    void set_collision_mask(uint32_t mask);
    bool get_collision_layer_bit(int bit) const;
    void set_collision_layer_bit(int bit, bool on);
    bool get_collision_mask_bit(int bit) const;
    void set_collision_mask_bit(int bit, bool on);

    // Objects this one neither touches nor sees in its own queries.
    void add_collision_exception_with(Node* other);
    void remove_collision_exception_with(Node* other);
    bool has_collision_exception_with(const CollisionObject* other) const;

    // Surface material for rigid contacts.
    double friction = 1.0;
    double bounce = 0.0;

    virtual Kind get_kind() const = 0;
    // How fast the surface at world point `at` moves, px/s: what carries a
    // body standing there.
    virtual Vector2 velocity_at(Vector2 at) const;

    enum class Event { BODY_ENTERED, BODY_EXITED, AREA_ENTERED, AREA_EXITED };

    // ---- for the physics world and shapes ----
    using SlotId = int;
    struct ShapeDesc {
        Shape2D shape;
        Transform2D transform;  // in this object's frame
        bool one_way = false;
    };
    SlotId add_slot();
    void set_slot(SlotId slot, std::vector<ShapeDesc> shapes, bool disabled);
    void remove_slot(SlotId slot);
    // Pieces of enabled slots, in body frame.
    template <class F>
    void for_each_piece(F&& f) const {
        for (const auto& s : slots_)
            if (!s->disabled)
                for (const auto& p : s->pieces) f(*p);
    }
    bool has_pieces() const;
    // The pieces turned by `angle` about the origin into `out`, and their bounds.
    void rotated_pieces(double angle, std::vector<physics::Convex>& out, b2Vec2& lo, b2Vec2& hi) const;

    b2Body* get_b2_body() const { return body_; }
    uint64_t get_serial() const { return serial_; }
    PhysicsWorld* get_world() const { return world_; }
    // Body transform in px: where the world has this object now.
    Vector2 body_origin() const;
    double body_angle() const;

    // The world calls these when it is free to change Box2D.
    void apply_pending();
    virtual void apply_end_of_step() {}
    // Contact and overlap events, delivered after the step.
    virtual void deliver_event(Event, CollisionObject* other) {}
    // `leaving` goes out of the world: drop it, telling listeners it left.
    // The world asks only areas and rigid bodies, the kinds that keep others.
    virtual void forget(CollisionObject* leaving) {}
    enum Pending : uint32_t { PENDING_CREATE = 1, PENDING_SHAPES = 2, PENDING_FILTER = 4, PENDING_TRANSFORM = 8 };

protected:
    CollisionObject() = default;
    void _enter_tree() override;
    void _exit_tree() override;
    void _transform_changed(bool own) override;

    // Box2D body type and settings for this object's kind and mode.
    virtual void configure_body_def(b2BodyDef& def);
    virtual void after_fixtures() {}
    void request(uint32_t what);
    // Writes a transform the physics computed, without echoing it back.
    void set_transform_from_physics(Vector2 origin, double angle);

private:
    friend class PhysicsWorld;
    struct Slot {
        std::vector<ShapeDesc> shapes;
        std::vector<std::unique_ptr<physics::Piece>> pieces;
        std::vector<b2Fixture*> fixtures;
        bool disabled = false;
        bool built = false;
        bool released = false;
    };
    void create_body();
    void destroy_body();
    void build_slot(Slot& s);
    void clear_slot_fixtures(Slot& s);
    void refilter();

    uint32_t layer_ = 1;
    uint32_t mask_ = 1;
    std::vector<ObjectId> exceptions_;
    std::vector<std::unique_ptr<Slot>> slots_;
    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    Vector2 built_scale_{1, 1};  // the global scale the shapes were built with
    uint64_t serial_ = 0;
    uint32_t pending_ = 0;
    bool writing_from_physics_ = false;
};

}  // namespace ff
