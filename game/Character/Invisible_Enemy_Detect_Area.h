// Invisible_Enemy_Detect_Area: a lit patch of a night map. A character
// inside is shown at once, even hidden in smoke; leaving, it decides its
// hiding again, so it hides once outside every such area. Shape and mask
// are scene values.
#pragma once

#include "engine/physics/Area.h"

namespace ff::game {

class Invisible_Enemy_Detect_Area : public Area {
    FF_CLASS(Invisible_Enemy_Detect_Area, Area)
public:
    static void bind(ClassInfo& c);
    static Invisible_Enemy_Detect_Area* build(Vector2 size, uint32_t mask);

protected:
    void _ready() override;

private:
    void on_body_entered(Node* body);
    void on_body_exited(Node* body);
};

}  // namespace ff::game
