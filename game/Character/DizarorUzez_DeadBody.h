// DizarorUzez_DeadBody: the player's corpse. The player makes it at death
// and frees it on reset or revival. Offline it slows the game and draws the
// local camera in while DeadSlowMotion runs, then eases both back; when the
// timer ends the local player's corpse starts game over. Online it leaves
// speed and zoom alone.
#pragma once

#include "engine/physics/RigidBody.h"

namespace ff {
class Timer;
}

namespace ff::game {

class DizarorUzez_DeadBody : public RigidBody {
    FF_CLASS(DizarorUzez_DeadBody, RigidBody)
public:
    static void bind(ClassInfo& c);
    // The scene "Character/DizarorUzez_DeadBody".
    static Node* build();

    // How long the death plays slowed, in game time.
    static constexpr double SLOW_MOTION_SECONDS = 2.0;
    static constexpr double SLOW_SCALE = 0.3;
    static constexpr double SLOW_ZOOM = 0.6;
    // The bottom of the world: below it the corpse is pushed back up.
    static constexpr double WORLD_BOTTOM = 1024;
    static constexpr Vector2 LIFT{0, -300};

    DizarorUzez_DeadBody();

    ObjectId Player;
    bool Dead_Anim_End = false;

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    void ease_time_and_zoom();
    void on_slow_motion_end();
    void show_skin();

    Timer* slow_motion_ = nullptr;
};

}  // namespace ff::game
