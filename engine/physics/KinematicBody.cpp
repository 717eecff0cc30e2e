#include "engine/physics/KinematicBody.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>

#include <algorithm>
#include <cmath>

namespace ff {

FF_IMPLEMENT_CLASS(KinematicBody)

using physics::Convex;

namespace {

constexpr double FLOOR_ANGLE_THRESHOLD = 0.01;
constexpr int RECOVERY_PASSES = 4;
constexpr double ONE_WAY_NORMAL = 0.7;  // cos of the steepest one-way surface that holds
constexpr double ONE_WAY_DEPTH = 1.0;   // px a body may sink into a one-way top and still stand on it
constexpr double CAST_GAP_SHARE = 0.5;  // of the skin gap, where casts stop
constexpr double MIN_MOTION = 1e-3;     // px
// A resting body's casts still travel by rounding noise; moving it by that
// would tell its whole subtree it moved, every step, for nothing.
constexpr double NOISE_TRAVEL = 1e-6;   // px

Vector2 slide(Vector2 v, Vector2 n) { return v - n * v.dot(n); }

// Whether surface normal `n` lies within `max_angle` of `dir` (floor: up; ceiling: down).
bool within_angle(Vector2 n, Vector2 dir, double max_angle) {
    return std::acos(clamp(n.dot(dir), -1, 1)) <= max_angle + FLOOR_ANGLE_THRESHOLD;
}

Convex shifted(const Convex& c, Vector2 by) { return physics::transformed(c, 0, by); }

}  // namespace

void KinematicBody::bind(ClassInfo& c) {
    c.method("is_on_floor", &KinematicBody::is_on_floor, CALL_SCRIPT);
    c.method("is_on_wall", &KinematicBody::is_on_wall, CALL_SCRIPT);
    c.method("is_on_ceiling", &KinematicBody::is_on_ceiling, CALL_SCRIPT);
    c.method("get_floor_normal", &KinematicBody::get_floor_normal, CALL_SCRIPT);
    c.method("get_floor_velocity", &KinematicBody::get_floor_velocity, CALL_SCRIPT);
    c.method("get_slide_count", &KinematicBody::get_slide_count, CALL_SCRIPT);
}

void KinematicBody::configure_body_def(b2BodyDef& def) { def.type = b2_kinematicBody; }

void KinematicBody::_exit_tree() {
    // Placed again, it starts from rest: a re-entry is no motion, and the
    // floor it left carries it no more.
    measured_ = false;
    floor_id_ = ObjectId();
    step_velocity_ = Vector2();
    step_angular_velocity_ = 0;
    CollisionObject::_exit_tree();
}

// ---- the body as a floor ------------------------------------------------------------

void KinematicBody::measure_step(double delta) {
    const Transform2D now = get_global_transform();
    if (measured_ && delta > 0) {
        step_velocity_ = (now.origin - measured_from_.origin) / delta;
        const double turn = now.get_rotation() - measured_from_.get_rotation();
        step_angular_velocity_ = std::remainder(turn, 2 * PI) / delta;
    }
    measured_from_ = now;
    measured_ = true;
}

Vector2 KinematicBody::velocity_at(Vector2 at) const {
    const Vector2 r = at - get_global_position();
    return step_velocity_ + Vector2(-r.y, r.x) * step_angular_velocity_;
}

KinematicCollision KinematicBody::get_slide_collision(int index) const {
    if (index < 0 || index >= int(slides_.size())) {
        log_warning(cat(get_path(), ": 滑动碰撞序号超出范围: ", index));
        return {};
    }
    KinematicCollision c = slides_[size_t(index)];
    c.collider = object_cast<CollisionObject>(c.collider_id);
    return c;
}

// ---- the sweep ------------------------------------------------------------------

void KinematicBody::gather(const Transform2D& from, Vector2 motion) {
    candidates_.clear();
    b2Vec2 lo, hi;
    rotated_pieces(from.get_rotation(), own_, lo, hi);
    PhysicsWorld* world = get_world();
    if (own_.empty() || !world) return;
    const double pad = safe_margin + 1.0;
    Vector2 qlo(std::min(lo.x, float(lo.x + motion.x)) - pad, std::min(lo.y, float(lo.y + motion.y)) - pad);
    Vector2 qhi(std::max(hi.x, float(hi.x + motion.x)) + pad, std::max(hi.y, float(hi.y + motion.y)) + pad);
    const Vector2 ref = from.origin;
    world->query_pieces(ref + qlo, ref + qhi, [&](const physics::Piece& p, CollisionObject* owner) {
        if (owner == this || owner->get_kind() == Kind::AREA || owner->get_instance_id() == ignored_) return;
        if (!(owner->get_collision_layer() & get_collision_mask())) return;
        if (has_collision_exception_with(owner) || owner->has_collision_exception_with(this)) return;
        const Vector2 up = p.one_way ? p.up.rotated(owner->body_angle()) : Vector2();
        candidates_.push_back({PhysicsWorld::piece_in_world(p, ref), owner, p.one_way, up});
    }, false);
}

// Pushes the body out of what it overlaps, to a skin gap; returns the push.
Vector2 KinematicBody::depenetrate(Vector2 motion) {
    Vector2 off;
    for (int pass = 0; pass < RECOVERY_PASSES; ++pass) {
        bool moved = false;
        for (const Convex& mine : own_)
            for (const Candidate& c : candidates_) {
                physics::Separation s = physics::separation(c.shape, shifted(mine, off));
                if (s.distance >= safe_margin - 1e-4) continue;
                if (c.one_way) {
                    // Only a shallow sink from above is undone; a body rising through stays free.
                    double allowed = ONE_WAY_DEPTH + std::max(0.0, -motion.dot(c.up));
                    if (s.normal.dot(c.up) < ONE_WAY_NORMAL || s.distance < -allowed) continue;
                }
                off += s.normal * (safe_margin - s.distance);
                moved = true;
            }
        if (!moved) break;
    }
    return off;
}

bool KinematicBody::cast_motion(Vector2 offset, Vector2 motion, double& fraction, KinematicCollision& out) {
    const double len = motion.length();
    if (len <= 0) return false;
    // Casts stop nearer than the gap depenetration keeps, so a body resting
    // at the gap can slide over a coplanar corner (a seam) without touching it.
    const double cast_gap = safe_margin * CAST_GAP_SHARE;
    const Candidate* best = nullptr;
    Convex best_mine;
    for (const Convex& mine0 : own_) {
        const Convex mine = shifted(mine0, offset);
        for (const Candidate& c : candidates_) {
            if (c.one_way && motion.dot(c.up) >= 0) continue;
            physics::CastHit hit;
            if (!physics::cast(c.shape, mine, motion, cast_gap, hit) || hit.fraction <= 1e-6) {
                // Already within the gap: it stops only a motion into it.
                physics::Separation s = physics::separation(c.shape, mine);
                if (s.distance > cast_gap + 0.005) continue;
                if (c.one_way && s.distance < -1e-3) continue;  // inside a one-way top: passing through
                hit.fraction = 0;
                hit.normal = s.normal;
            }
            if (motion.dot(hit.normal) >= -1e-6 * len) continue;
            if (c.one_way && hit.normal.dot(c.up) < ONE_WAY_NORMAL) continue;
            if (hit.fraction < fraction) {
                fraction = hit.fraction;
                best = &c;
                best_mine = mine;
            }
        }
    }
    if (!best) return false;
    // The cast's own normal is only as good as its tolerance; at a seam a
    // slanted one would snag, so the normal comes from the resting distance.
    physics::Separation s = physics::separation(best->shape, shifted(best_mine, motion * fraction));
    out.normal = s.normal;
    out.position = s.point;
    out.collider = best->owner;
    return true;
}

bool KinematicBody::sweep(const Transform2D& from, Vector2 motion, KinematicCollision& out) {
    out = KinematicCollision();
    gather(from, motion);
    if (own_.empty()) {
        out.travel = motion;
        return false;
    }
    const Vector2 off = depenetrate(motion);
    double fraction = 1.0;
    const bool hit = cast_motion(off, motion, fraction, out);
    out.travel = off + motion * fraction;
    if (!hit) return false;
    out.remainder = motion * (1.0 - fraction);
    out.position += from.origin;
    out.collider_id = out.collider->get_instance_id();
    out.collider_velocity = out.collider->velocity_at(out.position);
    return true;
}

void KinematicBody::shift(Vector2 travel) {
    if (travel.length_squared() >= NOISE_TRAVEL * NOISE_TRAVEL) set_global_position(get_global_position() + travel);
}

bool KinematicBody::move_and_collide(Vector2 motion, KinematicCollision& out, bool test_only) {
    const Transform2D gt = get_global_transform();
    const bool hit = sweep(gt, motion, out);
    if (!test_only) shift(out.travel);
    return hit;
}

bool KinematicBody::test_move(const Transform2D& from, Vector2 motion) {
    KinematicCollision c;
    return sweep(from, motion, c);
}

// ---- sliding ----------------------------------------------------------------------

double KinematicBody::step_delta() const {
    const SceneTree* t = get_tree();
    return SceneTree::PHYSICS_STEP * (t ? t->get_time_scale() : 1.0);
}

// The floor of the last move, at its velocity now: a floor moved in this
// step carries by what it moved in the last one.
Vector2 KinematicBody::floor_motion() const {
    if (!on_floor_) return Vector2();
    const auto* floor = object_cast<CollisionObject>(floor_id_);
    return floor ? floor->velocity_at(get_global_position() + floor_offset_) * step_delta() : Vector2();
}

// The ride is a move of its own, through the floor itself: a floor that rose
// into the body this step must not stop it, and a slope's stop undoes only the
// body's own slide.
void KinematicBody::ride_floor(Vector2 motion, ObjectId floor, Vector2 up, double floor_max_angle) {
    ignored_ = floor;
    KinematicCollision c;
    const bool hit = move_and_collide(motion, c);
    ignored_ = ObjectId();
    if (!hit) return;
    slides_.push_back(c);
    note_contact(c, up, floor_max_angle);
}

bool KinematicBody::note_contact(const KinematicCollision& c, Vector2 up, double floor_max_angle) {
    if (up == Vector2()) {
        on_wall_ = true;
    } else if (within_angle(c.normal, up, floor_max_angle)) {
        stand_on(c);
        return true;
    } else if (within_angle(c.normal, -up, floor_max_angle)) {
        on_ceiling_ = true;
    } else {
        on_wall_ = true;
    }
    return false;
}

void KinematicBody::stand_on(const KinematicCollision& c) {
    on_floor_ = true;
    floor_normal_ = c.normal;
    floor_id_ = c.collider_id;
    floor_offset_ = c.position - get_global_position();
    floor_velocity_ = c.collider_velocity;
}

Vector2 KinematicBody::move_and_slide(Vector2 velocity, Vector2 up_direction, bool stop_on_slope, int max_slides,
                                      double floor_max_angle) {
    Vector2 body_velocity = velocity;
    const Vector2 velocity_dir = velocity.normalized();
    const Vector2 up = up_direction.normalized();
    Vector2 motion = velocity * step_delta();
    const Vector2 ride = floor_motion();
    const ObjectId ridden = floor_id_;

    on_floor_ = on_wall_ = on_ceiling_ = false;
    floor_normal_ = floor_velocity_ = Vector2();
    floor_id_ = ObjectId();
    slides_.clear();
    if (ride != Vector2()) ride_floor(ride, ridden, up, floor_max_angle);

    while (max_slides > 0) {
        KinematicCollision c;
        if (!move_and_collide(motion, c)) break;
        slides_.push_back(c);
        motion = c.remainder;
        if (note_contact(c, up, floor_max_angle)) {
            // Standing is a velocity straight down, or straight into the floor
            // for a mover that turns its velocity to the floor's slant.
            const bool standing = (velocity_dir + up).length() < 0.01 || (velocity_dir + c.normal).length() < 0.01;
            if (stop_on_slope && standing && c.travel.length() < 1) {
                // Standing on a slope: undo the slide down it.
                shift(-slide(c.travel, up));
                return Vector2();
            }
        }
        motion = slide(motion, c.normal);
        body_velocity = slide(body_velocity, c.normal);
        // What rounding leaves of a motion straight into a surface is no move:
        // another would only push the body back out to the gap.
        if (motion.length_squared() < MIN_MOTION * MIN_MOTION) break;
        --max_slides;
    }
    return body_velocity;
}

Vector2 KinematicBody::move_and_slide_with_snap(Vector2 velocity, Vector2 snap, Vector2 up_direction,
                                                bool stop_on_slope, int max_slides, double floor_max_angle) {
    const Vector2 up = up_direction.normalized();
    const bool was_on_floor = on_floor_;
    Vector2 ret = move_and_slide(velocity, up, stop_on_slope, max_slides, floor_max_angle);
    if (!was_on_floor || snap == Vector2()) return ret;

    KinematicCollision c;
    if (!move_and_collide(snap, c, true)) return ret;
    if (up != Vector2()) {
        if (!within_angle(c.normal, up, floor_max_angle)) return ret;
        stand_on(c);
        // Depenetration may stray sideways; keep only the snap along up.
        if (stop_on_slope) c.travel = up * up.dot(c.travel);
    }
    shift(c.travel);
    return ret;
}

}  // namespace ff
