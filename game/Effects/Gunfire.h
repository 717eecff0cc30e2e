// Gunfire: a gun's muzzle flash. Hidden until play(); when its sprite ends
// it hides, and frees itself if Destroy is set (a gun's flash, one per
// shot) or waits to be played again (the projector trap keeps one).
#pragma once

#include "game/Effects/One_Shot_Effect.h"

namespace ff::game {

class Gunfire : public One_Shot_Effect {
    FF_CLASS(Gunfire, One_Shot_Effect)
public:
    static void bind(ClassInfo& c);
    static Node* build();
    Gunfire();

    bool is_Activated = false;
    bool Destroy = false;

    void play();

protected:
    void _ready() override;
    void finished() override;
};

}  // namespace ff::game
