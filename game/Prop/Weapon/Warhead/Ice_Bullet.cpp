/*
 * Adds cooling to the plain bullet's hits. Characters get a sequence of their own, because the
 * cold has to act before the hit; other bodies and areas go through Bullet, with the cooling added
 * around it.
 */
#include "game/Prop/Weapon/Warhead/Ice_Bullet.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Ice_Bullet)

namespace {
constexpr Vector2 ICE_SIZE{12, 3};
constexpr int ICE_HIT = 2;

bool is_frozen(Node* character) {
    // A character without a Temperature_System can't freeze and counts as not frozen.
    Node* temperature = character->get_node_or_null("Temperature_System");
    return temperature && temperature->get("is_Frozen").as_bool();
}
}  // namespace

void Ice_Bullet::bind(ClassInfo& c) { c.property("Temperature_Drop_Num", &Ice_Bullet::Temperature_Drop_Num); }

Node* Ice_Bullet::build() {
    auto* bullet = new Ice_Bullet();
    build_into(bullet, "Ice_Bullet", ICE_SIZE);
    bullet->BulletHit_Color = Color{0.55, 0.85, 1, 1};
    return bullet;
}

Ice_Bullet::Ice_Bullet() = default;

void Ice_Bullet::cool(Node* target) {
    // With the default of 2, a bullet with a Power of 0 still cools by 2.
    call_if_present(target, "reduce_temperature", Array{int64_t(Temperature_Drop_Num + Power)});
}

// The cold may freeze it; the shove and the hit land on the ice, and the hit thaws it.
void Ice_Bullet::hit_character(Node* body) {
    Bullet_body_entered_Normal(body);
    if (camp_of(body, Camp) == Camp) return;
    cool(body);
    // Asked after cool, so the shot that freezes a character also shoves it. A shot with no
    // sideways part pushes right.
    if (is_frozen(body)) call_if_present(body, Hurt_dir.x >= 0 ? "push_right" : "push_left", Array{FROZEN_PUSH});
    hurt_character(body, ICE_HIT, 1);
    dead();
}

void Ice_Bullet::_on_Bullet_body_entered(Node* body) {
    if (body && body->is_in_group("Character")) {
        hit_character(body);
        return;
    }
    Bullet::_on_Bullet_body_entered(body);
    if (body && (body->is_in_group("Prop") || body->is_in_group("Bricks")) && body->is_in_group("Freezable")) cool(body);
}

void Ice_Bullet::_on_Bullet_area_entered(Node* area) {
    Node* holder = area ? area->get_parent() : nullptr;
    if (!holder) return;
    if (holder->is_in_group("Combustible")) cool(holder);
    Bullet::_on_Bullet_area_entered(area);
    if (area->is_in_group("Bunker")) {
        // The second cooling for a combustible bunker hit on its covered side: with a Power of 1
        // it loses 3 above and 3 here, 6 in all.
        if (holder->is_in_group("Combustible") && from_covered_side(holder)) cool(holder);
        return;
    }
    if (!area->is_in_group("Shield")) return;
    Node* shield = enemy_shield(holder);
    if (shield && shield->is_in_group("Wood")) cool(shield);
}

}  // namespace ff::game
