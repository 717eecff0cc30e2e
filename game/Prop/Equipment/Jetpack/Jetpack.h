// Jetpack: worn on the back, it thrusts its owner upward in the air while a
// fuel tick spends the player's charges (an AI flies for free). The local
// player lights it with a jump in the air that has no double jump left and
// keeps it burning while holding up or jump; chicks and enemies steer it
// themselves, an enemy's only on the host. Its flame reveals hidden
// characters close by.
#pragma once

#include "game/Prop/Equipment/Equipment_Basic.h"

namespace ff::game {

class Jetpack : public Equipment_Basic {
    FF_CLASS(Jetpack, Equipment_Basic)
public:
    static void bind(ClassInfo& c);
    // The scene "Prop/Equipment/Jetpack/Jetpack".
    static Node* build();

    static constexpr uint32_t LAUNCH_SOUND = 1711382625;
    // Heard besides the launch when the wearer is no ally: a warning.
    static constexpr uint32_t ENEMY_LAUNCH_SOUND = 3343628794;
    static constexpr double FUEL_TICK = 0.5;
    static constexpr double LAUNCH_COOLDOWN = 0.3;
    static constexpr double NINJA_FLY_DIS_Y = 20;

    Jetpack();

    // Thrust gained a step, px/s, up to Max_Speed.
    double Speedup = 8;
    double Max_Speed = 45;
    // No thrust while the owner already rises faster than this.
    double Max_Fly_Speed = 350;
    // The thrust now; kept between flights, so only the first one ramps up.
    double Speed = 0;
    // An attacking AI flies while its target is at most this far below.
    double NPC_Fly_Dis_y = 180;
    bool is_Launched = false;
    bool in_Launch_Cooldown = false;
    bool is_Chick = false;

    void activate() override;
    void update_HP() override;
    void launch();
    void launch_real();
    void shut_down();
    void Consume_fuel();
    void player_control();
    void chick_control();
    bool remote_call_allowed(const String& method, int sender) const override;

protected:
    void _ready() override;
    void _physics_process(double delta) override;
    void _exit_tree() override;

private:
    void enemy_control();
    void thrust();
    void show_flame(bool on);
    void light_reveal(bool on);
    void stop_owner_sound();
    void end_cooldown();
};

}  // namespace ff::game
