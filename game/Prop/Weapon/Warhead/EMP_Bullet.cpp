/*
 * Adds an electric shock to the bullet's hits on characters, machines and shields, and leaves
 * other contacts to Bullet. The shock is a call to EMP_shock with a time that grows with the
 * target's Metal_Level. A shield's bearer is reached through the shield's Owner member.
 */
#include "game/Prop/Weapon/Warhead/EMP_Bullet.h"

#include "engine/physics/CollisionShape.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(EMP_Bullet)

namespace {
constexpr Vector2 EMP_SIZE{12, 3};
constexpr int ELECTRIC_HIT = 1;

// Read by property name, so a character of any class will do; one without the property counts as
// 0.
int metal_level_of(const Node* character) {
    const PropertyInfo* p = character ? character->get_class_info().find_property("Metal_Level") : nullptr;
    return p ? int(p->get(character).as_int(0)) : 0;
}

// The middle of the bearer's body shape, where the shock goes.
Vector2 body_centre(Node* character) {
    // Falls back to the node's own position, and to the origin for a node that has none.
    if (auto* shape = dynamic_cast<Node2D*>(character->get_node_or_null("CollisionShape2D"))) return shape->get_global_position();
    auto* at = dynamic_cast<Node2D*>(character);
    return at ? at->get_global_position() : Vector2{};
}
}  // namespace

void EMP_Bullet::bind(ClassInfo& c) { c.property("Dizzy_Time", &EMP_Bullet::Dizzy_Time); }

Node* EMP_Bullet::build() {
    auto* bullet = new EMP_Bullet();
    build_into(bullet, "EMP_Bullet", EMP_SIZE);
    bullet->BulletHit_Color = Color{0.45, 0.65, 1, 1};
    return bullet;
}

EMP_Bullet::EMP_Bullet() = default;

void EMP_Bullet::shock(Node* character) {
    // With the base of 0.3, no metal gives 0.3 and a Metal_Level of 2 gives 0.3 + 0.6 = 0.9.
    call_if_present(character, "EMP_shock", Array{Dizzy_Time + Dizzy_Time * metal_level_of(character)});
}

void EMP_Bullet::_on_Bullet_body_entered(Node* body) {
    if (body && body->is_in_group("Character")) {
        Bullet_body_entered_Normal(body);
        if (camp_of(body, Camp) == Camp) return;
        hurt_character(body, ELECTRIC_HIT, 1);
        shock(body);
        // A machine that is also a prop or bricks is left to the plain bullet's handling below,
        // and is not shut down.
        dead();
    } else if (body && body->is_in_group("Machine") && !body->is_in_group("Prop") && !body->is_in_group("Bricks")) {
        Bullet_body_entered_Normal(body);
        call_if_present(body, "shut_down");
        call_if_present(body, "damage", Array{Power});
        dead();
    } else {
        Bullet::_on_Bullet_body_entered(body);
    }
}

// The shield itself takes nothing; a metal one carries the shock on.
void EMP_Bullet::_on_Bullet_area_entered(Node* area) {
    Node* holder = area ? area->get_parent() : nullptr;
    // An area in both the Shield and the Bunker group is treated as a bunker.
    if (!holder || !area->is_in_group("Shield") || area->is_in_group("Bunker")) {
        Bullet::_on_Bullet_area_entered(area);
        return;
    }
    Node* shield = enemy_shield(holder);
    if (!shield) return;
    set_material(shield);
    if (shield->is_in_group("Metal")) shock_through(shield);
    dead();
    push_shield_owner(shield);
}

void EMP_Bullet::shock_through(Node* shield) {
    // A shield that nobody holds has no one to shock.
    Node* bearer = node_member(shield, "Owner");
    if (!bearer) return;
    // The blow points from the bullet to the bearer's middle, not along Hurt_dir.
    const Vector2 d = (body_centre(bearer) - get_global_position()).normalized();
    call_if_present(bearer, "hurt", Array{Power, d, ELECTRIC_HIT, 1.0});
    shock(bearer);
}

}  // namespace ff::game
