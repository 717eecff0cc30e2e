// Snowstorm: the snow the player camera carries over mountain maps, two
// emitters hung above the visible screen (the camera places it each step).
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Snowstorm : public Node2D {
    FF_CLASS(Snowstorm, Node2D)
public:
    static void bind(ClassInfo& c);
    static Snowstorm* build();

    void play();
    void stop();
    bool is_playing() const;

private:
    void set_emitting(bool on);
};

}  // namespace ff::game
