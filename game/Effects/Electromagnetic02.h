// Electromagnetic02: the electric sparks a character or a machine keeps as
// a child. Hidden until play(), on an electric shock or a switched or
// shocked machine; its timer hides it again. Never freed by itself.
#pragma once

#include "game/Effects/One_Shot_Effect.h"

namespace ff::game {

class Electromagnetic02 : public One_Shot_Effect {
    FF_CLASS(Electromagnetic02, One_Shot_Effect)
public:
    static void bind(ClassInfo& c);
    static Node* build();
    Electromagnetic02();

    void play();
    void stop();

protected:
    void _ready() override;
    void finished() override;
};

}  // namespace ff::game
