/*
 * Keeps a Box2D body in line with a scene node. Setters only record what changed and call request,
 * which applies it at once or queues it with the world; apply_pending then does the work in a
 * fixed order: body, shapes, filter, transform. Shape descriptions live in slots, and build_slot
 * turns each slot into pieces and the fixtures that point to them. Entering the tree joins the
 * world and asks for a body, leaving it gives the body up, and the slots outlast both, so the same
 * shapes are built again on the next entry.
 */
#include "engine/physics/CollisionObject.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>

namespace ff {

FF_IMPLEMENT_CLASS(CollisionObject)

namespace physics {
// Null for a fixture whose slot was cleared or whose owner gave up its body, as both set the
// pointer to 0; callers must expect that.
Piece* fixture_piece(const b2Fixture* f) { return reinterpret_cast<Piece*>(const_cast<b2Fixture*>(f)->GetUserData().pointer); }
}  // namespace physics

void CollisionObject::bind(ClassInfo& c) {
    c.property("collision_layer", &CollisionObject::get_collision_layer, &CollisionObject::set_collision_layer);
    c.property("collision_mask", &CollisionObject::get_collision_mask, &CollisionObject::set_collision_mask);
    c.method("set_collision_layer_bit", &CollisionObject::set_collision_layer_bit, CALL_SCRIPT);
    c.method("set_collision_mask_bit", &CollisionObject::set_collision_mask_bit, CALL_SCRIPT);
    c.method("get_collision_layer_bit", &CollisionObject::get_collision_layer_bit, CALL_SCRIPT);
    c.method("get_collision_mask_bit", &CollisionObject::get_collision_mask_bit, CALL_SCRIPT);
    c.method("set_collision_layer", &CollisionObject::set_collision_layer, CALL_SCRIPT);
    c.method("set_collision_mask", &CollisionObject::set_collision_mask, CALL_SCRIPT);
}

// After _exit_tree both world_ and body_ are null, so nothing is removed twice.
CollisionObject::~CollisionObject() {
    if (world_) world_->remove_object(this);
    destroy_body();
}

bool physics::valid_layer_bit(int bit) {
    if (bit >= 0 && bit < 32) return true;
    log_warning(cat("碰撞层位超出范围 (0-31): ", bit));
    return false;
}

// With bits 5 (binary 101), turning bit 1 on gives 7 and turning bit 2 off gives 1. The range
// check comes first because shifting a 32-bit value by 32 or more, or by a negative count, is
// undefined.
uint32_t physics::with_layer_bit(uint32_t bits, int bit, bool on) {
    if (!valid_layer_bit(bit)) return bits;
    return on ? bits | (1u << bit) : bits & ~(1u << bit);
}

void CollisionObject::set_collision_layer(uint32_t layer) {
    if (layer_ == layer) return;
    layer_ = layer;
    request(PENDING_FILTER);
}

void CollisionObject::set_collision_mask(uint32_t mask) {
    if (mask_ == mask) return;
    mask_ = mask;
    request(PENDING_FILTER);
}

// & binds tighter than &&, so this reads as valid && ((layer_ >> bit) & 1), and the shift is not
// evaluated for a bad bit.
bool CollisionObject::get_collision_layer_bit(int bit) const { return physics::valid_layer_bit(bit) && (layer_ >> bit) & 1u; }
bool CollisionObject::get_collision_mask_bit(int bit) const { return physics::valid_layer_bit(bit) && (mask_ >> bit) & 1u; }

void CollisionObject::set_collision_layer_bit(int bit, bool on) { set_collision_layer(physics::with_layer_bit(layer_, bit, on)); }

void CollisionObject::set_collision_mask_bit(int bit, bool on) { set_collision_mask(physics::with_layer_bit(mask_, bit, on)); }

// The exception is stored on this object only, not on the other. A null or a node of another type
// is refused with a warning, and adding the same object twice keeps one entry.
void CollisionObject::add_collision_exception_with(Node* other) {
    auto* o = dynamic_cast<CollisionObject*>(other);
    if (!o) {
        log_warning(cat(get_path(), ": 碰撞例外只能是碰撞物体"));
        return;
    }
    if (!has_collision_exception_with(o)) exceptions_.push_back(o->get_instance_id());
    request(PENDING_FILTER);
}

void CollisionObject::remove_collision_exception_with(Node* other) {
    if (!other) return;
    std::erase(exceptions_, other->get_instance_id());
    request(PENDING_FILTER);
}

bool CollisionObject::has_collision_exception_with(const CollisionObject* other) const {
    return std::find(exceptions_.begin(), exceptions_.end(), other->get_instance_id()) != exceptions_.end();
}

// ---- shapes ----------------------------------------------------------------

CollisionObject::SlotId CollisionObject::add_slot() {
    // A SlotId is an index into slots_, so slots are never erased, only marked released and handed
    // out again: after removing slot 1 of 0, 1 and 2, the next add returns 1.
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i]->released) {
            slots_[i]->released = false;
            return SlotId(i);
        }
    slots_.push_back(std::make_unique<Slot>());
    return SlotId(slots_.size() - 1);
}

void CollisionObject::set_slot(SlotId slot, std::vector<ShapeDesc> shapes, bool disabled) {
    if (slot < 0 || size_t(slot) >= slots_.size()) return;
    Slot& s = *slots_[size_t(slot)];
    s.shapes = std::move(shapes);
    s.disabled = disabled;
    // The old pieces and fixtures stay in use until apply_pending rebuilds the slot, which may be
    // later when the world is queueing.
    s.built = false;
    request(PENDING_SHAPES);
}

void CollisionObject::remove_slot(SlotId slot) {
    if (slot < 0 || size_t(slot) >= slots_.size()) return;
    // Emptying the slot the normal way lets the next rebuild take its fixtures off the body.
    set_slot(slot, {}, true);
    slots_[size_t(slot)]->released = true;
}

bool CollisionObject::has_pieces() const {
    for (const auto& s : slots_)
        if (!s->disabled && !s->pieces.empty()) return true;
    return false;
}

void CollisionObject::rotated_pieces(double angle, std::vector<physics::Convex>& out, b2Vec2& lo, b2Vec2& hi) const {
    out.clear();
    // The bounds start inside out so that the first piece sets both corners. With no pieces they
    // stay that way, so check has_pieces before using them, as Area::update_overlaps does.
    lo = b2Vec2(1e30f, 1e30f);
    hi = b2Vec2(-1e30f, -1e30f);
    for_each_piece([&](const physics::Piece& p) {
        out.push_back(physics::transformed(p.local, angle, {}));
        b2Vec2 l, h;
        out.back().bounds(l, h);
        lo = b2Min(lo, l);
        hi = b2Max(hi, h);
    });
}

Vector2 CollisionObject::body_origin() const {
    return body_ ? physics::to_px(body_->GetPosition()) : get_global_position();
}

// Includes the part that comes from the body's spin, so points away from its centre can differ.
// Without a body the result is zero.
Vector2 CollisionObject::velocity_at(Vector2 at) const {
    return body_ ? physics::to_px(body_->GetLinearVelocityFromWorldPoint(physics::to_m(at))) : Vector2();
}

double CollisionObject::body_angle() const { return body_ ? body_->GetAngle() : get_global_rotation(); }

// ---- world changes -----------------------------------------------------------

void CollisionObject::request(uint32_t what) {
    // Bits add up, so several changes before the next apply cost one pass. Without a world they
    // just wait here until the object enters one.
    pending_ |= what;
    if (!world_) return;
    if (world_->must_queue())
        world_->queue_pending(this);
    else
        apply_pending();
}

void CollisionObject::apply_pending() {
    if (!world_ || !is_inside_tree()) return;
    uint32_t p = pending_;
    // Cleared before the work, so that a request raised during it is kept rather than wiped at the
    // end.
    pending_ = 0;
    // Comes first because the steps below all need a body.
    if (p & PENDING_CREATE) create_body();
    if (!body_) return;
    const Transform2D gt = p & PENDING_TRANSFORM ? get_global_transform() : Transform2D();
    // Shapes carry the scale (a mirrored area faces the other way): a new one rebuilds them.
    if ((p & PENDING_TRANSFORM) && gt.get_scale().distance_to(built_scale_) > 1e-6) {
        // Going from scale (1, 1) to (2, 1) is a distance of 1 and rebuilds every slot; a plain
        // move or turn leaves the scale alone and only reaches SetTransform below.
        for (auto& s : slots_) s->built = false;
        p |= PENDING_SHAPES;
    }
    if (p & PENDING_SHAPES) {
        for (auto& s : slots_)
            if (!s->built) build_slot(*s);
        after_fixtures();
    }
    // After the shapes, so that fixtures built just now are covered too.
    if (p & PENDING_FILTER) refilter();
    if (p & PENDING_TRANSFORM) {
        body_->SetTransform(physics::to_m(gt.origin), float(gt.get_rotation()));
        // SetTransform does not wake a body, so a sleeping one would otherwise stay asleep in its
        // new place.
        body_->SetAwake(true);
    }
}

void CollisionObject::_enter_tree() {
    Node2D::_enter_tree();
    // world_ must be set before request, which otherwise only records the bits. The serial is
    // assigned anew on each entry, so an object that leaves and returns gets its place in the
    // order again.
    world_ = &PhysicsWorld::get(*get_tree());
    serial_ = world_->add_object(this);
    request(PENDING_CREATE | PENDING_SHAPES | PENDING_FILTER);
}

void CollisionObject::_exit_tree() {
    // The order matters: destroy_body hands the body to world_, so the pointer is cleared only
    // afterwards.
    if (world_) world_->remove_object(this);
    destroy_body();
    world_ = nullptr;
    pending_ = 0;
    Node2D::_exit_tree();
}

void CollisionObject::_transform_changed(bool own) {
    Node2D::_transform_changed(own);
    if (!writing_from_physics_) request(PENDING_TRANSFORM);
}

void CollisionObject::set_transform_from_physics(Vector2 origin, double angle) {
    // While this is set, _transform_changed asks for no PENDING_TRANSFORM; without it the computed
    // transform would be written back into the body it came from.
    writing_from_physics_ = true;
    // The body's turn and place with the node's own global scale, as the body was built.
    set_global_transform(Transform2D::from(angle, origin, get_global_transform().get_scale()));
    writing_from_physics_ = false;
}

void CollisionObject::configure_body_def(b2BodyDef& def) {
    def.type = b2_staticBody;
}

void CollisionObject::create_body() {
    if (body_) return;
    b2BodyDef def;
    configure_body_def(def);
    // The body starts at the node's present place, so creation needs no PENDING_TRANSFORM of its
    // own.
    Transform2D gt = get_global_transform();
    def.position = physics::to_m(gt.origin);
    def.angle = float(gt.get_rotation());
    body_ = world_->box2d_for(*this).CreateBody(&def);
    for (auto& s : slots_) s->built = false;
}

void CollisionObject::destroy_body() {
    for (auto& s : slots_) {
        // The world receives the body rather than seeing it destroyed here, so its links back are
        // cut first: pieces lose their owner and fixtures lose their piece. The fixture list is
        // emptied as well, or a later clear_slot_fixtures would try to destroy these fixtures on a
        // new body.
        for (auto& p : s->pieces) p->owner = nullptr;
        for (b2Fixture* f : s->fixtures) f->GetUserData().pointer = 0;
        s->fixtures.clear();
        s->built = false;
    }
    if (!body_) return;
    b2Body* b = body_;
    body_ = nullptr;
    if (world_)
        world_->retire_body(b);
}

void CollisionObject::clear_slot_fixtures(Slot& s) {
    for (b2Fixture* f : s.fixtures) {
        // Destroying a fixture ends its contacts, and Box2D tells a contact listener so during the
        // call. With the pointer at 0 the listener finds no piece; the pieces themselves are freed
        // last.
        f->GetUserData().pointer = 0;
        body_->DestroyFixture(f);
    }
    s.fixtures.clear();
    s.pieces.clear();
}

namespace {

// Box2D keeps a skin of b2_polygonRadius around polygons; pulling the
// vertices in by it makes the solid surface the authored one.
void inset(b2Vec2* v, int n, float r) {
    b2Vec2 lo = v[0], hi = v[0];
    for (int i = 1; i < n; ++i) {
        lo = b2Min(lo, v[i]);
        hi = b2Max(hi, v[i]);
    }
    // A polygon thinner than 4r on either axis keeps its vertices, since the inset takes 2r off
    // the width. One 10r wide becomes 8r, and the skin brings it back to 10r.
    if (hi.x - lo.x < 4 * r || hi.y - lo.y < 4 * r) return;
    b2Vec2 out[b2_maxPolygonVertices];
    for (int i = 0; i < n; ++i) {
        // For counter-clockwise vertices, n0 and n1 are the outward normals of the two edges that
        // meet at v[i]. Results go to out because the neighbours still need the unmoved vertices.
        b2Vec2 e0 = v[i] - v[(i + n - 1) % n], e1 = v[(i + 1) % n] - v[i];
        b2Vec2 n0(e0.y, -e0.x), n1(e1.y, -e1.x);
        n0.Normalize();
        n1.Normalize();
        float d = 1.0f + b2Dot(n0, n1);
        // Dividing by d = 1 + cos of the angle between the normals moves both edges in by exactly
        // r: at a right angle d is 1 and the corner shifts by r along each normal. Near a
        // needle-sharp tip d approaches 0 and the shift would explode, so that vertex stays put.
        out[i] = d > 0.1f ? v[i] - (r / d) * (n0 + n1) : v[i];
    }
    for (int i = 0; i < n; ++i) v[i] = out[i];
}

void add_polygon(b2Body* body, const b2Vec2* px, int n, b2FixtureDef& fd, std::vector<b2Fixture*>& out) {
    b2Vec2 v[b2_maxPolygonVertices];
    for (b2Vec2& p : v) p.SetZero();
    for (int i = 0; i < n; ++i) v[i] = (1.0f / float(physics::PX_PER_M)) * px[i];
    inset(v, n, b2_polygonRadius);
    b2PolygonShape poly;
    poly.Set(v, n);
    fd.shape = &poly;
    // CreateFixture clones the shape, so a local one is enough; fd.shape must be set again before
    // fd is reused, as each helper does.
    out.push_back(body->CreateFixture(&fd));
}

void add_circle(b2Body* body, b2Vec2 px, float r, b2FixtureDef& fd, std::vector<b2Fixture*>& out) {
    b2CircleShape c;
    c.m_p = (1.0f / float(physics::PX_PER_M)) * px;
    c.m_radius = r / float(physics::PX_PER_M);
    fd.shape = &c;
    out.push_back(body->CreateFixture(&fd));
}

// The point count and radius pick the form: three or more points make a polygon, one a circle, two
// without a radius an edge, and two with a radius a capsule.
void add_fixtures(b2Body* body, const physics::Convex& c, b2FixtureDef& fd, std::vector<b2Fixture*>& out) {
    const float k = 1.0f / float(physics::PX_PER_M);
    if (c.count >= 3) {
        add_polygon(body, c.p, c.count, fd, out);
    } else if (c.count == 1) {
        add_circle(body, c.p[0], c.radius, fd, out);
    } else if (c.radius <= 0) {
        b2EdgeShape e;
        e.SetTwoSided(k * c.p[0], k * c.p[1]);
        fd.shape = &e;
        out.push_back(body->CreateFixture(&fd));
    } else {
        // A capsule: the box between the cap centres and a circle at each end.
        b2Vec2 d = c.p[1] - c.p[0];
        // n is the axis turned a quarter and stretched to the radius. Centres (0, 0) and (10, 0)
        // with radius 2 give n = (0, 2) and the corners (0, 2), (0, -2), (10, -2) and (10, 2).
        b2Vec2 n(-d.y, d.x);
        n.Normalize();
        n *= c.radius;
        b2Vec2 box[4] = {c.p[0] + n, c.p[0] - n, c.p[1] - n, c.p[1] + n};
        physics::Convex hull;
        Shape2D poly = Shape2D::convex_polygon({{box[0].x, box[0].y}, {box[1].x, box[1].y}, {box[2].x, box[2].y}, {box[3].x, box[3].y}});
        // If the box is refused, the two circles are still added. All the fixtures share the piece
        // in fd's user data, so a query can meet one piece several times.
        if (physics::make_convex(poly, Transform2D(), hull)) add_polygon(body, hull.p, hull.count, fd, out);
        add_circle(body, c.p[0], c.radius, fd, out);
        add_circle(body, c.p[1], c.radius, fd, out);
    }
}

}  // namespace

void CollisionObject::build_slot(Slot& s) {
    clear_slot_fixtures(s);
    // Set even for a disabled slot, which counts as built with no pieces and is not visited again
    // until something changes.
    s.built = true;
    // Shapes are kept in the body's frame with the body's own scale applied.
    built_scale_ = get_global_transform().get_scale();
    if (s.disabled) return;
    const bool sensor = get_kind() == Kind::AREA;
    const bool rigid = get_kind() == Kind::RIGID;
    // A Box2D body has a position and an angle but no scale, so the scale is baked into the
    // geometry: a shape offset by (10, 0) under scale (2, 1) sits at (20, 0).
    Transform2D scale_only = Transform2D::from(0, {}, built_scale_);
    for (const ShapeDesc& d : s.shapes) {
        String why = d.shape.invalid_reason();
        auto piece = std::make_unique<physics::Piece>();
        if (why.empty() && !physics::make_convex(d.shape, scale_only * d.transform, piece->local))
            why = "变换后形状退化";
        if (!why.empty()) {
            log_warning(cat(get_path(), ": 碰撞形状被拒绝: ", why));
            // Skips only this shape; the others in the slot are still built.
            continue;
        }
        piece->owner = this;
        piece->one_way = d.one_way;
        // Up is carried through the same transform and made unit length again: a scale of (1, 3)
        // leaves it at (0, -1), while (1, -1) flips it to (0, 1).
        if (d.one_way) piece->up = (scale_only * d.transform).basis_xform({0, -1}).normalized();
        b2FixtureDef fd;
        fd.isSensor = sensor;
        // Box2D computes mass from fixture density, so only rigid bodies get any from their
        // shapes.
        fd.density = rigid ? 1.0f : 0.0f;
        fd.friction = float(friction);
        fd.restitution = float(bounce);
        // The fixture holds a bare pointer while the slot owns the piece. Moving the unique_ptr
        // below does not move the piece, so the address stays valid.
        fd.userData.pointer = reinterpret_cast<uintptr_t>(piece.get());
        add_fixtures(body_, piece->local, fd, s.fixtures);
        s.pieces.push_back(std::move(piece));
    }
}

void CollisionObject::refilter() {
    // Layers, masks and exceptions live in this class and are not copied into Box2D's filter data,
    // so Box2D cannot notice a change by itself. Refilter makes it judge existing contacts and
    // nearby pairs again.
    for (auto& s : slots_)
        for (b2Fixture* f : s->fixtures) f->Refilter();
}

}  // namespace ff
