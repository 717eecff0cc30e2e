#include "game/Prop/Drug/Alcohol/Buff_Drunk_Yogurt.h"

#include "game/Character/Character_Player_Basic.h"
#include "game/Character/Player_Camera.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Buff_Drunk_Yogurt)

void Buff_Drunk_Yogurt::activate() {
    Character_Player_Basic* p = player();
    if (!p) return;
    p->restore_health(1);
    ::ff::game::Player_Camera* camera = drunk_camera(p);
    // A fifth of the sway left, so each yogurt shortens it less.
    if (camera && camera->get_drunk_time_left() > 0) camera->reduce_drunk(1, camera->get_drunk_time_left() / 5);
}

}  // namespace ff::game
