// Basketball_Pat_Action: the ball in the holder's hand until it is thrown:
// dribbled on the floor, held in the air. A holder stunned before the throw
// drops it: the backpack throws the held field's ball out upward.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Basketball_Pat_Action : public Node2D {
    FF_CLASS(Basketball_Pat_Action, Node2D)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    Basketball_Pat_Action();

    ObjectId Prop_Use_System;
    ObjectId Owner;
    bool on_Throw = false;
    bool on_Hold = true;
    static constexpr uint32_t PAT_SOUND = 1549944752u;

    void pat();
    void hold();
    void throw_ball();
    void drop();
    void dead();
    // Keyed in "Pat".
    void play_sound();

protected:
    void _ready() override;
    void _physics_process(double delta) override;
};

}  // namespace ff::game
