/*
 * Finds, tests and holds the one foe that a character or turret looks at. The cone's signals fill
 * Targetlist and Bullets_Watch_List with object ids, and get_visual() works through the first of
 * these: it drops freed ids, then either rechecks the held Target or casts the focus ray at the
 * front candidate. A success goes through see(), which writes the aim fields and sets See_Target,
 * and that flag decides which of the two paths the next call takes. _ready() has to run first,
 * since it looks up the cone, pivot and ray by the names build() gave them.
 */
#include "game/Character/Visual.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/RayCast.h"
#include "engine/physics/Shape2D.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Visual)

namespace L = Collision_Layers;

namespace {
// What stops the focus ray: the ground, every character, and smoke.
constexpr uint32_t FOCUS_MASK =
    L::bit(L::GROUND) | L::bit(L::PLAYER) | L::bit(L::ENEMY) | L::bit(L::NETWORK_PLAYER) | L::bit(L::SMOKE);

// Accepts null, so callers can pass a parent or child lookup straight in.
bool has_property(const Object* o, const char* name) { return o && o->get_class_info().find_property(name); }

Array camps_of(const Object* o, const char* name) {
    return has_property(o, name) ? o->get(name).as_array() : Array();
}

bool has_id(const Array& list, ObjectId id) { return list.has(Variant(id)); }
void erase_id(Array& list, ObjectId id) { list.erase(Variant(id)); }

bool has_camp(const Array& camps, int camp) {
    for (int64_t i = 0; i < camps.size(); ++i)
        if (camps[i].as_int() == camp) return true;
    return false;
}

// -1 stands for "no camp". A body without the property therefore differs from any camp numbered 0
// or more and can enter Targetlist, but is_seeable() still needs an Enemy_Camp match before it
// becomes a target.
int camp_of(const Object* o) { return has_property(o, "Camp") ? int(o->get("Camp").as_int()) : -1; }

// A flag of the body, else of its temperature node, where the heat lives.
bool flag_of(const Node* body, const char* name, const char* heat_name) {
    if (has_property(body, name)) return body->get(name).as_bool();
    // The body must not be null here, while a missing temperature node is fine: has_property()
    // turns it into false.
    const Node* heat = body->get_node_or_null("Temperature_System");
    return has_property(heat, heat_name) && heat->get(heat_name).as_bool();
}

// The centre of the body's collision shape, where the ray aims and shots go.
Vector2 centre_of(const Node2D* body) {
    if (const auto* shape = dynamic_cast<const Node2D*>(body->get_node_or_null("CollisionShape2D")))
        return shape->get_global_position();
    return body->get_global_position() - Vector2(0, Visual::BODY_CENTRE_LIFT);
}

// A fan opening along +x, so rotation 0 looks right. With 90 degrees and a range of 600 the
// corners are (0, 0), (424, -424), (600, 0) and (424, 424); without the middle point the far edge
// would be flat at x = 424.
Shape2D cone_shape() {
    const double half = deg2rad(Visual::CONE_DEGREES / 2);
    const double r = Visual::CONE_RANGE;
    return Shape2D::convex_polygon({{0, 0},
                                    {r * std::cos(half), -r * std::sin(half)},
                                    {r, 0},
                                    {r * std::cos(half), r * std::sin(half)}});
}
}  // namespace

void Visual::bind(ClassInfo& c) {
    using V = Visual;
    // By-name lookups match these strings, not the C++ identifiers, so renaming a field does not
    // rename its property.
    c.property("Camp", &V::Camp);
    c.property("is_Disabled", &V::is_Disabled);
    c.property("is_Turret", &V::is_Turret);
    c.property("Has_Vision_in_Smoke", &V::Has_Vision_in_Smoke);
    c.property("Lock_VisionArea", &V::Lock_VisionArea);
    c.property("Targetlist", &V::Targetlist);
    c.property("Target_in_Vision", &V::Target_in_Vision);
    c.property("See_Target", &V::See_Target);
    c.property("Target", &V::Target);
    c.property("Target_Pos", &V::Target_Pos);
    c.property("Focus_Aim", &V::Focus_Aim);
    c.property("Aim", &V::Aim);
    c.property("Bullets_Watch_List", &V::Bullets_Watch_List);
    c.method("get_visual", &V::get_visual, CALL_SCRIPT);
    c.method("face_to_target", &V::face_to_target, CALL_SCRIPT);
    c.method("face_to_right", &V::face_to_right, CALL_SCRIPT);
    c.method("face_to_left", &V::face_to_left, CALL_SCRIPT);
    c.method("reset_vision", &V::reset_vision, CALL_SCRIPT);
    c.method("enable_infrared_sight", &V::enable_infrared_sight, CALL_SCRIPT);
    c.method("disable_infrared_sight", &V::disable_infrared_sight, CALL_SCRIPT);
}

Visual* Visual::build(uint32_t body_mask) {
    auto* visual = new Visual();
    visual->set_name("Visual");
    auto* cone = visual->add_new<Area>("VisionArea");
    // On no layer, the cone detects others but is itself found by no mask, so it cannot stop
    // another sight's ray.
    cone->set_collision_layer(0);
    cone->set_collision_mask(body_mask | L::bit(L::ATTACK));  // bullets are watched too
    cone->add_new<CollisionShape>("VisionCollider", cone_shape());
    auto* ray = visual->add_new<Node2D>("Focus_Pivot")->add_new<RayCast>("Focus");
    // Longer than the cone's 600, so a body whose edge touches the rim can still be reached at its
    // centre.
    ray->cast_to = {FOCUS_RANGE, 0};
    ray->collision_mask = FOCUS_MASK;
    // Smoke and the detectors on characters are areas; first_hit() sorts out which of them count
    // as a character.
    ray->collide_with_areas = true;
    ray->enabled = false;  // each test casts it itself
    return visual;
}

void Visual::_ready() {
    Node2D::_ready();
    cone_ = dynamic_cast<Area*>(get_node_or_null("VisionArea"));
    pivot_ = dynamic_cast<Node2D*>(get_node_or_null("Focus_Pivot"));
    focus_ = dynamic_cast<RayCast*>(get_node_or_null("Focus_Pivot/Focus"));
    // The property check keeps the sight's own Camp when the owner has none; camp_of() alone would
    // overwrite it with -1.
    if (Node* owner = get_parent(); has_property(owner, "Camp")) Camp = camp_of(owner);
    // Equal from the start, so the first get_visual() does not take the initial camp for a change.
    known_camp_ = Camp;
    // The ray starts inside its owner, which would otherwise be the first thing it hits.
    if (focus_) except(get_parent());
    if (Has_Vision_in_Smoke) enable_infrared_sight();
    if (NetWorkManager::is_client()) {
        // Clients do not think: the host sends its marks and aims.
        if (cone_) cone_->monitoring = false;
        // With no ray, first_hit() returns null, and except() and camp_changed() skip their ray
        // work.
        focus_ = nullptr;
        return;
    }
    if (!cone_) return;
    cone_->signal_body_entered.connect(this, &Visual::on_body_entered);
    cone_->signal_body_exited.connect(this, &Visual::on_body_exited);
    cone_->signal_area_entered.connect(this, &Visual::on_area_entered);
    cone_->signal_area_exited.connect(this, &Visual::on_area_exited);
}

// ---- the cone ---------------------------------------------------------------------

void Visual::on_body_entered(Node* body) {
    if (!body || body == get_parent() || !body->is_in_group("Character")) return;
    if (camp_of(body) != Camp)
        add_candidate(body);
    else
        track_comrade(body, true);
}

// Both the enter signal and camp_changed() come through here, so the duplicate check keeps one
// entry per body. The first entry also turns the ray at once; later ones wait until
// next_candidate() brings them to the front.
void Visual::add_candidate(Node* body) {
    if (has_id(Targetlist, body->get_instance_id())) return;
    Targetlist.push_back(Variant(body->get_instance_id()));
    Target_in_Vision = true;
    if (Targetlist.size() == 1)
        if (auto* first = dynamic_cast<Node2D*>(body)) point_focus_at(centre_of(first));
}

bool Visual::is_comrade_tracked() const { return Camp == GameData::Enemy && !is_Turret; }

// Enemies keep track of the comrades that see them.
void Visual::track_comrade(Node* body, bool seen) {
    // The owner's id goes into the other body's Feal_Effect_Array, not the reverse: each comrade
    // carries the list of those that see it. The changed list is written back with set() at the
    // end.
    Node* owner = get_parent();
    if (!is_comrade_tracked() || !owner || !has_property(body, "Feal_Effect_Array")) return;
    Array watchers = body->get("Feal_Effect_Array").as_array();
    if (seen && !has_id(watchers, owner->get_instance_id()))
        watchers.push_back(Variant(owner->get_instance_id()));
    if (!seen) erase_id(watchers, owner->get_instance_id());
    body->set("Feal_Effect_Array", Variant(watchers));
}

void Visual::on_body_exited(Node* body) {
    if (!body) return;
    // Done without a camp check, so the owner's id also leaves a body whose camp has changed since
    // it entered.
    track_comrade(body, false);
    if (!has_id(Targetlist, body->get_instance_id())) return;
    erase_id(Targetlist, body->get_instance_id());
    if (Targetlist.empty()) Target_in_Vision = false;
    // While a target is seen and other candidates remain, the cone stays where it is, and
    // keep_target() decides by ray whether the target is lost, even if it was the one that left.
    if (Targetlist.empty() || !See_Target) reset_vision();
}

void Visual::on_area_entered(Node* area) {
    if (area && area->is_in_group("Bullet") && camp_of(area) != Camp &&
        !has_id(Bullets_Watch_List, area->get_instance_id()))
        Bullets_Watch_List.push_back(Variant(area->get_instance_id()));
}

void Visual::on_area_exited(Node* area) {
    if (area) erase_id(Bullets_Watch_List, area->get_instance_id());
}

// ---- the sight test ---------------------------------------------------------------

bool Visual::get_visual() {
    if (is_Disabled) {
        See_Target = false;
        return false;
    }
    if (Camp != known_camp_) camp_changed();
    prune_candidates();
    if (See_Target) return keep_target();
    if (Targetlist.empty()) return false;
    if (test_first_candidate()) return true;
    next_candidate();
    return false;
}

bool Visual::keep_target() {
    // Target is an id, so a freed target turns into null here and counts as lost.
    auto* target = object_cast<Node2D>(Target);
    if (target) point_focus_at(centre_of(target));
    if (target && first_hit() == target) {
        see(target);
        return true;
    }
    See_Target = false;
    return false;
}

bool Visual::test_first_candidate() {
    auto* first = object_cast<Node2D>(Targetlist[0].as_object_id());
    if (!first) return false;
    point_focus_at(centre_of(first));
    Node* hit = first_hit();
    if (hit && hit != first && hit->is_in_group("Character") && camp_of(hit) == Camp) {
        // A comrade in the way costs this test, but later rays pass through it. The candidate
        // behind it is tried again when its turn comes round, or on the next call if it is alone.
        except(hit);
        return false;
    }
    // Ground, smoke, another foe or no hit at all fail the first check; the ray has to meet this
    // very candidate.
    if (hit != first || !is_seeable(first)) return false;
    Target = first->get_instance_id();
    see(first);
    return true;
}

bool Visual::is_seeable(Node* candidate) const {
    // Hostility in either direction is enough: the owner lists the candidate's camp, or the
    // candidate lists this one.
    const bool hostile = has_camp(camps_of(get_parent(), "Enemy_Camp"), camp_of(candidate)) ||
                         has_camp(camps_of(candidate, "Enemy_Camp"), Camp);
    if (!hostile) return false;
    // The squad leaves the frozen and the burning alone.
    return Camp != GameData::Ally ||
           !(flag_of(candidate, "is_Frozen", "is_Frozen") || flag_of(candidate, "in_Burn", "is_Burning"));
}

void Visual::next_candidate() {
    if (Targetlist.size() > 1) {
        // Moves the failed candidate to the back: [A, B, C] becomes [B, C, A], so each gets a turn
        // before A is tried again.
        Targetlist.push_back(Targetlist.pop_front());
    }
    if (Targetlist.empty()) return;
    if (auto* next = object_cast<Node2D>(Targetlist[0].as_object_id())) point_focus_at(centre_of(next));
}

// A freed candidate leaves at the next test.
void Visual::prune_candidates() {
    // Backwards, because removing an entry shifts only those already checked.
    for (int64_t i = Targetlist.size() - 1; i >= 0; --i)
        if (!object_from_id(Targetlist[i].as_object_id())) Targetlist.remove(i);
    Target_in_Vision = !Targetlist.empty();
}

// Friends of the old camp may be foes now: the ray forgets them and the cone's
// bodies are sorted again.
void Visual::camp_changed() {
    known_camp_ = Camp;
    See_Target = false;
    Target = ObjectId{};
    // Clearing the exceptions drops the owner too, so it has to be put back at once.
    if (focus_) {
        focus_->clear_exceptions();
        except(get_parent());
    }
    Targetlist.clear();
    // Bodies already inside send no new enter signal, so the cone is asked for them directly.
    if (cone_)
        for (Node* body : cone_->get_overlapping_bodies())
            if (body && body != get_parent() && body->is_in_group("Character") && camp_of(body) != Camp)
                add_candidate(body);
    Target_in_Vision = !Targetlist.empty();
}

// The cast is forced because the ray is disabled and the pivot may just have turned; the last
// stored result would belong to another direction. Smoke is returned as it is and so blocks, and
// so does an area with no character above it.
Node* Visual::first_hit() {
    if (!focus_) return nullptr;
    focus_->force_raycast_update();
    Node* hit = focus_->get_collider();
    if (auto* area = dynamic_cast<Area*>(hit); area && !area->is_in_group("Smoke_Area"))
        for (Node* owner = area->get_parent(); owner; owner = owner->get_parent())
            if (owner->is_in_group("Character")) return owner;
    return hit;
}

// The character and its areas, also those its equipment holds (a weapon
// system's detector), so none stops the ray again.
void Visual::except(Node* character) {
    if (!focus_ || !character) return;
    focus_->add_exception(character);
    except_areas(character);
}

// Goes down through every child, not only areas, since an area may hang below a plain node. The
// caller has checked focus_.
void Visual::except_areas(Node* holder) {
    for (Node* child : holder->get_children()) {
        if (auto* area = dynamic_cast<Area*>(child)) focus_->add_exception(area);
        except_areas(child);
    }
}

// Ray and aim use the body's centre, while Target_Pos and the cone use its origin.
void Visual::see(Node2D* target) {
    const Vector2 centre = centre_of(target);
    point_focus_at(centre);
    Aim = centre;
    Focus_Aim = centre;
    Target_Pos = target->get_global_position();
    if (!Lock_VisionArea) turn_cone_to(Target_Pos);
    See_Target = true;
}

void Visual::point_focus_at(Vector2 pos) {
    // The angle is global but the pivot's rotation is relative to this node, so its own rotation
    // is taken off: a target at PI/2 seen from a node turned by PI/2 gives 0.
    if (pivot_) pivot_->set_rotation((pos - pivot_->get_global_position()).angle() - get_global_rotation());
}

void Visual::turn_cone_to(Vector2 pos) {
    if (cone_) cone_->set_rotation((pos - cone_->get_global_position()).angle() - get_global_rotation());
}

// ---- turning ------------------------------------------------------------------------

void Visual::face_to_target(Vector2 pos) {
    if (is_Disabled) return;
    Aim = pos;
    turn_cone_to(pos);
    See_Target = true;
}

void Visual::face_to_right() {
    // A seen target has priority, so a change of walking direction does not swing the cone away
    // from it.
    if (!See_Target && cone_) cone_->set_rotation(0);
}

void Visual::face_to_left() {
    if (!See_Target && cone_) cone_->set_rotation(PI);
}

void Visual::reset_vision() {
    if (cone_) cone_->set_rotation(0);
    See_Target = false;
}

void Visual::enable_infrared_sight() {
    // Looked up by path instead of through focus_, which is null before _ready() and on clients.
    if (auto* ray = dynamic_cast<RayCast*>(get_node_or_null("Focus_Pivot/Focus")))
        ray->set_collision_mask_bit(L::SMOKE, false);
}

void Visual::disable_infrared_sight() {
    if (auto* ray = dynamic_cast<RayCast*>(get_node_or_null("Focus_Pivot/Focus")))
        ray->set_collision_mask_bit(L::SMOKE, true);
}

}  // namespace ff::game
