// Target_Direction_UI: the arrow at the player that points to the current
// target of a scripted mission. The mission shows it; the runner hides it
// when the target is met.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff {
class AnimationPlayer;
}

namespace ff::game {

class Target_Direction_UI : public Node2D {
    FF_CLASS(Target_Direction_UI, Node2D)
public:
    static void bind(ClassInfo& c);
    // The player's node "Target_Direction_UI": the arrow and its "Runing" pulse.
    static Target_Direction_UI* build(Vector2 at);

    // Closer than this the player is at the target and needs no arrow.
    static constexpr double NEAR_DISTANCE = 128;

    Target_Direction_UI();

    bool is_Activated = false;
    Vector2 Target_Position;

    void show_target_direction(Vector2 pos);
    void hide_target_direction();

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    void point_at_target();

    AnimationPlayer* animation_ = nullptr;
};

}  // namespace ff::game
