// Enemy_Bat: the one flier. It hangs asleep, hostile to nobody, until a shot
// or a blow wakes it; then both sides are its prey and it bites. The flying
// tree nodes drive it through Fly_Enemy_Basic; bullets and blades call hurt.
#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Variant.h"
#include "game/Character/Enemy/Fly_Enemy_Basic.h"

#include <vector>

namespace ff {
class Timer;
}

namespace ff::game {

class AI;

class Enemy_Bat : public Fly_Enemy_Basic {
    FF_CLASS(Enemy_Bat, Fly_Enemy_Basic)
public:
    static void bind(ClassInfo& c);
    // The scene "Character/Enemy/Enemy_Bat": asleep, inactive and hostile to nobody.
    static Node* build();

    // Nearer than this to a player it wakes its tree and body, px.
    static constexpr double ACTIVATE_RANGE = 1000;
    static constexpr double ACTIVATE_CHECK_SECONDS = 1;
    // The corpse takes its place at once; the bat itself goes a little later.
    static constexpr double DEAD_FREE_SECONDS = 0.5;
    // Where the flying shape sits once the hanging one turns.
    static constexpr double FLY_SHAPE_DEGREES = 90;
    static constexpr Vector2 FLY_SHAPE_AT{4, 2};

    int Camp = 2;  // GameData::Bat
    // The control scene that mirrors it online, added at start-up there.
    String Network_Control;
    // Empty while asleep, so no sight takes it and it takes none.
    Array Enemy_Camp;
    bool is_Activated = false;
    game::AI* AI = nullptr;
    const int Power = 1;
    const bool is_Armed = false;
    const int Metal_Level = 0;
    // Read from its temperature, where the cold and the fire live, so sights
    // that spare the frozen and the burning see the bat as it is.
    bool is_Frozen() const;
    bool in_Burn() const;
    // AI ticks a blow takes off the stun.
    static constexpr double DIZZY_TICKS_PER_HIT = 50;
    bool in_Attack_Hurt = false;
    double Attack_Cooldown_Time = 1;
    // Bodies of another camp in "Attack_Area"; those the running bite has hurt.
    std::vector<ObjectId> Attack_Body_List;
    std::vector<ObjectId> Already_Attack_List;
    Vector2 Deadimpulse{0, -800};
    String Deadbody_Tex = "Picture/Character/Enemy_Bat/Enemy_Bat_DeadBody.png";
    static constexpr const char* DEADBODY_SCENE = "Character/DeadBody";
    static constexpr const char* ENEMY_HIT = "Effects/Enemy_Hit01";

    void activate_check();
    void activate();
    void deactivate();
    void go_sleep() override;
    void awake() override;
    void discover_gunshots(Vector2 aim_pos);
    void attack() override;
    void attack_hurt_begin();
    void attack_hurt() override;
    void attack_hurt_end();
    void attack_finish();
    void interrupt_attack();
    void hurt(int power, Vector2 direction, int type, double force);
    void real_hurt(int power, Vector2 direction, int type, double force);
    void play_bleeding_sound();
    void Dead() override;
    void dead_truly();

    // ---- reactions and looks (Enemy_Bat_Reactions.cpp) ----
    // The picture, the sight and the bite turn together.
    void face_to_right() override;
    void face_to_left() override;
    void show_discover_mark() override;
    void show_alert_mark() override;
    // Stunned by a shock: it falls, sparks and blinks.
    void EMP_shock(double time);
    // Stepped on: one blow and a daze, once until the squash ends.
    static constexpr double TRAMPLE_DIZZY_SECONDS = 2;
    void trampled(Node* body) override;

    Signal<> signal_activate, signal_deactivate, signal_go_sleep, signal_awake, signal_attack;
    Signal<> signal_character_dead;
    Signal<int, Vector2, int, double> signal_under_attack;

protected:
    void _ready() override;
    void play_state(const char* name) override;

private:
    Timer* Attack_Cooldown_Timer = nullptr;
    static constexpr uint32_t BLEEDING_SOUND = 1342377402u;
    static constexpr uint32_t BITE_SOUND = 3507368207u;
    void lose_health(int power, int type);
    void play_sound(uint32_t sound);
    void disable_shape(const char* path);
    void leave_corpse();
    void on_body_entered(Node* body);
    void on_body_exited(Node* body);
    void on_area_heard(Node* area);
    void turn_parts(int side);
    void show_health();
    void connect_trample_end();
    // The body picture's "active" shader parameter, off at start and at death.
    void switch_off_body_shader();
};

}  // namespace ff::game
