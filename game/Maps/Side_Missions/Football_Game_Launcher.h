// Football_Game_Launcher: the machine that starts a game on a ball ground.
// A player works it (`try_launch`); the ground (Ball_Game_Basic) decides
// and calls launch(), and reset() once the ground is ready for the next
// game. Its "Ball_Pos" is where balls and prize coins are centred.
// Group "Interactive_Building".
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node2D.h"

namespace ff::game {

class Football_Game_Launcher : public Node2D {
    FF_CLASS(Football_Game_Launcher, Node2D)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr const char* DUST = "Effects/Prop_Land_Dust01";
    static constexpr uint32_t LAUNCH_SOUND = 1960614909u;
    static constexpr uint32_t ALERT_SOUND = 4275968484u;
    static constexpr Vector2 BALL_POS{0, -160};

    Football_Game_Launcher();

    enum Modes { Football, Basketball };

    String Interactive_Project = "K_Launch";
    bool Network_Player_Available = true;
    bool Has_Launched = false;
    // Basketball shows the basketball picture.
    Modes Mode = Football;

    void interact(Node* player);
    void launch();
    void alert();
    void reset();
    Vector2 ball_position() const;

    Signal<> signal_try_launch;

protected:
    void _ready() override;
};

}  // namespace ff::game
