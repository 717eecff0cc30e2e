/*
 * Reads the chick's isFollow flag afresh on each tick; a character that is no Character_Chick
 * fails too.
 */
#include "game/Character/AI/Action_Node/IF_Follow.h"

#include "game/Character/Character_Chick.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(IF_Follow)

AI_Node_Basic::States IF_Follow::process() {
    const auto* character = character_as<Character_Chick>();
    return character && character->isFollow ? Success : Failure;
}

}  // namespace ff::game
