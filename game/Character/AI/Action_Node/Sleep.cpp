/*
 * While is_Sleep is set, tests the ceiling ray each tick: a hit takes the slot and hangs the bat,
 * a miss wakes it through quit().
 */
#include "game/Character/AI/Action_Node/Sleep.h"

#include "game/Character/Enemy/Fly_Enemy_Basic.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Sleep)

AI_Node_Basic::States Sleep::process() {
    auto* bat = character_as<Fly_Enemy_Basic>();
    if (!bat || !bat->is_Sleep) return Failure;
    if (bat->ray_hits(Fly_Enemy_Basic::TOP)) {
        put_in_slot();
        bat->go_sleep();
        return Success;
    }
    quit();
    return Failure;
}

void Sleep::quit() {
    if (auto* bat = character_as<Fly_Enemy_Basic>()) bat->awake();
}

}  // namespace ff::game
