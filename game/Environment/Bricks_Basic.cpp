#include "game/Environment/Bricks_Basic.h"

#include "game/Game_Data/Collision_Layers.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Bricks_Basic)

void Bricks_Basic::bind(ClassInfo& c) {
    c.property("Health", &Bricks_Basic::Health);
    c.property("is_Broken", &Bricks_Basic::is_Broken);
    c.method("damage", &Bricks_Basic::damage, CALL_SCRIPT);
}

Bricks_Basic::Bricks_Basic() {
    add_to_group("Bricks");
    set_collision_layer(Collision_Layers::bit(Collision_Layers::GROUND));
}

// A negative power would heal it: taken as none.
void Bricks_Basic::damage(int Power) {
    if (is_Broken || Power <= 0) return;
    Health -= Power;
    if (Health > 0) return;
    is_Broken = true;
    queue_free();
}

}  // namespace ff::game
