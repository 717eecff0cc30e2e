// Storehouse_Gate: a door between the base and the training house. Worked by
// the local player, it swaps the current scene straight to the other map
// (Global's gate swap) and puts him at the matching gate there. Offline
// only: in an online game every gate refuses. Group "Interactive_Building".
// The teaching mission switches is_Available to lead the player through.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Storehouse_Gate : public Node2D {
    FF_CLASS(Storehouse_Gate, Node2D)
public:
    static void bind(ClassInfo& c);

    enum gate_mod { Entrance_Left, Entrance_Right, Exit_Left, Exit_Right };

    // The scene "Building/Storehouse_Gate".
    static Node* build();
    // A map's gate: the scene under `name`, in `mode`, standing at `at`.
    static Storehouse_Gate* build_as(const String& name, gate_mod mode, Vector2 at);

    static constexpr const char* TRAINING_HOUSE = "Maps/Map_Training_House";
    static constexpr const char* BASE = "Maps/Map_Base";
    // Where a map keeps its gates: side "L" and side "R".
    static constexpr const char* LEFT_GATE = "Building/Storehouse_Gate";
    static constexpr const char* RIGHT_GATE = "Building/Storehouse_Gate2";

    Storehouse_Gate();

    // The interaction tip, set from the mode when ready.
    String Interactive_Project = "K_IP_Enter_Warehouse";
    // Other players of an online game cannot use it.
    bool Network_Player_Available = false;
    // Scene data: which map it leads to and at which side it lets out.
    gate_mod Gate_Mode = Entrance_Left;
    bool is_Available = true;
    // Who used it last.
    ObjectId Player;

    void interact(Node* body);

protected:
    void _ready() override;

private:
    bool is_entrance() const { return Gate_Mode == Entrance_Left || Gate_Mode == Entrance_Right; }
    bool is_left() const { return Gate_Mode == Entrance_Left || Gate_Mode == Exit_Left; }
    void refuse(Node* body);
};

}  // namespace ff::game
