// Prop_Basic: the root of every held-prop scene. The hand (Prop_Use_System)
// reads its settings when it equips the prop, and plays the effect node it
// names, or calls use_prop on this node when there is none. The enemy that
// holds props compares the Prop_Type the hand copied to it with this enum.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

enum Prop_Type_list { Dagger = 0, Shield = 1, Missiles = 2, Drug = 3 };

class Prop_Basic : public Node2D {
    FF_CLASS(Prop_Basic, Node2D)
public:
    static void bind(ClassInfo& c);
    // The held scenes of the catalogue's active rows, at their Path.
    static void register_scenes();

    Prop_Basic();

    // The hand instances Effect beside this node and plays that instead.
    bool has_Effect_Node = true;
    String Effect;
    // Direction of the hand's swing.
    bool Anim_Dir_up = true;
    // Acts on the press (true) or on the release (false).
    bool On_Pressed = true;
    // Pause after a use before the hand takes the next.
    double Cooldown = 0.5;
    // Factor on the holder's top speed while in use.
    double Speed_Change = 1;
    int Prop_Type = Dagger;
    // Uses an AI holder gets; the hand gives at least 1.
    int Default_Prop_HP = 0;
    // The hand, set when a player equips it; AI equipping leaves it unset.
    ObjectId Prop_Use_System;

    // The actor's protocol when there is no effect node.
    virtual void use_prop();
    virtual void cancel();
    virtual void interrupt();
};

}  // namespace ff::game
