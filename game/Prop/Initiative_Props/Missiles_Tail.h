// Missiles_Tail: a short trail behind a flying body, drawn in map
// coordinates. Put it under the body's scene root; each physics frame it
// adds where the root is and drops its oldest point beyond Point_Count + 1.
#pragma once

#include "engine/render/Line2D.h"

namespace ff::game {

class Missiles_Tail : public Line2D {
    FF_CLASS(Missiles_Tail, Line2D)
public:
    static void bind(ClassInfo& c);

    Missiles_Tail();

    // Points kept before the newest one.
    int Point_Count = 6;

protected:
    void _ready() override;
    void _physics_process(double delta) override;
};

}  // namespace ff::game
