// Infrared: the laser beam of the trip-wire (and of the bullet projector).
// An unfriendly beam sees bodies of "Player_Side", a friendly one those of
// "Enemy"; anything else it meets blocks it. Its owner reads `has_Detected`
// every physics frame. On an online client the ray stays off: the host sees.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Infrared : public Node2D {
    FF_CLASS(Infrared, Node2D)
public:
    static void bind(ClassInfo& c);
    // "Building/Trap/Infrared".
    static Node* build();

    // The drawn beam's length when it meets nothing: the ray's reach.
    static constexpr double LENGTH = 240;

    Infrared();

    bool is_Friendly = false;
    // Sees a target now; kept as it was while the beam is off.
    bool has_Detected = false;

    void switch_on();
    void switch_off();

protected:
    void _process(double delta) override;

private:
    void look();
};

}  // namespace ff::game
