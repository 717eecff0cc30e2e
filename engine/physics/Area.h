// Area: a region that reports what enters and leaves it, computed by the
// world's own overlap pass after each step (Box2D makes no contacts between
// non-dynamic bodies). Events come once each, per area in the order areas
// joined the world, exits before entries, bodies before areas, each list in
// the order the other objects joined.
#pragma once

#include "engine/physics/CollisionObject.h"

namespace ff {

class Area : public CollisionObject {
    FF_CLASS(Area, CollisionObject)
public:
    static void bind(ClassInfo& c);
    Area() = default;
    explicit Area(String name) { set_name(name); }

    Kind get_kind() const override { return Kind::AREA; }

    bool monitoring = true;   // this area detects others
    bool monitorable = true;  // other areas detect this one

    // How the area's own gravity meets the world's for the rigid bodies it
    // detects: added to it, or in its place (later areas then count no more).
    enum SpaceOverride { SPACE_OVERRIDE_DISABLED, SPACE_OVERRIDE_COMBINE, SPACE_OVERRIDE_REPLACE };
    int space_override = SPACE_OVERRIDE_DISABLED;
    Vector2 gravity_vec{0, 1};
    double gravity = 98.0;  // px/s^2 per unit of gravity_vec
    Vector2 get_gravity() const { return gravity_vec * gravity; }
    // `g` as felt by a body inside this area; true when later areas no longer count.
    bool override_gravity(Vector2& g) const;

    Signal<Node*> signal_body_entered;
    Signal<Node*> signal_body_exited;
    Signal<Node*> signal_area_entered;
    Signal<Node*> signal_area_exited;

    std::vector<Node*> get_overlapping_bodies() const;
    std::vector<Node*> get_overlapping_areas() const;
    bool overlaps_body(const Node* body) const;
    bool overlaps_area(const Node* area) const;

    // ---- for the world ----
    void update_overlaps();
    void deliver_event(Event e, CollisionObject* other) override;
    void forget(CollisionObject* leaving) override;

protected:
    void _exit_tree() override;

private:
    struct Entry {
        uint64_t serial;
        ObjectId id;
    };
    void end_all(std::vector<Entry>& list, Event entered, Signal<Node*>& exited);
    void diff(const std::vector<Entry>& before, const std::vector<Entry>& after, Event exit, Event enter);

    std::vector<Entry> bodies_, areas_;
};

}  // namespace ff
