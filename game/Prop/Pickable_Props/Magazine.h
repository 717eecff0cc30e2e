// Magazine: one spare magazine lying in the world (scene "Prop/Magazine"),
// dropped by a dying character. The player takes it on touch (group "Ammo")
// once its scene timer has run.
#pragma once

#include "game/Prop/Network_Rigidbody.h"

namespace ff::game {

// A magazine pick-up's parts: group "Ammo", its body parts and the timer
// that makes `pickable` true after `delay`.
void add_ammo_parts(Network_Rigidbody* body, const char* name, const String& picture, Vector2 size, double delay,
                    bool& pickable);

class Magazine : public Network_Rigidbody {
    FF_CLASS(Magazine, Network_Rigidbody)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    // How long it lies before it can be taken, so a drop is seen first.
    static constexpr double PICK_DELAY = 0.5;

    Magazine();

    bool can_be_Picked = false;
    int Magazine_number = 1;

    // Taken: gone at the end of the frame, on every machine.
    void dead();

protected:
    // Counted in Global's litter while it lies in a map (offline or on the host).
    void _enter_tree() override;
    void _exit_tree() override;
    void _ready() override;
};

}  // namespace ff::game
