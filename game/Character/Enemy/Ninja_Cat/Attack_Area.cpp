/*
 * Names the blade area, puts it in its group and exposes its Camp property.
 */
#include "game/Character/Enemy/Ninja_Cat/Attack_Area.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Attack_Area)

void Attack_Area::bind(ClassInfo& c) { c.property("Camp", &Attack_Area::Camp); }

Attack_Area::Attack_Area() {
    set_name("Attack_Area");
    add_to_group("Sword_Area");
}

}  // namespace ff::game
