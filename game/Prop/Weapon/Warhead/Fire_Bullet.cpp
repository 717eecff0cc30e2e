/*
 * Lets the plain bullet deal with a body first and then heats it if it can burn or is an enemy
 * without armour. For areas, a combustible holder is heated before the plain handling and an
 * enemy's wooden shield after it.
 */
#include "game/Prop/Weapon/Warhead/Fire_Bullet.h"

#include "engine/core/Log.h"
#include "game/Character/Character_basics.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Fire_Bullet)

namespace {
constexpr Vector2 FIRE_SIZE{12, 3};
}

void Fire_Bullet::bind(ClassInfo& c) { c.property("Temperature_Increase_Num", &Fire_Bullet::Temperature_Increase_Num); }

Node* Fire_Bullet::build() {
    auto* bullet = new Fire_Bullet();
    build_into(bullet, "Fire_Bullet", FIRE_SIZE);
    bullet->BulletHit_Color = Color{1, 0.45, 0.15, 1};
    return bullet;
}

Fire_Bullet::Fire_Bullet() = default;

void Fire_Bullet::heat(Node* target) {
    // With the default of 1 and a Power of 3 the target warms by 4.
    call_if_present(target, "increase_temperature", Array{int64_t(Temperature_Increase_Num + Power)});
}

void Fire_Bullet::_on_Bullet_body_entered(Node* body) {
    Bullet::_on_Bullet_body_entered(body);
    if (!body) return;
    if (body->is_in_group("Character")) {
        // Armour keeps the fire off.
        auto* character = dynamic_cast<Character_basics*>(body);
        // A body in the Character group that is not a Character_basics has no armour to ask about,
        // so it is heated.
        if (camp_of(body, Camp) != Camp && !(character && character->is_Armed)) heat(body);
    } else if ((body->is_in_group("Prop") || body->is_in_group("Bricks")) && body->is_in_group("Combustible")) {
        heat(body);
    }
}

void Fire_Bullet::_on_Bullet_area_entered(Node* area) {
    Node* holder = area ? area->get_parent() : nullptr;
    if (!holder) return;
    // This comes before any test of side or camp, so a combustible holder is heated even where the
    // bullet then flies on.
    if (holder->is_in_group("Combustible")) heat(holder);
    if (area->is_in_group("Bunker") && from_covered_side(holder)) log_info("fire_dead");
    Bullet::_on_Bullet_area_entered(area);
    if (!area->is_in_group("Shield")) return;
    Node* shield = enemy_shield(holder);
    if (shield && shield->is_in_group("Wood")) heat(shield);
}

}  // namespace ff::game
