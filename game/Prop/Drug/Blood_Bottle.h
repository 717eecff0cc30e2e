// Blood_Bottle: a loose bottle from the loot that heals the player whose
// body touches it once its pick-up delay is over. The player's body area
// reads can_be_Picked and HP_Value and calls be_picked_up after healing.
#pragma once

#include "game/Prop/Network_Rigidbody.h"

namespace ff::game {

class Blood_Bottle : public Network_Rigidbody {
    FF_CLASS(Blood_Bottle, Network_Rigidbody)
public:
    static void bind(ClassInfo& c);
    // The scene "Prop/Drug/Blood_Bottle".
    static Node* build();

    Blood_Bottle();

    // False until the delay after it appears is over.
    bool can_be_Picked = false;
    int HP_Value = 1;
    // Seconds before it can be taken.
    double Pick_Delay = 0.5;

    // Taken: every machine's copy goes; the host decides.
    void be_picked_up();
    // The host's word to a client's copy.
    void remove_bottle();

protected:
    void _ready() override;

private:
    void become_pickable();
};

}  // namespace ff::game
