// Dust02: the jump puff, made afresh at each jump; it frees itself once shown.
#pragma once

#include "game/Effects/Dust01.h"

namespace ff::game {

class Dust02 : public Dust01 {
    FF_CLASS(Dust02, Dust01)
public:
    // The scene "Effects/Dust02".
    static Node* build();

    Dust02();

protected:
    void finished() override;
};

}  // namespace ff::game
