/*
 * Steps a scene tree's Box2D world and answers ray, point and shape queries against it in pixels.
 * physics_step sets in_window_ around the force callbacks, the solver and event delivery;
 * meanwhile retired bodies and joints go into lists that apply_changes empties later. The change
 * and event queues hold object ids instead of pointers, so an object freed in between is skipped
 * when its turn comes. Queries share one path: query_pieces finds candidates by their bounds,
 * passes filters the owners, and an exact convex test decides.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/physics/Area.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/PinJoint.h"
#include "engine/physics/RayCast.h"
#include "engine/physics/RigidBody.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <algorithm>

namespace {
// Stands for "pair nothing" when the area world's moves are let go.
struct ForgetAreaMoves {};
}  // namespace

// Box2D empties a broadphase's move buffer only while pairing, in a step.
// The area world never steps, so each step its moves are let go here,
// without the searches: left alone the buffer would grow for ever and make
// every proxy's removal scan it.
template <>
void b2BroadPhase::UpdatePairs<ForgetAreaMoves>(ForgetAreaMoves*) {
    // A proxy destroyed since it moved leaves e_nullProxy in its slot, which is no tree index and
    // must be skipped. The others lose their moved flag, as a normal pairing pass would do.
    for (int32 i = 0; i < m_moveCount; ++i)
        if (m_moveBuffer[i] != e_nullProxy) m_tree.ClearMoved(m_moveBuffer[i]);
    m_moveCount = 0;
}

namespace ff {

using physics::Convex;
using physics::Piece;

namespace {

template <class F>
void guarded(const char* what, F&& f) {
    ff::guarded(f, [&] { return cat("物理回调 ", what, " "); });
}

// One side selecting the other is enough. With a on layer 1 and mask 0, and b on layer 2 and mask
// 1, b's mask picks a's layer, so the two collide although a selects nothing.
bool touches(const CollisionObject* a, const CollisionObject* b) {
    return (a->get_collision_layer() & b->get_collision_mask()) || (b->get_collision_layer() & a->get_collision_mask());
}

// The kind check is what makes the static_cast valid. Null means either not a rigid body or one
// that does not monitor contacts.
RigidBody* monitoring_rigid(CollisionObject* o) {
    if (o->get_kind() != CollisionObject::Kind::RIGID) return nullptr;
    auto* r = static_cast<RigidBody*>(o);
    return r->contact_monitor ? r : nullptr;
}

// The kinds that hold other objects and must forget one that leaves.
bool keeps_others(const CollisionObject* o) {
    return o->get_kind() == CollisionObject::Kind::AREA || o->get_kind() == CollisionObject::Kind::RIGID;
}

// A single point at the origin, for rays and point queries.
Convex point_convex() {
    Convex c;
    c.count = 1;
    c.p[0] = b2Vec2(0, 0);
    return c;
}

}  // namespace

// Our 32-bit layers and masks decide; areas never make Box2D contacts.
class PhysicsWorld::Filter : public b2ContactFilter {
public:
    // Pieces of one object never collide with each other, and an exception set on either side
    // covers both. Box2D asks when a pair first appears or is flagged for refiltering, not every
    // step, so a later mask change does not by itself end an existing contact.
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        Piece* pa = physics::fixture_piece(fa);
        Piece* pb = physics::fixture_piece(fb);
        if (!pa || !pb || !pa->owner || !pb->owner || pa->owner == pb->owner) return false;
        CollisionObject *a = pa->owner, *b = pb->owner;
        if (a->get_kind() == CollisionObject::Kind::AREA || b->get_kind() == CollisionObject::Kind::AREA) return false;
        if (a->has_collision_exception_with(b) || b->has_collision_exception_with(a)) return false;
        return touches(a, b);
    }
};

// Runs inside Step: it only records, user code runs after the step.
class PhysicsWorld::Listener : public b2ContactListener {
public:
    void BeginContact(b2Contact* c) override { record(c, true); }
    void EndContact(b2Contact* c) override { record(c, false); }
    // Box2D enables a contact again on each update, so a one-way side has to be judged anew every
    // step for as long as the contact lasts.
    void PreSolve(b2Contact* c, const b2Manifold*) override {
        Piece* pa = physics::fixture_piece(c->GetFixtureA());
        Piece* pb = physics::fixture_piece(c->GetFixtureB());
        if (!pa || !pb || (!pa->one_way && !pb->one_way)) return;
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        // The normal points from A to B; a one-way side holds only what is above it.
        auto holds = [&](const b2Body* platform, const Piece* piece, b2Vec2 toward_other) {
            // The piece's up direction is in the platform's own frame, so a rotated platform holds
            // along its rotated up.
            b2Vec2 up = b2Mul(platform->GetTransform().q, b2Vec2(float(piece->up.x), float(piece->up.y)));
            // Separation is negative in overlap, so depth is positive there, in metres. At 32 px
            // per metre the limit is 4 / 32 = 0.125 m: a body already deeper than 4 px passes
            // through instead of being thrown out. For a unit up, 0.7 accepts normals within about
            // 45 degrees of it.
            float depth = c->GetManifold()->pointCount ? -wm.separations[0] : 0.0f;
            return b2Dot(up, toward_other) > 0.7f && depth < 4.0f / float(physics::PX_PER_M);
        };
        bool enabled = true;
        if (pa->one_way) enabled = enabled && holds(c->GetFixtureA()->GetBody(), pa, wm.normal);
        // B's side needs the normal reversed to point at A. When both pieces are one-way, both
        // must hold or the contact is off.
        if (pb->one_way) enabled = enabled && holds(c->GetFixtureB()->GetBody(), pb, -wm.normal);
        c->SetEnabled(enabled);
    }

private:
    // Called per fixture pair, so two objects with several pieces can report several begins and
    // ends. Box2D also reports the end when a touching body is destroyed, which can happen outside
    // Step.
    void record(b2Contact* c, bool begin) {
        Piece* pa = physics::fixture_piece(c->GetFixtureA());
        Piece* pb = physics::fixture_piece(c->GetFixtureB());
        if (!pa || !pb || !pa->owner || !pb->owner) return;
        if (RigidBody* r = monitoring_rigid(pa->owner)) r->count_contact(pb->owner, begin);
        if (RigidBody* r = monitoring_rigid(pb->owner)) r->count_contact(pa->owner, begin);
    }
};

// Box2D calls this for joints it destroys along with a body, not for a direct DestroyJoint. The
// fixture overload is pure virtual in the base and has to exist.
class PhysicsWorld::JointListener : public b2DestructionListener {
public:
    explicit JointListener(PhysicsWorld& world) : world_(world) {}
    void SayGoodbye(b2Joint* joint) override { world_.joint_gone(joint); }
    void SayGoodbye(b2Fixture*) override {}

private:
    PhysicsWorld& world_;
};

PhysicsWorld& PhysicsWorld::get(SceneTree& tree) {
    if (auto* w = dynamic_cast<PhysicsWorld*>(tree.get_step_hook())) return *w;
    auto w = std::make_unique<PhysicsWorld>(tree);
    // The reference is taken before the move, which leaves w empty.
    PhysicsWorld& ref = *w;
    tree.set_step_hook(std::move(w));
    return ref;
}

PhysicsWorld::PhysicsWorld(SceneTree& tree)
    : tree_(tree),
      world_(std::make_unique<b2World>(physics::to_m(Vector2(0, DEFAULT_GRAVITY)))),
      area_world_(std::make_unique<b2World>(b2Vec2(0, 0))),
      listener_(std::make_unique<Listener>()),
      filter_(std::make_unique<Filter>()),
      joint_listener_(std::make_unique<JointListener>(*this)) {
    world_->SetContactListener(listener_.get());
    world_->SetDestructionListener(joint_listener_.get());
    world_->SetContactFilter(filter_.get());
}

// Joints go first, because destroying a body also frees the joints attached to it. Objects may
// outlive the world, so their pointer back to it is cleared.
PhysicsWorld::~PhysicsWorld() {
    for (b2Joint* j : retired_joints_) world_->DestroyJoint(j);
    retired_joints_.clear();
    for (CollisionObject* o : objects_) {
        o->destroy_body();
        o->world_ = nullptr;
    }
    for (b2Body* b : retired_) b->GetWorld()->DestroyBody(b);
}

b2World& PhysicsWorld::box2d_for(const CollisionObject& o) {
    return o.get_kind() == CollisionObject::Kind::AREA ? *area_world_ : *world_;
}

// gravity_ stays in px/s^2 as the starting value for gravity_at, while Box2D gets metres: 980
// becomes 30.625.
void PhysicsWorld::set_gravity(Vector2 g) {
    gravity_ = g;
    world_->SetGravity(physics::to_m(g));
}

// Serials start at 1 and rise in joining order; one is not given out again after its object
// leaves.
uint64_t PhysicsWorld::add_object(CollisionObject* o) {
    objects_.push_back(o);
    return next_serial_++;
}

void PhysicsWorld::remove_object(CollisionObject* o) {
    auto it = std::find(objects_.begin(), objects_.end(), o);
    if (it == objects_.end()) return;
    // Erased before the others are told, so the leaving object is not asked to forget itself.
    objects_.erase(it);
    // Listeners hear of it now, while the leaving node is still whole. Only
    // areas and rigid bodies keep others; every id here is a CollisionObject's,
    // so a live one needs no dynamic_cast.
    std::vector<ObjectId> others;
    // Ids are gathered before the first forget, since a call that adds or removes objects would
    // upset a loop over objects_.
    for (CollisionObject* c : objects_)
        if (keeps_others(c)) others.push_back(c->get_instance_id());
    for (ObjectId id : others)
        if (auto* c = static_cast<CollisionObject*>(object_from_id(id))) guarded("forget", [&] { c->forget(o); });
}

// An object queued twice is applied twice.
void PhysicsWorld::queue_pending(CollisionObject* o) { pending_.push_back(o->get_instance_id()); }
void PhysicsWorld::queue_end_of_step(CollisionObject* o) { end_of_step_.push_back(o->get_instance_id()); }

// Box2D forbids destroying a body while its world is locked in Step. The body's own world is asked
// to destroy it, as it may live in either of the two.
void PhysicsWorld::retire_body(b2Body* body) {
    if (in_window_ || world_->IsLocked())
        retired_.push_back(body);
    else
        body->GetWorld()->DestroyBody(body);
}

void PhysicsWorld::queue_joint(PinJoint* j) { joint_changes_.push_back(j->get_instance_id()); }

void PhysicsWorld::retire_joint(b2Joint* joint) {
    if (in_window_ || world_->IsLocked())
        retired_joints_.push_back(joint);
    else
        world_->DestroyJoint(joint);
}

// The joint's memory is about to go, so it must leave the retired list or apply_changes would
// destroy it a second time. The user data holds the node's id, which the node zeroes when it lets
// go first.
void PhysicsWorld::joint_gone(b2Joint* joint) {
    std::erase(retired_joints_, joint);
    if (auto* node = object_cast<PinJoint>(ObjectId::from_raw(joint->GetUserData().pointer))) node->joint_lost();
}

void PhysicsWorld::add_ray(RayCast* r) { rays_.push_back(r); }
void PhysicsWorld::remove_ray(RayCast* r) { std::erase(rays_, r); }

void PhysicsWorld::push_event(CollisionObject* target, CollisionObject::Event e, CollisionObject* other) {
    events_.push_back({target->get_instance_id(), other->get_instance_id(), e});
}

// Only events not yet delivered can match, and of several equal ones the earliest is dropped. It
// is marked, not erased, so the indexes deliver_events relies on stay valid.
bool PhysicsWorld::cancel_event(CollisionObject* target, CollisionObject::Event e, CollisionObject* other) {
    for (size_t i = delivered_; i < events_.size(); ++i) {
        EventRec& r = events_[i];
        if (!r.cancelled && r.kind == e && r.target == target->get_instance_id() && r.other == other->get_instance_id()) {
            r.cancelled = true;
            return true;
        }
    }
    return false;
}

// ---- the step -------------------------------------------------------------------

void PhysicsWorld::physics_step(double delta) {
    // Comes before the pause check, so areas moved while the tree is paused do not pile up in the
    // buffer.
    forget_area_moves();
    if (tree_.is_paused()) return;
    measure_kinematic(delta);
    // Bodies waiting to change do so before the solver runs; mode switches and joints stay queued
    // until the call with true below.
    apply_changes(false);
    in_window_ = true;
    run_integrate_forces(delta);
    // 8 velocity and 3 position iterations. A zero delta skips the solver, yet overlaps, events
    // and rays still run.
    if (delta > 0) world_->Step(float(delta), 8, 3);
    // The window is closed for the write-back and the overlap pass, so a query made there first
    // applies pending changes.
    in_window_ = false;
    write_back_rigid();
    overlap_pass();
    in_window_ = true;
    deliver_events();
    in_window_ = false;
    apply_changes(true);
    // Rays come last to see the world after all changes of this step.
    update_rays();
}

void PhysicsWorld::forget_area_moves() {
    // Box2D hands out its contact manager as const only. The world behind it is not a const
    // object, so casting that away is allowed.
    auto& contacts = const_cast<b2ContactManager&>(area_world_->GetContactManager());
    contacts.m_broadPhase.UpdatePairs<ForgetAreaMoves>(nullptr);
}

// After every _physics_process of the step: what each kinematic body moved
// in it is what it carries the bodies on it by in the next.
void PhysicsWorld::measure_kinematic(double delta) {
    for (CollisionObject* o : objects_)
        if (o->get_kind() == CollisionObject::Kind::KINEMATIC) static_cast<KinematicBody*>(o)->measure_step(delta);
}

// The world's gravity changed by the areas that detect `body` and override
// it, in the order they joined the world.
Vector2 PhysicsWorld::gravity_at(const CollisionObject* body, const std::vector<ObjectId>& overriding) const {
    // Each area gets the value left by the one before it, and the first to return true ends the
    // chain.
    Vector2 g = gravity_;
    for (ObjectId id : overriding)
        if (auto* area = object_cast<Area>(id); area && area->overlaps_body(body) && area->override_gravity(g)) break;
    return g;
}

void PhysicsWorld::run_integrate_forces(double delta) {
    // Both lists are fixed before any callback runs, so an area or body added by a callback waits
    // for the next step, and one freed is skipped.
    std::vector<ObjectId> ids, overriding;
    for (CollisionObject* o : objects_) {
        if (o->get_kind() == CollisionObject::Kind::RIGID) ids.push_back(o->get_instance_id());
        if (o->get_kind() == CollisionObject::Kind::AREA &&
            static_cast<Area*>(o)->space_override != Area::SPACE_OVERRIDE_DISABLED)
            overriding.push_back(o->get_instance_id());
    }
    for (ObjectId id : ids)
        if (auto* r = object_cast<RigidBody>(id))
            guarded("_integrate_forces", [&] { r->run_integrate_forces(delta, gravity_at(r, overriding)); });
}

void PhysicsWorld::write_back_rigid() {
    // By index, so that a change to objects_ during a call leaves no dangling iterator.
    for (size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i]->get_kind() == CollisionObject::Kind::RIGID)
            static_cast<RigidBody*>(objects_[i])->take_transform_from_physics();
}

void PhysicsWorld::overlap_pass() {
    for (size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i]->get_kind() == CollisionObject::Kind::AREA) static_cast<Area*>(objects_[i])->update_overlaps();
}

void PhysicsWorld::deliver_events() {
    // By index: a callback may cause more events (a body leaving), delivered here too.
    for (delivered_ = 0; delivered_ < events_.size();) {
        // Copied, because a callback may push events and reallocate the vector. The index moves on
        // first, so the running event can no longer be cancelled.
        EventRec e = events_[delivered_++];
        if (e.cancelled) continue;
        auto* target = object_cast<CollisionObject>(e.target);
        auto* other = object_cast<CollisionObject>(e.other);
        if (!target || !other) continue;
        guarded("事件", [&] { target->deliver_event(e.kind, other); });
    }
    events_.clear();
    delivered_ = 0;
}

// Repeats until the queues are empty, since applying one change may ask for another. Without
// end_of_step the mode switches and joints must stay out of the condition: this call does not
// drain them, so it would loop for ever.
void PhysicsWorld::apply_changes(bool end_of_step) {
    while (!pending_.empty() || (end_of_step && (!end_of_step_.empty() || !joint_changes_.empty())) ||
           !retired_.empty() || !retired_joints_.empty()) {
        std::vector<ObjectId> now, eos, joints;
        // Swapped into locals, so whatever is queued while applying lands in the next round and
        // does not disturb these loops.
        now.swap(pending_);
        if (end_of_step) eos.swap(end_of_step_);
        if (end_of_step) joints.swap(joint_changes_);
        for (ObjectId id : now)
            if (auto* o = object_cast<CollisionObject>(id)) o->apply_pending();
        for (ObjectId id : eos)
            if (auto* o = object_cast<CollisionObject>(id)) guarded("模式切换", [&] { o->apply_end_of_step(); });
        for (ObjectId id : joints)
            if (auto* j = object_cast<PinJoint>(id)) guarded("关节", [&] { j->apply_end_of_step(); });
        // Joints before bodies: destroying a body frees its joints, and joint_gone could remove
        // them from retired_joints_ but not from this local list.
        std::vector<b2Joint*> unpinned;
        unpinned.swap(retired_joints_);
        for (b2Joint* j : unpinned) world_->DestroyJoint(j);
        std::vector<b2Body*> dead;
        dead.swap(retired_);
        for (b2Body* b : dead) b->GetWorld()->DestroyBody(b);
    }
}

void PhysicsWorld::update_rays() {
    std::vector<ObjectId> ids;
    // Ids again, as an update might free another ray. Disabled rays cost no query.
    for (RayCast* r : rays_) ids.push_back(r->get_instance_id());
    for (ObjectId id : ids)
        if (auto* r = object_cast<RayCast>(id))
            if (r->is_enabled()) r->force_raycast_update();
}

// ---- queries ----------------------------------------------------------------------

namespace {
class AabbCollector : public b2QueryCallback {
public:
    explicit AabbCollector(std::vector<b2Fixture*>& out) : out_(out) {}
    bool ReportFixture(b2Fixture* f) override {
        out_.push_back(f);
        // True tells Box2D to go on; false would end the search at the first fixture.
        return true;
    }

private:
    std::vector<b2Fixture*>& out_;
};
}  // namespace

// Outside the window pending changes are applied first, so a query sees them; inside it, the query
// sees the world as it stands. lo must not exceed hi on either axis. Box2D compares enlarged
// boxes, so the results are only candidates.
void PhysicsWorld::query_fixtures(Vector2 lo, Vector2 hi, bool with_areas, std::vector<b2Fixture*>& out) {
    if (!in_window_) apply_changes(false);
    b2AABB box;
    box.lowerBound = physics::to_m(lo);
    box.upperBound = physics::to_m(hi);
    AabbCollector c(out);
    world_->QueryAABB(&c, box);
    if (with_areas) area_world_->QueryAABB(&c, box);
}

// Taking ref off before the points are made keeps the float coordinates small: a body at x =
// 100000 seen from ref 99990 sits at 10, where float is far finer.
Convex PhysicsWorld::piece_in_world(const Piece& p, Vector2 ref) {
    return physics::transformed(p.local, p.owner->body_angle(), p.owner->body_origin() - ref);
}

// Only the object's layer is compared with the filter's mask; the object's own mask plays no part.
// Layer 4 against mask 3 shares no bit and fails.
bool PhysicsWorld::passes(const CollisionObject* o, const QueryFilter& f) const {
    if (!(o->get_collision_layer() & f.mask)) return false;
    const bool area = o->get_kind() == CollisionObject::Kind::AREA;
    if (area ? !f.areas : !f.bodies) return false;
    if (area && !static_cast<const Area*>(o)->monitorable) return false;
    return std::find(f.exclude.begin(), f.exclude.end(), o->get_instance_id()) == f.exclude.end();
}

bool PhysicsWorld::intersect_ray(Vector2 from, Vector2 to, const QueryFilter& filter, RayHit& out) {
    ++ray_queries_;
    out = RayHit();
    // A ray may run left or up, so the corners are sorted: (100, 0) to (20, 40) gives lo (20, 0)
    // and hi (100, 40).
    Vector2 lo(std::min(from.x, to.x), std::min(from.y, to.y)), hi(std::max(from.x, to.x), std::max(from.y, to.y));
    const Convex point = point_convex();
    const Vector2 motion = to - from;
    // Above any fraction along the ray, so the first hit is taken. On a tie the piece visited
    // first stays.
    double best = 2;
    query_pieces(lo, hi, [&](const Piece& p, CollisionObject* owner) {
        if (!passes(owner, filter)) return;
        // Relative to the ray's start, which puts the cast point at the origin.
        Convex c = piece_in_world(p, from);
        physics::CastHit hit;
        double fraction;
        Vector2 normal;
        // The cast is tried first. Only when it finds nothing does an overlap at the start count,
        // as a hit at fraction 0 with a zero normal.
        if (physics::cast(c, point, motion, 0, hit)) {
            fraction = hit.fraction;
            normal = hit.normal;
        } else if (physics::overlaps(c, point)) {
            fraction = 0;  // starts inside
            normal = Vector2();
        } else {
            return;
        }
        if (fraction < best) {
            best = fraction;
            out.collider = owner;
            out.position = from + motion * fraction;
            out.normal = normal;
        }
    }, filter.areas);
    return out.collider != nullptr;
}

// The shape's bounds are relative to ref and are shifted back to world pixels for the search.
// Reaching max_results does not stop the visit; further pieces are just passed over.
std::vector<CollisionObject*> PhysicsWorld::overlapping(const Convex& shape, Vector2 ref, const QueryFilter& filter,
                                                        int max_results) {
    std::vector<CollisionObject*> found;
    b2Vec2 lo, hi;
    shape.bounds(lo, hi);
    query_pieces(ref + Vector2(lo.x, lo.y), ref + Vector2(hi.x, hi.y), [&](const Piece& p, CollisionObject* owner) {
        if (int(found.size()) >= max_results || !passes(owner, filter)) return;
        // An object made of several pieces is listed once.
        if (std::find(found.begin(), found.end(), owner) != found.end()) return;
        if (physics::overlaps(piece_in_world(p, ref), shape)) found.push_back(owner);
    }, filter.areas);
    return found;
}

std::vector<CollisionObject*> PhysicsWorld::intersect_point(Vector2 point, const QueryFilter& filter, int max_results) {
    return overlapping(point_convex(), point, filter, max_results);
}

std::vector<CollisionObject*> PhysicsWorld::intersect_shape(const Shape2D& shape, const Transform2D& xf,
                                                            const QueryFilter& filter, int max_results) {
    String why = shape.invalid_reason();
    Convex c;
    Transform2D local = xf;
    // The origin is taken out and passed on as ref, so only rotation and scale are baked into the
    // points. A transform that flattens the shape is refused with a warning and an empty result.
    local.origin = Vector2();
    if (!why.empty() || !physics::make_convex(shape, local, c)) {
        log_warning(cat("形状查询被拒绝: ", why.empty() ? String("变换后形状退化") : why));
        return {};
    }
    return overlapping(c, xf.origin, filter, max_results);
}

std::vector<PhysicsWorld::DebugShape> PhysicsWorld::get_debug_shapes() const {
    std::vector<DebugShape> out;
    if (!debug_draw_) return out;
    // Reads bodies as they are now, without applying pending changes as the queries do. Areas are
    // included, and a zero ref leaves the points in world pixels.
    for (const CollisionObject* o : objects_)
        o->for_each_piece([&](const Piece& p) {
            if (!p.owner) return;
            Convex c = piece_in_world(p, Vector2());
            DebugShape d;
            for (int i = 0; i < c.count; ++i) d.points.push_back({c.p[i].x, c.p[i].y});
            d.radius = c.radius;
            d.kind = o->get_kind();
            d.one_way = p.one_way;
            out.push_back(std::move(d));
        });
    return out;
}

}  // namespace ff
