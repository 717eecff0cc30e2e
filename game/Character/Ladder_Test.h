// Ladder_Test: the area at a character's feet that tells it of ladders and
// ladder tops ("Ladder" and "Ladder_Top" groups), through four signals each
// carrying the ladder; the character connects them by name.
#pragma once

#include "engine/core/Signal.h"
#include "engine/physics/Area.h"

namespace ff::game {

class Ladder_Test : public Area {
    FF_CLASS(Ladder_Test, Area)
public:
    static void bind(ClassInfo& c);
    static Ladder_Test* build(Vector2 size);

    Signal<Node*> signal_ladder_in;
    Signal<Node*> signal_ladder_out;
    Signal<Node*> signal_ladder_top_in;
    Signal<Node*> signal_ladder_top_out;

protected:
    void _ready() override;

private:
    void on_entered(Node* n);
    void on_exited(Node* n);
};

}  // namespace ff::game
