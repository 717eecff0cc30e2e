// Scoreboard: one side's score on a ball ground (Ball_Game_Basic reads and
// drives it). Hidden until a game starts; lit when its side wins. A client's
// board changes only by the host's messages.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Scoreboard : public Node2D {
    FF_CLASS(Scoreboard, Node2D)
public:
    static void bind(ClassInfo& c);
    static Node* build(const String& name, Color side);

    Scoreboard();

    int Score = 0;

    void activate();
    void score();
    void win();
    void reset();

protected:
    void _ready() override;

private:
    void show_score();
    void set_highlight(double alpha);
};

}  // namespace ff::game
