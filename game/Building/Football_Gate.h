// Football_Gate: a football goal of the ball grounds. A ball of the group
// "Football" that crosses into its net over the goal line is a goal, which
// the ground (Map_City_Football_01) hears through `goal`. Only the host and
// an offline game detect goals.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node2D.h"

namespace ff::game {

class Football_Gate : public Node2D {
    FF_CLASS(Football_Gate, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Building/Football_Gate".
    static Node* build();

    static constexpr uint32_t GOAL_SOUND = 2323419258u;
    // The net lies inward of the frame's post: to the right of a left gate.
    static constexpr Vector2 AREA_AT{48, -80};
    static constexpr Vector2 AREA_SIZE{96, 160};
    static constexpr Vector2 FRAME_AT{48, -166};

    Football_Gate();

    enum Gate_Dirs { Left, Right };
    // Which end of the ground it stands at; a right gate is mirrored.
    Gate_Dirs Gate_Dir = Left;

    void set_direction();
    void goal(Node* ball);

    Signal<Node*> signal_goal;

protected:
    void _ready() override;

private:
    void on_Area2D_body_entered(Node* body);
};

}  // namespace ff::game
