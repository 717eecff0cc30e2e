// Football_Goal: the burst of confetti where a football crossed a goal line.
// It only shows; it hurts nothing.
#pragma once

#include "game/Effects/One_Shot_Effect.h"

namespace ff::game {

class Football_Goal : public One_Shot_Effect {
    FF_CLASS(Football_Goal, One_Shot_Effect)
public:
    static void bind(ClassInfo&) {}
    // The scene "Effects/Explosion/Football_Goal".
    static Node* build();
    Football_Goal();
};

}  // namespace ff::game
