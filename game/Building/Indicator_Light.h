// Indicator_Light: a lamp of the training house that lights for a moment
// whenever a gunshot's noise circle reaches it, so the player sees how far
// a shot carries.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Indicator_Light : public Node2D {
    FF_CLASS(Indicator_Light, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Building/Indicator_Light".
    static Node* build();

    // How long it stays lit after a shot.
    static constexpr double LIT_SECONDS = 1;

    Indicator_Light();

    void Light_up();
    void Light_out();

protected:
    void _ready() override;

private:
    void on_area_entered(Node* area);
};

}  // namespace ff::game
