// Trap_Door02: an unpowered gate the teaching mission raises to shut the
// player into a lesson's room and lowers to let him on (found by name under
// the scene's "Building"). It starts lowered, out of sight in the floor;
// raising and lowering each raise dust, raising at once and lowering as it lands.
// Nothing of it goes over the network.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Trap_Door02 : public Node2D {
    FF_CLASS(Trap_Door02, Node2D)
public:
    static void bind(ClassInfo& c);
    // "Building/Trap/Trap_Door02": its origin on the floor, the gate's body
    // "Door" sunk below it and "switch_on", which raises it across the way.
    static Node* build();

    static constexpr Vector2 SIZE{32, 128};
    // Where "Door" sits lowered and raised.
    static constexpr Vector2 SUNK{0, SIZE.y / 2};
    static constexpr Vector2 RAISED{0, -SIZE.y / 2};
    static constexpr double MOVE_SECONDS = 0.6;
    static constexpr uint32_t RAISE_SOUND = 2234615675u;
    static constexpr uint32_t LOWER_SOUND = 2597380765u;
    static constexpr const char* DUST = "Effects/Prop_Land_Dust01";

    Trap_Door02();

    void switch_on();
    void switch_off();

protected:
    void _ready() override;

private:
    void moved();
    void raise_dust(uint32_t sound);
    bool lowering_ = false;
};

}  // namespace ff::game
