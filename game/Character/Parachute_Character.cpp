/*
 * Lets a hung character down at a constant speed through move_goods and, once it is let go, clears
 * in_Airdrop and restores its gravity in give_back.
 */
#include "game/Character/Parachute_Character.h"

#include "game/Character/Character_basics.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Parachute_Character)

Node* Parachute_Character::build() {
    auto* parachute = new Parachute_Character();
    add_parts(parachute, CANOPY, RAY_LENGTH);
    return parachute;
}

Parachute_Character::Parachute_Character() { set_name("Parachute_Character"); }

void Parachute_Character::_ready() {
    Parachute_Basic::_ready();
    if (const Global* global = Global::get(); global && global->is_Night) set_modulate(GameData::Night_Color);
}

void Parachute_Character::move_goods(Node* goods, double) {
    // Only y is overwritten, so the sideways speed stays as it was; goods of another type are left
    // alone.
    if (auto* character = dynamic_cast<Character_basics*>(goods)) character->Velocity.y = DESCENT_SPEED;
}

void Parachute_Character::give_back(Node* goods) {
    auto* character = dynamic_cast<Character_basics*>(goods);
    if (!character) return;
    character->in_Airdrop = false;
    character->Gravity = character->Original_Gravity;
}

}  // namespace ff::game
