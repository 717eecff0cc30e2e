/*
 * Each physics step polls the weapon system's ray and drives the player's shoot and release calls
 * from the result. The node must sit under the weapon system, itself under the player, since both
 * are found by walking up the parents.
 */
#include "game/Character/Mobile_Auto_Shoot.h"

#include "engine/physics/RayCast.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Prop/Weapon/WeaponSystem.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Mobile_Auto_Shoot)

void Mobile_Auto_Shoot::bind(ClassInfo& c) { c.property("in_Shooting", &Mobile_Auto_Shoot::in_Shooting); }

Mobile_Auto_Shoot* Mobile_Auto_Shoot::build() {
    auto* auto_shoot = new Mobile_Auto_Shoot();
    auto_shoot->set_name("Mobile_Auto_Shoot");
    return auto_shoot;
}

void Mobile_Auto_Shoot::_ready() {
    Node::_ready();
    weapons_ = dynamic_cast<WeaponSystem*>(get_parent());
    // If either parent has another type, Player stays null and the physics step skips the
    // shooting.
    Player = weapons_ ? dynamic_cast<Character_Player_Control*>(weapons_->get_parent()) : nullptr;
}

bool Mobile_Auto_Shoot::enemy_in_line() const {
    const RayCast* ray = weapons_ ? weapons_->Enemy_Test : nullptr;
    const Node* hit = ray ? ray->get_collider() : nullptr;
    return hit && hit->is_in_group("Enemy");
}

void Mobile_Auto_Shoot::_physics_process(double delta) {
    if (Player && Player->Mobile_Shoot) {
        if (enemy_in_line()) {
            Player->shoot();
            in_Shooting = true;
        } else if (in_Shooting) {
            // The flag marks a burst in progress, so later steps without an enemy don't release
            // again.
            in_Shooting = false;
            Player->shoot_release();
        }
    }
    Node::_physics_process(delta);
}

}  // namespace ff::game
