/*
 * Sorts what the flames touch into lists of instance ids and heats it afterwards. collect() takes
 * characters and burning bodies, and collect_area() takes areas whose parent burns; hit_others()
 * later turns the ids back into nodes, so one freed in between is not reached through a stale
 * pointer.
 */
#include "game/Effects/Explosion/Explode02.h"

#include "game/Prop/Weapon/Bullet.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Explode02)

namespace {
Explosion_Row fire_row() {
    Explosion_Row r;
    r.Power = 1;
    r.Hit_Force = 1;
    r.Heat = Explode02::HEAT;
    r.Sound = 4245542648u;
    r.Trauma = 0.3;
    r.Particle_Burst = false;
    r.Self_Start = true;
    r.Frees_On = Explosion_Row::SPRITE;
    return r;
}
}  // namespace

Explode02::Explode02() : Explosion_Basic(fire_row()) { set_name("Explode02"); }

Node* Explode02::build() { return make<Explode02>(Color::from_rgba8(255, 90, 20), 90); }

bool Explode02::collect(Node* body) {
    if (body->is_in_group("Character")) Hurt_Body.push_back(body->get_instance_id());
    else if (body->is_in_group("Combustible")) Hurt_Brick.push_back(body->get_instance_id());
    else return false;
    return true;
}

void Explode02::collect_area(Node* area) {
    Node* owner = area->get_parent();
    // The group is tested on the parent, but the area's own id is stored; hit_others() climbs to
    // the parent again.
    if (owner && owner->is_in_group("Combustible")) Hurt_Area.push_back(area->get_instance_id());
}

void Explode02::hit_others() {
    // A copy is walked, so a call that alters Hurt_Brick cannot upset the loop.
    for (ObjectId id : std::vector<ObjectId>(Hurt_Brick)) {
        Bullet::call_if_present(object_cast<Node>(id), "damage", Array{int64_t(Power)});
        // Looked up again, since the damage call may have freed the node.
        Bullet::call_if_present(object_cast<Node>(id), "increase_temperature", Array{int64_t(HEAT)});
    }
    for (ObjectId id : std::vector<ObjectId>(Hurt_Area)) {
        Node* area = object_cast<Node>(id);
        Bullet::call_if_present(area ? area->get_parent() : nullptr, "increase_temperature", Array{int64_t(HEAT)});
    }
}

}  // namespace ff::game
