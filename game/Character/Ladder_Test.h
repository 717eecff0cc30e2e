// Ladder_Test: a character's two ladder feelers. The upper one ("Top") meets
// ladders ("Ladder" group) and says ladder_in / ladder_out; the one at the
// feet ("Button") meets ladder tops ("Ladder_Top" group) and says
// ladder_top_in / ladder_top_out. Each signal carries what was met; the
// character connects them by name to its operations of the same names.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node2D.h"

namespace ff {
class Area;
}

namespace ff::game {

class Ladder_Test : public Node2D {
    FF_CLASS(Ladder_Test, Node2D)
public:
    static void bind(ClassInfo& c);
    // Feelers for a body of `size` standing on the node's origin.
    static Ladder_Test* build(Vector2 size);
    // Connects the "Ladder_Test" child of `character`, if any, to the
    // character's operations of the signals' names.
    static void connect_by_name(Node* character);

    // The feet's feeler is this tall, px: it only meets the top under the feet.
    static constexpr double FOOT_HEIGHT = 8;

    Signal<Node*> signal_ladder_in;
    Signal<Node*> signal_ladder_out;
    Signal<Node*> signal_ladder_top_in;
    Signal<Node*> signal_ladder_top_out;

protected:
    void _ready() override;

private:
    void watch(const char* area, const char* group, Signal<Node*>& in, Signal<Node*>& out);
};

}  // namespace ff::game
