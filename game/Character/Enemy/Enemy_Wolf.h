// Enemy_Wolf: the wolf family's walker, which dodges bullets by rolling and
// fights with a hand-held prop (a thrown missile or a raised shield). The
// dodge and prop tree nodes read and drive what is declared here; the hand
// (Prop_Use_System) copies the held prop's kind into Prop_Equipped and
// Prop_Type, and lets go of a use when "cancel_prop_use" is emitted.
#pragma once

#include "game/Character/Character_Enemy.h"
#include "game/Prop/Initiative_Props/Prop_Basic.h"

namespace ff::game {

class Prop_Use_System;

class Enemy_Wolf : public Character_Enemy {
    FF_CLASS(Enemy_Wolf, Character_Enemy)
public:
    static void bind(ClassInfo& c);
    // The scene "Character/Enemy/Enemy_Wolf": an enemy with a gun and a hand.
    static Node* build();

    Enemy_Wolf();

    // ---- the hand, its state written by the hand and the prop nodes ----
    bool Prop_Equipped = false;
    int Prop_Type = Dagger;
    bool in_Prop_Using = false;
    game::Prop_Use_System* Prop_Use_System = nullptr;
    // Breaks off a use under way; also on its own death.
    void prop_use_interrupt();
    Signal<> signal_cancel_prop_use;

    // A dodge roll; nothing while it already rolls. The roll hides the gun,
    // hand, pocket and helmet and moves the body off the enemy layer.
    void roll_dodge();
    // Ends the roll and undoes exactly what roll_dodge changed.
    void quit_dodge_state();

protected:
    void _ready() override;
    void quit_roll_state() override;

private:
    void set_dodge_looks(bool rolling);
    // Set only by roll_dodge, so quit_dodge_state never undoes what it did not do.
    bool in_Dodge_State = false;
    // The switched bits as they were before the roll, put back at its end.
    uint32_t saved_layer_bits_ = 0;
    uint32_t saved_mask_bits_ = 0;
};

}  // namespace ff::game
