/*
 * Supplies the two steps that differ for hanging goods: how the body is lowered, and how it goes
 * back to the physics on release.
 */
#include "game/UI/Skill_UI/Supply_Skill01/Airdrop_Goods.h"

#include "engine/physics/RigidBody.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Airdrop_Goods)

Node* Airdrop_Goods::build() {
    auto* parachute = new Airdrop_Goods();
    add_parts(parachute, CANOPY, RAY_LENGTH);
    return parachute;
}

Airdrop_Goods::Airdrop_Goods() { set_name("Airdrop_Goods"); }

void Airdrop_Goods::move_goods(Node* goods, double) {
    // Falling_Velocity is added whole on every call; delta is unused, so it is a distance per
    // step.
    if (auto* body = dynamic_cast<Node2D*>(goods))
        body->set_global_position(body->get_global_position() + Vector2(0, Falling_Velocity));
}

// The mode switch waits for the end of the physics step.
void Airdrop_Goods::give_back(Node* goods) {
    if (auto* body = dynamic_cast<RigidBody*>(goods)) body->set_mode(RigidBody::MODE_RIGID);
}

}  // namespace ff::game
