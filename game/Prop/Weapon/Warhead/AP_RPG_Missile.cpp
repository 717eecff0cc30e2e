/*
 * Handles a piercing rocket's contacts: dead_through lets it fly on, dead ends it and so leads to
 * the blast. Power goes to what pierce_passive handles and to bunkers, while characters and bricks
 * take fixed amounts.
 */
#include "game/Prop/Weapon/Warhead/AP_RPG_Missile.h"

#include "engine/physics/RigidBody.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(AP_RPG_Missile)

void AP_RPG_Missile::bind(ClassInfo& c) { c.method("dead_through", &Bullet::dead_through, CALL_SCRIPT); }

Node* AP_RPG_Missile::build() { return build_missile(new AP_RPG_Missile(), "AP_RPG_Missile"); }

AP_RPG_Missile::AP_RPG_Missile() = default;


void AP_RPG_Missile::_on_Bullet_body_entered(Node* body) {
    if (!body || pierce_passive(body, "damage", Array{Power, SOIL_RADIUS})) return;
    if (body->is_in_group("Character")) {
        if (camp_of(body, Camp) == Camp) return;
        // Anyone but a flying enemy is also thrown vertically, so the lift must be set before the
        // hurt call that passes Hurt_dir on.
        if (!body->is_in_group("Fly_Enemy")) Hurt_dir.y = LIFT;
        call_if_present(body, "hurt", Array{CHARACTER_POWER, Hurt_dir, 0, AP_FORCE});
        dead_through();
    } else if (body->is_in_group("Prop")) {
        // A prop is only pushed here; no damage call is made.
        if (auto* rigid = dynamic_cast<RigidBody*>(body)) rigid->apply_central_impulse(toward_bullet(body) * -PROP_IMPULSE);
        dead_through();
    } else if (body->is_in_group("Machine")) {
        dead();
    } else if (body->is_in_group("Bricks")) {
        call_if_present(body, "damage", Array{BRICK_DAMAGE});
        dead_through();
    }
}

void AP_RPG_Missile::_on_Bullet_area_entered(Node* area) {
    Node* holder = area ? area->get_parent() : nullptr;
    if (!holder) return;
    if (area->is_in_group("Bunker")) {
        set_material(holder);
        if (!from_covered_side(holder)) return;
        call_if_present(holder, "damage", Array{Power});
        dead_through();
    } else if (area->is_in_group("Shield")) {
        // A shield of its own camp does not stop it.
        if (enemy_shield(holder)) dead();
    }
}

}  // namespace ff::game
