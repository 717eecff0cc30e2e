#include "game/Character/Visual.h"

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/RayCast.h"
#include "engine/physics/Shape2D.h"
#include "game/Game_Data/Collision_Layers.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Visual)

namespace {
// A camp list property of a body, empty when it has none.
Array camps_of(const Object* o, const char* name) {
    if (!o || !o->get_class_info().find_property(name)) return {};
    Variant v = o->get(name);
    return v.as_array();
}
bool has_camp(const Array& camps, int camp) {
    for (int64_t i = 0; i < camps.size(); ++i)
        if (camps[i].as_int() == camp) return true;
    return false;
}
}  // namespace

void Visual::bind(ClassInfo& c) {
    c.property("is_Disabled", &Visual::is_Disabled);
    c.property("Camp", &Visual::Camp);
    c.property("Aim", &Visual::Aim);
    c.property("Target_Pos", &Visual::Target_Pos);
    c.property("Target", &Visual::Target);
    c.method("get_visual", &Visual::get_visual, CALL_SCRIPT);
    c.method("reset_vision", &Visual::reset_vision, CALL_SCRIPT);
}

Visual* Visual::build(uint32_t body_mask) {
    auto* visual = new Visual();
    visual->set_name("Visual");
    auto* sight = visual->add_new<Area>("Sight_Area");
    sight->set_collision_layer(0);
    sight->set_collision_mask(body_mask);
    sight->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle({SIGHT_RANGE, SIGHT_HEIGHT}))
        ->set_position({SIGHT_RANGE / 2, 0});
    auto* ray = visual->add_new<RayCast>("Focus_Ray");
    ray->collision_mask = Collision_Layers::bit(Collision_Layers::GROUND);
    ray->enabled = false;
    return visual;
}

void Visual::_ready() {
    Node2D::_ready();
    sight_ = dynamic_cast<Area*>(get_node_or_null("Sight_Area"));
    focus_ = dynamic_cast<RayCast*>(get_node_or_null("Focus_Ray"));
    if (const Object* owner = get_parent(); owner && owner->get_class_info().find_property("Camp"))
        Camp = int(owner->get("Camp").as_int());
}

bool Visual::is_target(Node* body) const {
    const Object* owner = get_parent();
    if (!body || body == owner || !body->is_in_group("Character")) return false;
    if (body->get_class_info().find_property("is_Dead") && body->get("is_Dead").as_bool()) return false;
    const int camp = body->get_class_info().find_property("Camp") ? int(body->get("Camp").as_int()) : -1;
    return has_camp(camps_of(owner, "Enemy_Camp"), camp) || has_camp(camps_of(body, "Enemy_Camp"), Camp);
}

// The ground between the eye and the body's centre hides it.
bool Visual::line_is_clear(const Node2D* body) const {
    if (!focus_) return true;
    Vector2 to = body->get_global_position() - Vector2(0, BODY_CENTRE_LIFT) - focus_->get_global_position();
    if (get_scale().x < 0) to.x = -to.x;
    focus_->cast_to = to;
    focus_->force_raycast_update();
    return !focus_->is_colliding();
}

// The body it already watches first, else the next in turn.
Node2D* Visual::candidate(const std::vector<Node2D*>& bodies) {
    for (Node2D* b : bodies)
        if (b->get_instance_id() == Target) return b;
    return bodies[next_candidate_++ % bodies.size()];
}

bool Visual::get_visual() {
    if (is_Disabled || !sight_) return false;
    std::vector<Node2D*> bodies;
    for (Node* n : sight_->get_overlapping_bodies())
        if (is_target(n))
            if (auto* b = dynamic_cast<Node2D*>(n)) bodies.push_back(b);
    if (bodies.empty()) {
        Target = ObjectId{};
        return false;
    }
    Node2D* body = candidate(bodies);
    if (!line_is_clear(body)) {
        Target = ObjectId{};
        return false;
    }
    Target = body->get_instance_id();
    Target_Pos = body->get_global_position();
    Aim = Target_Pos - Vector2(0, BODY_CENTRE_LIFT);
    return true;
}

void Visual::reset_vision() {
    Target = ObjectId{};
    next_candidate_ = 0;
}

void Visual::face_to_target(Vector2 pos) {
    if (pos.x >= get_global_position().x) face_to_right();
    else face_to_left();
}

void Visual::face_to_right() { set_scale({1, 1}); }
void Visual::face_to_left() { set_scale({-1, 1}); }

}  // namespace ff::game
