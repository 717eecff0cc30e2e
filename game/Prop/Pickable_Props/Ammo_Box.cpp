/*
 * Builds the ammo box pick-up from the parts it shares with Magazine; a timer makes it pickable,
 * and dead frees it.
 */
#include "game/Prop/Pickable_Props/Ammo_Box.h"

#include "game/Prop/Pickable_Props/Magazine.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Ammo_Box)

namespace {
constexpr Vector2 BOX_SIZE{28, 20};
}

void Ammo_Box::bind(ClassInfo& c) {
    c.property("can_be_Picked", &Ammo_Box::can_be_Picked);
    c.property("Magazine_number", &Ammo_Box::Magazine_number);
    c.method("dead", &Ammo_Box::dead, CALL_SCRIPT);
}

Node* Ammo_Box::build() {
    auto* box = new Ammo_Box();
    // can_be_Picked goes in by reference, so the timer sets this box's own field.
    add_ammo_parts(box, "Ammo_Box", "Picture/Prop/Icon/Ammo_Box.png", BOX_SIZE, PICK_DELAY, box->can_be_Picked);
    return box;
}

Ammo_Box::Ammo_Box() = default;

void Ammo_Box::dead() { queue_free(); }

}  // namespace ff::game
