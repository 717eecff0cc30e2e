// Enemy_Wolf: the wolf family's walker, which dodges bullets by rolling and
// fights with a hand-held prop (a thrown missile or a raised shield). The
// dodge and prop tree nodes read and drive what is declared here; the hand
// (Prop_Use_System) copies the held prop's kind into Prop_Equipped and
// Prop_Type, and lets go of a use when "cancel_prop_use" is emitted. The
// boar's scene and the boss carry this script too.
#pragma once

#include "game/Character/Character_Enemy.h"
#include "game/Prop/Initiative_Props/Prop_Basic.h"

namespace ff::game {

class Prop_Use_System;

class Enemy_Wolf : public Character_Enemy {
    FF_CLASS(Enemy_Wolf, Character_Enemy)
public:
    static void bind(ClassInfo& c);

    // What sets one scene of the family apart.
    struct Kind {
        const char* name;
        // Its body sheet and hand picture, game paths.
        const char* sheet;
        const char* hand;
        int health;
        int level;
    };
    // A scene of the family into `wolf`: the enemy's parts with the hand, the
    // gun, the roll and the tree that dodges and uses props.
    static Enemy_Wolf* build_kind(Enemy_Wolf* wolf, const Kind& kind);
    // The scene "Character/Enemy/Enemy_Wolf".
    static Node* build();

    // The roll animation: the body tumbles, and at ROLL_END_FRAME the roll ends.
    static constexpr int ROLL_FRAMES = 36;
    static constexpr int ROLL_END_FRAME = 30;

    Enemy_Wolf();

    // ---- the hand, its state written by the hand and the prop nodes ----
    bool Prop_Equipped = false;
    int Prop_Type = Dagger;
    bool in_Prop_Using = false;
    // The hand holds its aim still while a prop is in use.
    bool Direction_Lock = false;
    // The hand's picture, shown by the hand.
    String Hand_Sprite_M;
    game::Prop_Use_System* Prop_Use_System = nullptr;
    // Where the hand hangs its pocket, in the body's equipment holder.
    Node2D* Pocket_Position = nullptr;
    // Breaks off a use under way; also on its own death.
    void prop_use_interrupt();
    Signal<> signal_cancel_prop_use;

    // A dodge roll; nothing while it already rolls. The roll hides the gun,
    // hand, pocket and helmet and moves the body off the enemy layer.
    void roll_dodge();
    // The host's roll on a client's copy: the same roll, so a repeat is harmless.
    void real_roll();
    // Ends the roll and undoes exactly what roll_dodge changed; the roll
    // animation calls it.
    void quit_dodge_state();

protected:
    void _ready() override;

private:
    void set_dodge_looks(bool rolling);
    void restart_roll_animation();
    // Set only by roll_dodge, so quit_dodge_state never undoes what it did not do.
    bool in_Dodge_State = false;
    // The switched bits as they were before the roll, put back at its end.
    uint32_t saved_layer_bits_ = 0;
    uint32_t saved_mask_bits_ = 0;
};

}  // namespace ff::game
