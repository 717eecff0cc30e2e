// Basketball_Prop: the basketball held in the hand. Its launcher throws it
// as a grenade launcher throws; while held, the ball it puts beside the hand
// (Basketball_Pat_Action) dribbles, and goes with the prop.
#pragma once

#include "game/Prop/Initiative_Props/Prop_Basic.h"

namespace ff::game {

class Basketball_Prop : public Prop_Basic {
    FF_CLASS(Basketball_Prop, Prop_Basic)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    Basketball_Prop();

    ObjectId Pat_Action;

protected:
    void _ready() override;
    void _exit_tree() override;
};

}  // namespace ff::game
