/*
 * Finds what overlaps the area by rebuilding both lists from scratch and comparing them with the
 * previous ones. update_overlaps queues the differences with the world through diff, and
 * deliver_event later turns each queued event into a signal. Between those two moments an event is
 * waiting, which is why end_all and forget, which emit exits at once, first cancel what still
 * waits: listeners then hear no exit without its entry. Entries hold ids rather than pointers, so
 * an object that is gone simply fails to resolve.
 */
#include "engine/physics/Area.h"

#include "engine/core/ClassInfo.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace ff {

FF_IMPLEMENT_CLASS(Area)

void Area::bind(ClassInfo& c) {
    c.property("monitoring", &Area::monitoring);
    c.property("monitorable", &Area::monitorable);
    c.property("space_override", &Area::space_override);
    c.property("gravity_vec", &Area::gravity_vec);
    c.property("gravity", &Area::gravity);
    c.signal("body_entered", &Area::signal_body_entered);
    c.signal("body_exited", &Area::signal_body_exited);
    c.signal("area_entered", &Area::signal_area_entered);
    c.signal("area_exited", &Area::signal_area_exited);
}

namespace {
// Ids that no longer resolve are left out, so the result can be shorter than the stored list.
template <class E>
std::vector<Node*> resolve(const std::vector<E>& list) {
    std::vector<Node*> out;
    for (const E& e : list)
        if (auto* n = object_cast<Node>(e.id)) out.push_back(n);
    return out;
}
template <class E>
bool contains(const std::vector<E>& list, const Node* n) {
    return n && std::any_of(list.begin(), list.end(), [&](const E& e) { return e.id == n->get_instance_id(); });
}
}  // namespace

std::vector<Node*> Area::get_overlapping_bodies() const { return resolve(bodies_); }
std::vector<Node*> Area::get_overlapping_areas() const { return resolve(areas_); }
bool Area::overlaps_body(const Node* body) const { return contains(bodies_, body); }
bool Area::overlaps_area(const Node* area) const { return contains(areas_, area); }

// With gravity_vec (0, 1) and gravity 50, a g of (0, 98) becomes (0, 148) under COMBINE, and the
// caller goes on to later areas; REPLACE makes it (0, 50) and stops there. Any other value of the
// int leaves g alone.
bool Area::override_gravity(Vector2& g) const {
    switch (space_override) {
        case SPACE_OVERRIDE_COMBINE: g += get_gravity(); return false;
        case SPACE_OVERRIDE_REPLACE: g = get_gravity(); return true;
        default: return false;
    }
}

void Area::update_overlaps() {
    // These stay empty when the query is skipped, so switching monitoring off or clearing the mask
    // reports an exit for everything that was inside.
    std::vector<Entry> bodies, areas;
    PhysicsWorld* world = get_world();
    // A mask of nothing finds nothing: no query.
    if (monitoring && world && get_collision_mask() != 0 && has_pieces()) {
        const Transform2D gt = get_global_transform();
        // Both sides are compared relative to the area's origin: the area's pieces are only
        // rotated, and candidates are shifted by ref. The float coordinates thus stay small even
        // far from the world's origin.
        const Vector2 ref = gt.origin;
        const double angle = gt.get_rotation();
        std::vector<physics::Convex> own;
        b2Vec2 lo, hi;
        rotated_pieces(angle, own, lo, hi);
        world->query_pieces(ref + Vector2(lo.x, lo.y), ref + Vector2(hi.x, hi.y),
                            [&](const physics::Piece& p, CollisionObject* owner) {
                                // One-sided on purpose of detection: only this area's mask against
                                // the other's layer counts, and the other's mask plays no part.
                                if (owner == this || !(owner->get_collision_layer() & get_collision_mask())) return;
                                const bool is_area = owner->get_kind() == Kind::AREA;
                                if (is_area && !static_cast<Area*>(owner)->monitorable) return;
                                std::vector<Entry>& into = is_area ? areas : bodies;
                                // An owner can have many pieces; once one of them has matched, the
                                // rest skip the geometry test and the owner is listed once.
                                if (contains(into, owner)) return;
                                physics::Convex c = PhysicsWorld::piece_in_world(p, ref);
                                for (const physics::Convex& mine : own)
                                    if (physics::overlaps(c, mine)) {
                                        into.push_back({owner->get_serial(), owner->get_instance_id()});
                                        return;
                                    }
                            });
        // Serials are handed out on joining the world, so sorting by them makes the event order
        // independent of the order the query visits pieces.
        auto by_serial = [](const Entry& a, const Entry& b) { return a.serial < b.serial; };
        std::sort(bodies.begin(), bodies.end(), by_serial);
        std::sort(areas.begin(), areas.end(), by_serial);
    }
    // Both comparisons need the old lists, so they come before the moves below.
    diff(bodies_, bodies, Event::BODY_EXITED, Event::BODY_ENTERED);
    diff(areas_, areas, Event::AREA_EXITED, Event::AREA_ENTERED);
    bodies_ = std::move(bodies);
    areas_ = std::move(areas);
}

// From before {A, B} to after {B, C} this queues an exit for A, then an entry for C, and nothing
// for B. An object that no longer resolves gets no event.
void Area::diff(const std::vector<Entry>& before, const std::vector<Entry>& after, Event exit, Event enter) {
    PhysicsWorld* world = get_world();
    auto has = [](const std::vector<Entry>& l, ObjectId id) {
        return std::any_of(l.begin(), l.end(), [&](const Entry& e) { return e.id == id; });
    };
    for (const Entry& e : before)
        if (!has(after, e.id))
            if (auto* o = object_cast<CollisionObject>(e.id)) world->push_event(this, exit, o);
    for (const Entry& e : after)
        if (!has(before, e.id))
            if (auto* o = object_cast<CollisionObject>(e.id)) world->push_event(this, enter, o);
}

void Area::deliver_event(Event e, CollisionObject* other) {
    switch (e) {
        case Event::BODY_ENTERED: signal_body_entered.emit(other); break;
        case Event::BODY_EXITED: signal_body_exited.emit(other); break;
        case Event::AREA_ENTERED: signal_area_entered.emit(other); break;
        case Event::AREA_EXITED: signal_area_exited.emit(other); break;
    }
}

void Area::_exit_tree() {
    // Out of the world nothing overlaps; back in, what is inside enters again.
    end_all(bodies_, Event::BODY_ENTERED, signal_body_exited);
    end_all(areas_, Event::AREA_ENTERED, signal_area_exited);
    // Must come last: the base clears the world pointer, and end_all emits nothing without a
    // world.
    CollisionObject::_exit_tree();
}

void Area::end_all(std::vector<Entry>& list, Event entered, Signal<Node*>& exited) {
    // One at a time from the live list: a handler that frees one still to come
    // finds it there, and forget() tells its exit while it is whole.
    while (!list.empty()) {
        // Copied and erased before the signal, since a handler may change the list, and an overlap
        // query made from it no longer finds this object.
        const Entry e = list.front();
        list.erase(list.begin());
        if (auto* o = object_cast<CollisionObject>(e.id))
            if (get_world() && !get_world()->cancel_event(this, entered, o)) exited.emit(o);
    }
}

void Area::forget(CollisionObject* leaving) {
    const ObjectId id = leaving->get_instance_id();
    auto drop = [&](std::vector<Entry>& list, Event entered, Event exit, Signal<Node*>& exited) {
        auto it = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.id == id; });
        if (it == list.end()) {
            // It left this step and its exit waits: told now, while it is whole.
            if (get_world()->cancel_event(this, exit, leaving)) exited.emit(leaving);
            return;
        }
        // Erased before the signal, so a handler that asks for the overlaps no longer sees the
        // leaving object.
        list.erase(it);
        // Its entry not yet told: neither is its exit.
        if (!get_world()->cancel_event(this, entered, leaving)) exited.emit(leaving);
    };
    // Only the one list it can be in: the exit's handler may free this area.
    if (leaving->get_kind() == Kind::AREA)
        drop(areas_, Event::AREA_ENTERED, Event::AREA_EXITED, signal_area_exited);
    else
        drop(bodies_, Event::BODY_ENTERED, Event::BODY_EXITED, signal_body_exited);
}

}  // namespace ff
