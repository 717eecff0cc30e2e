/*
 * Follows the is_Frozen flag of the character's Temperature_System and holds the tree while it is
 * set. Taking the slot switches the character into its frozen state through set_frozen, and quit
 * switches it back through the same method, so each setting changed on the way in has its
 * counterpart on the way out.
 */
#include "game/Character/AI/Action_Node/Freeze.h"

#include "engine/scene/AnimationTree.h"
#include "game/Character/AI/AI_Character.h"
#include "game/Character/Enemy/Fly_Enemy_Basic.h"
#include "game/Effects/Temperature_System.h"

#include <type_traits>

namespace ff::game {

FF_IMPLEMENT_CLASS(Freeze)

AI_Node_Basic::States Freeze::process() {
    States result = Failure;
    with_character<AI_Character, Fly_Enemy_Basic>([&](auto* c) { result = hold(c); });
    return result;
}

template <class C>
AI_Node_Basic::States Freeze::hold(C* character) {
    auto* temperature = object_cast<Temperature_System>(character->Temperature_System);
    // At the thaw the node merely fails; animation, friction and flags are restored when quit
    // runs.
    if (!temperature || !temperature->is_Frozen) return Failure;
    if (take_slot()) {
        set_frozen(character, true);
    } else {
        character->stay();
        character->stay_Vertical();
    }
    return Running;
}

// A machine's operator stays fixed to its machine: only others may be pushed.
template <class C>
void Freeze::set_frozen(C* character, bool on) {
    if (auto* tree = dynamic_cast<AnimationTree*>(character->get_node_or_null("AnimationTree"))) tree->set_active(!on);
    character->Friction_strength = on ? ICE_FRICTION : NORMAL_FRICTION;
    // The test is made at compile time because walkers also pass through this template and need
    // not have is_Falling.
    if constexpr (std::is_base_of_v<Fly_Enemy_Basic, C>) {
        if (character->Name == "Enemy_Bat") character->is_Falling = on;
    }
    character->in_Special_Status = on;
    if (!character->In_Operation) character->can_Push = on;
}

void Freeze::quit() {
    with_character<AI_Character, Fly_Enemy_Basic>([&](auto* c) { set_frozen(c, false); });
}

}  // namespace ff::game
