// Props_Pick: a backpack item lying in the world, taken by the player's
// interact action (group "Prop_Pick") once it has lain 0.2 s. The pick-up
// manager reads which catalogue row it is and its charges.
#pragma once

#include "game/Prop/Network_Rigidbody.h"

namespace ff::game {

class Props_Pick : public Network_Rigidbody {
    FF_CLASS(Props_Pick, Network_Rigidbody)
public:
    static void bind(ClassInfo& c);
    // The pick-ups of the unloaded warheads, at their rows' "Pick_Path".
    static void register_scenes();

    static constexpr double PICK_DELAY = 0.2;

    Props_Pick();

    // The item's catalogue row; every scene names one that exists.
    String Prop_Data_Index = "W0";
    // Its charges; a thrown-away item keeps its own.
    int Prop_HP = 1;
    bool can_be_Picked = false;
    // The interaction tip: the row's Name_UI.
    String Interactive_Project;

    void set_picked();

protected:
    void _ready() override;
};

}  // namespace ff::game
