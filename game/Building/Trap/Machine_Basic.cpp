#include "game/Building/Trap/Machine_Basic.h"

#include "engine/core/MessageQueue.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Machine_Basic)

void Machine_Basic::bind(ClassInfo& c) {
    c.property("Health", &Machine_Basic::Health);
    c.property("Can_Break", &Machine_Basic::Can_Break);
    c.property("is_Working", &Machine_Basic::is_Working);
    c.property("is_Broken", &Machine_Basic::is_Broken);
    c.method("damage", &Machine_Basic::damage, CALL_SCRIPT);
    c.method("shut_down", &Machine_Basic::shut_down, CALL_SCRIPT);
}

Machine_Basic::Machine_Basic() {
    add_to_group("Machine");
    set_collision_layer(Collision_Layers::bit(Collision_Layers::GROUND));
}

void Machine_Basic::damage(int Power) {
    if (!Can_Break || is_Broken || Power <= 0) return;
    Health -= Power;
    if (Health > 0) return;
    is_Broken = true;
    is_Working = false;
    const Vector2 at = get_global_position();
    MessageQueue::get().push(ObjectId{}, [at] {
        if (Global* global = Global::get()) global->instance_effect("Effects/Explosion/Machine_Explode", at);
    });
    queue_free();
}

void Machine_Basic::shut_down() { is_Working = false; }

}  // namespace ff::game
