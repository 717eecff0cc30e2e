// BasketballStorageBox: a ball box of the grounds and the base. A player who
// searches it gets the pick-up of its catalogue row, tossed up beside the
// box; then the box rests for its cooldown. Group "Interactive_Building".
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class BasketballStorageBox : public Node2D {
    FF_CLASS(BasketballStorageBox, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Building/BasketballStorageBox".
    static Node* build();

    static constexpr uint32_t PLUNDER_SOUND = 4183431116u;
    static constexpr double COOLDOWN = 5;
    static constexpr double BALL_RISE = 90;
    static constexpr double TOSS = 360;

    BasketballStorageBox();

    String Interactive_Project = "K_Search";
    bool Network_Player_Available = true;
    // The catalogue row (All_Props) of the ball it gives.
    String Ball_Index = "N0";

    void interact(Node* body);

protected:
    void _ready() override;

private:
    String ball_scene() const;
    void on_Cooldown_Timer_timeout();
};

}  // namespace ff::game
