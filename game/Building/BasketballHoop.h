// BasketballHoop: a hoop of the basketball ground and of the base. A ball
// dropping into it from above scores once per cooldown; the ground
// (Map_City_Basketball_01) or the teaching mission hears `Basketball_Goal`.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node2D.h"

namespace ff::game {

class BasketballHoop : public Node2D {
    FF_CLASS(BasketballHoop, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Building/BasketballHoop".
    static Node* build();

    static constexpr uint32_t GOAL_SOUND = 3605095193u;
    static constexpr uint32_t RIM_SOUND = 909917022u;
    static constexpr uint32_t BOARD_SOUND = 1019434435u;
    static constexpr double COOLDOWN = 1;
    static constexpr Vector2 GOAL_AREA_AT{0, -240};

    BasketballHoop();

    // Set by the teaching mission: the signal then names its message.
    bool in_Mission_Mode = false;
    bool in_Cooldown = false;

    // "Basketball_Goal" in mission mode, empty otherwise.
    Signal<String> signal_Basketball_Goal;

protected:
    void _ready() override;

private:
    void on_Goal_Area_body_entered(Node* body);
    void on_Cooldown_Timer_timeout();
};

}  // namespace ff::game
