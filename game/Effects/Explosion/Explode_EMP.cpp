/*
 * Builds and runs the electric pulse. build() adds a light and a reveal area with the blast's own
 * reach; _ready() switches them off and hides the node, and start_extras() brings them back.
 * collect() sorts bodies into characters and machines by instance id, which hit_character() and
 * hit_others() then treat in their own ways.
 */
#include "game/Effects/Explosion/Explode_EMP.h"

#include "engine/core/Log.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Light2D.h"
#include "game/Prop/Weapon/Bullet.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Explode_EMP)

namespace {
constexpr double REACH = 140;

Explosion_Row emp_row() {
    Explosion_Row r;
    r.Power = 1;
    r.Hit_Type = 1;
    r.Hit_Force = 1;
    r.Sound = 1169816343;
    r.Random_Turn = false;
    r.Particle_Burst = false;
    r.Brick_Groups = {};
    r.Prop_Groups = {};
    return r;
}

// Switches the light and the area's collision shape together; a child that is not there is passed
// over.
void set_reveal(Node* e, bool on) {
    if (auto* light = dynamic_cast<CanvasItem*>(e->get_node_or_null("Light2D"))) light->set_visible(on);
    if (auto* shape = dynamic_cast<CollisionShape*>(e->get_node_or_null("Invisible_Detect_Area/CollisionShape2D")))
        shape->set_disabled(!on);
}
}  // namespace

Explode_EMP::Explode_EMP() : Explosion_Basic(emp_row()) { set_name("Explode_EMP"); }

Node* Explode_EMP::build() {
    Node* e = make<Explode_EMP>(Color::from_rgba8(90, 140, 255), REACH);
    e->add_new<Light2D>("Light2D");
    auto* reveal = e->add_new<Area>("Invisible_Detect_Area");
    reveal->add_to_group("Invisible_Detect_Area");
    auto* shape = reveal->add_new<CollisionShape>("CollisionShape2D");
    shape->set_shape(Shape2D::circle(REACH));
    return e;
}

void Explode_EMP::_ready() {
    Explosion_Basic::_ready();
    // A pulse already started by now must stay visible, or what start_extras() turned on would be
    // lost.
    if (is_Started()) return;
    hide();
    set_reveal(this, false);
}

bool Explode_EMP::collect(Node* body) {
    // A body in both groups is taken as a character only, so it is not shut down as a machine too.
    if (body->is_in_group("Character")) Hurt_Body.push_back(body->get_instance_id());
    else if (body->is_in_group("Machine")) Hurt_Machine.push_back(body->get_instance_id());
    else return false;
    return true;
}

void Explode_EMP::hit_character(Node* c, Vector2 d) {
    // Set before the base hit, since that hit may be the one that kills. Taking 4 from y throws
    // the body upwards: a level aim of (1, 0) gives (300, -1200).
    if (c->is_in_group("Enemy")) Bullet::set_if_present(c, "Deadimpulse", Variant(Vector2(d.x, d.y - 4) * DEAD_IMPULSE));
    const ObjectId id = c->get_instance_id();
    Explosion_Basic::hit_character(c, d);
    // The hit may have freed the character, so it is looked up by id before being used again.
    if (!(c = object_cast<Node>(id))) return;
    const Variant metal = c->get_class_info().find_property("Metal_Level") ? c->get("Metal_Level") : Variant();
    // Each Metal_Level adds a second to the shock: level 3 gives 2 + 3 = 5 seconds.
    Bullet::call_if_present(c, "EMP_shock", Array{SHOCK_SECONDS + double(metal.as_int())});
}

// Every machine must offer shut_down(); one that does not still takes the damage.
void Explode_EMP::hit_others() {
    for (ObjectId id : std::vector<ObjectId>(Hurt_Machine)) {
        Node* machine = object_cast<Node>(id);
        if (!machine) continue;
        if (machine->has_method("shut_down")) machine->call("shut_down", Array());
        else log_warning(cat(machine->get_name(), " 在 Machine 组中却没有 shut_down()，跳过关机"));
        // Looked up afresh, since shut_down() may have freed the machine.
        Bullet::call_if_present(object_cast<Node>(id), "damage", Array{int64_t(Power)});
    }
}

void Explode_EMP::start_extras() {
    show();
    set_reveal(this, true);
}

}  // namespace ff::game
