/*
 * Delays the base blast by one frame through a coroutine; exploding_ is set before the task
 * starts, so a second explode call in between cannot start another blast.
 */
#include "game/Prop/Initiative_Props/EMP_Grenade.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(EMP_Grenade)

void EMP_Grenade::bind(ClassInfo&) {}

Node* EMP_Grenade::build() { return build_into(new EMP_Grenade(), "EMP_Grenade", FUSE_SECONDS); }

EMP_Grenade::EMP_Grenade() {
    set_name("EMP_Grenade");
    Name = "EMP_Grenade";
    Explosion = "Effects/Explosion/Explode_EMP";
}

void EMP_Grenade::explode() {
    if (exploding_) return;
    exploding_ = true;
    spawn(explode_task());
}

Task EMP_Grenade::explode_task() {
    co_await next_frame();
    Grenade::explode();
}

}  // namespace ff::game
