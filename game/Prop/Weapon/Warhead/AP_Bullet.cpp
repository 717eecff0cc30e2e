/*
 * Sorts each contact by the groups of what was met and either flies on with dead_through or ends
 * with dead. Soil and the like go to pierce_passive first, and a true answer there settles the
 * contact.
 */
#include "game/Prop/Weapon/Warhead/AP_Bullet.h"

#include "engine/physics/RigidBody.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(AP_Bullet)

namespace {
constexpr Vector2 AP_SIZE{14, 3};
}

void AP_Bullet::bind(ClassInfo& c) { c.method("dead_through", &Bullet::dead_through, CALL_SCRIPT); }

Node* AP_Bullet::build() {
    auto* bullet = new AP_Bullet();
    build_into(bullet, "AP_Bullet", AP_SIZE);
    bullet->Speed = 20;
    bullet->BulletHit_Color = Color{0.8, 0.85, 0.9, 1};
    return bullet;
}

AP_Bullet::AP_Bullet() = default;

void AP_Bullet::_on_Bullet_body_entered(Node* body) {
    if (!body || pierce_passive(body, "damage_single", Array{SOIL_DAMAGE})) return;
    if (body->is_in_group("Character")) {
        // Its own camp is passed without harm or a hit effect.
        if (camp_of(body, Camp) == Camp) return;
        hurt_character(body, 0, AP_FORCE);
        dead_through();
    } else if (body->is_in_group("Prop")) {
        // The minus turns the direction toward the bullet into a push away from it. Props are
        // tested before machines, so a body in both groups is pierced.
        if (auto* rigid = dynamic_cast<RigidBody*>(body)) rigid->apply_central_impulse(toward_bullet(body) * -PROP_IMPULSE);
        call_if_present(body, "damage", Array{Power});
        dead_through();
    } else if (body->is_in_group("Machine")) {
        call_if_present(body, "damage", Array{Power});
        dead();
    } else if (body->is_in_group("Bricks")) {
        call_if_present(body, "damage", Array{Power});
        dead_through();
    }
}

void AP_Bullet::_on_Bullet_area_entered(Node* area) {
    Node* body = area ? area->get_parent() : nullptr;
    if (!body) return;
    if (area->is_in_group("Bunker")) {
        set_material(body);
        // From the open side the bullet flies on and the bunker takes nothing.
        if (!from_covered_side(body)) return;
        call_if_present(body, "damage", Array{Power});
        dead_through();
    } else if (area->is_in_group("Shield")) {
        Node* shield = enemy_shield(body);
        if (!shield) return;
        call_if_present(shield, "damage", Array{Power});
        set_material(shield);
        push_shield_owner(shield);
        dead_through();
    }
}

}  // namespace ff::game
