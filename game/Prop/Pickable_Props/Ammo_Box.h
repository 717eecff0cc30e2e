// Ammo_Box: a box of magazines lying in the world (scene "Prop/Ammo_Box01"),
// taken on touch (group "Ammo") once its scene timer has run. Supply drops
// bring it down by parachute.
#pragma once

#include "game/Prop/Network_Rigidbody.h"

namespace ff::game {

class Ammo_Box : public Network_Rigidbody {
    FF_CLASS(Ammo_Box, Network_Rigidbody)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    // How long it lies before it can be taken, so a drop is seen first.
    static constexpr double PICK_DELAY = 0.5;

    Ammo_Box();

    bool can_be_Picked = false;
    int Magazine_number = 4;

    // Taken: gone at the end of the frame.
    void dead();
};

}  // namespace ff::game
