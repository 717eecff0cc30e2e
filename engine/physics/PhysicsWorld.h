// PhysicsWorld: the one Box2D world of a scene tree, 32 px per metre inside
// Box2D only. It is the tree's step hook; each physics step, after
// _physics_process: kinematic bodies' motion measured, rigid-body
// integrate_forces, b2World::Step, rigid transforms written back, the area
// overlap pass, queued contact and area events, then every world change
// asked for meanwhile (joints last, once their bodies exist), then ray updates.
// Areas keep their Box2D bodies in a second world that never steps: Box2D
// pairs no area with anything, yet a step would search its broadphase for
// every area that moved, and bodies' sweeps would wade through them.
// A change asked for outside a step applies at once.
#pragma once

#include "engine/physics/CollisionObject.h"
#include "engine/scene/SceneTree.h"

#include <memory>
#include <vector>

class b2Joint;
class b2World;

namespace ff {

class Area;
class PinJoint;
class RigidBody;
class RayCast;

class PhysicsWorld : public StepHook {
public:
    static constexpr double DEFAULT_GRAVITY = 980.0;  // px/s^2, down

    // The tree's world, made on first use.
    static PhysicsWorld& get(SceneTree& tree);
    explicit PhysicsWorld(SceneTree& tree);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void physics_step(double delta) override;

    Vector2 get_gravity() const { return gravity_; }
    void set_gravity(Vector2 px_per_s2);

    // ---- direct queries (px) ----
    struct QueryFilter {
        uint32_t mask = 0xffffffffu;
        bool bodies = true;
        bool areas = false;
        std::vector<ObjectId> exclude;
    };
    struct RayHit {
        CollisionObject* collider = nullptr;
        Vector2 position;
        Vector2 normal;
    };
    bool intersect_ray(Vector2 from, Vector2 to, const QueryFilter& filter, RayHit& out);
    // Rays cast since the world began: what tests and benchmarks read to see a ray left on.
    int64_t ray_queries() const { return ray_queries_; }
    std::vector<CollisionObject*> intersect_point(Vector2 point, const QueryFilter& filter, int max_results = 32);
    std::vector<CollisionObject*> intersect_shape(const Shape2D& shape, const Transform2D& xf,
                                                  const QueryFilter& filter, int max_results = 32);

    // ---- debug draw: outlines for the renderer, off by default ----
    struct DebugShape {
        std::vector<Vector2> points;  // world px; one point with a radius is a circle
        double radius = 0;
        CollisionObject::Kind kind = CollisionObject::Kind::STATIC;
        bool one_way = false;
    };
    void set_debug_draw(bool on) { debug_draw_ = on; }
    bool is_debug_draw() const { return debug_draw_; }
    std::vector<DebugShape> get_debug_shapes() const;

    // ---- for the physics nodes ----
    b2World& box2d() { return *world_; }
    // The Box2D world `o`'s body lives in.
    b2World& box2d_for(const CollisionObject& o);
    SceneTree& tree() { return tree_; }
    // While true, world changes wait for the end of the step.
    bool must_queue() const { return in_window_; }
    uint64_t add_object(CollisionObject* o);
    void remove_object(CollisionObject* o);
    void queue_pending(CollisionObject* o);
    void queue_end_of_step(CollisionObject* o);
    void retire_body(b2Body* body);
    void queue_joint(PinJoint* j);
    void retire_joint(b2Joint* joint);
    void add_ray(RayCast* r);
    void remove_ray(RayCast* r);
    void push_event(CollisionObject* target, CollisionObject::Event e, CollisionObject* other);
    // Drops an undelivered event; true when there was one.
    bool cancel_event(CollisionObject* target, CollisionObject::Event e, CollisionObject* other);
    // Visits every piece whose bounds meet [lo, hi] (world px) once, areas'
    // only when `with_areas`: f(const physics::Piece&, CollisionObject* owner).
    template <class F>
    void query_pieces(Vector2 lo, Vector2 hi, F&& f, bool with_areas = true);
    // A piece in world px, relative to `ref`.
    static physics::Convex piece_in_world(const physics::Piece& p, Vector2 ref);
    bool passes(const CollisionObject* o, const QueryFilter& filter) const;

private:
    // Objects passing `filter` that overlap `shape` (placed relative to `ref`), each once.
    std::vector<CollisionObject*> overlapping(const physics::Convex& shape, Vector2 ref, const QueryFilter& filter,
                                              int max_results);

    class Listener;
    class Filter;
    class JointListener;
    struct EventRec {
        ObjectId target, other;
        CollisionObject::Event kind;
        bool cancelled = false;
    };
    void query_fixtures(Vector2 lo, Vector2 hi, bool with_areas, std::vector<b2Fixture*>& out);
    void measure_kinematic(double delta);
    void run_integrate_forces(double delta);
    Vector2 gravity_at(const CollisionObject* body, const std::vector<ObjectId>& overriding) const;
    void write_back_rigid();
    void overlap_pass();
    void deliver_events();
    // Mode switches and tile rebuilds wait for the end of a step.
    void apply_changes(bool end_of_step);
    void update_rays();
    void forget_area_moves();
    // Box2D destroyed `joint` with a body: its node and the retired list forget it.
    void joint_gone(b2Joint* joint);

    SceneTree& tree_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<b2World> area_world_;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<Filter> filter_;
    std::unique_ptr<JointListener> joint_listener_;
    Vector2 gravity_{0, DEFAULT_GRAVITY};
    std::vector<CollisionObject*> objects_;  // in the order they joined
    std::vector<RayCast*> rays_;
    int64_t ray_queries_ = 0;
    std::vector<ObjectId> pending_, end_of_step_;
    std::vector<b2Body*> retired_;
    std::vector<ObjectId> joint_changes_;
    std::vector<b2Joint*> retired_joints_;
    std::vector<EventRec> events_;
    size_t delivered_ = 0;  // events_ before this index have run
    std::vector<b2Fixture*> scratch_;
    uint64_t next_serial_ = 1;
    uint32_t stamp_ = 0;
    bool in_window_ = false;
    bool debug_draw_ = false;
};

template <class F>
void PhysicsWorld::query_pieces(Vector2 lo, Vector2 hi, F&& f, bool with_areas) {
    std::vector<b2Fixture*> fixtures;
    fixtures.swap(scratch_);
    fixtures.clear();
    query_fixtures(lo, hi, with_areas, fixtures);
    const uint32_t stamp = ++stamp_;
    for (b2Fixture* fx : fixtures) {
        physics::Piece* piece = physics::fixture_piece(fx);
        if (!piece || !piece->owner || piece->stamp == stamp) continue;
        piece->stamp = stamp;
        f(*piece, piece->owner);
    }
    fixtures.swap(scratch_);
}

}  // namespace ff
