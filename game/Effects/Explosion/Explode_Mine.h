// Explode_Mine: the mine's blast, a frame after play(): a smaller dig and a
// daze after the hit. Its particle burst goes to the root of the tree.
#pragma once

#include "engine/core/Task.h"
#include "game/Effects/Explosion/Explosion_Basic.h"

namespace ff::game {

class Explode_Mine : public Explosion_Basic {
    FF_CLASS(Explode_Mine, Explosion_Basic)
public:
    static Node* build();
    Explode_Mine();

    void play() override;

protected:
    void start_extras() override;

private:
    Task play_next_frame();
    bool armed_ = false;
};

}  // namespace ff::game
