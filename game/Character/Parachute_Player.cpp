/*
 * Takes hold of a player in set_player, which swaps its gravity and top speed for hanging values,
 * sets its fall in move_goods, and undoes those changes in give_back from the character's own
 * Original_ fields.
 */
#include "game/Character/Parachute_Player.h"

#include "engine/core/Log.h"
#include "engine/physics/RayCast.h"
#include "game/Character/Character_basics.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Parachute_Player)

void Parachute_Player::bind(ClassInfo& c) { c.method("set_player", &Parachute_Player::set_player, CALL_SCRIPT); }

Node* Parachute_Player::build() {
    auto* parachute = new Parachute_Player();
    add_parts(parachute, CANOPY, RAY_LENGTH);
    return parachute;
}

Parachute_Player::Parachute_Player() { set_name("Parachute_Player"); }

void Parachute_Player::set_player(Node* player) {
    auto* character = dynamic_cast<Character_basics*>(player);
    if (!character) {
        log_warning("降落伞没有可挂的玩家");
        return;
    }
    Goods = character->get_instance_id();
    character->in_Airdrop = true;
    character->MaxSpeed = HANGING_MAX_SPEED;
    // With gravity at 0 and the old velocity cleared, move_goods alone decides the vertical speed.
    character->Gravity = 0;
    character->Velocity = Vector2();
    // Without this exception the ray could report the hanging player itself.
    if (auto* ray = dynamic_cast<RayCast*>(get_node_or_null("Ground_Ray"))) ray->add_exception(character);
}

void Parachute_Player::move_goods(Node* goods, double) {
    if (auto* character = dynamic_cast<Character_basics*>(goods)) character->Velocity.y = DESCENT_SPEED;
}

void Parachute_Player::give_back(Node* goods) {
    auto* character = dynamic_cast<Character_basics*>(goods);
    if (!character) return;
    character->in_Airdrop = false;
    character->MaxSpeed = character->Original_Max_Speed;
    character->Gravity = character->Original_Gravity;
}

const char* Parachute_Player::release_line() const { return "降落伞释放玩家"; }

// An id that no longer resolves, as after the player was freed, holds back the release.
bool Parachute_Player::may_release() const { return object_from_id(Goods) != nullptr; }

}  // namespace ff::game
