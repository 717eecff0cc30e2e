// Gatling_Turret: the mounted gun of map pieces (scene
// "Building/Trap/Gatling_Turret"). It seats its own gunner, an enemy soldier
// or a squad chick, whose turn of mind the turret follows; its own sight aims
// it, and after a spin-up it fires pooled bullets from a belt of 36 and then
// reloads. A free seat is offered to the player ("Interactive_Building"),
// who aims it with his own aim and fires with the shoot action. Bullets and
// blasts reach it through "Cable_Damage", never "Machine": it has nothing to
// shut down. Online the host decides its aim, shots and hits; an operating
// client only asks the host.
#pragma once

#include "engine/physics/StaticBody.h"
#include "game/Game_Data/Game_Data.h"

namespace ff {
class Timer;
}

namespace ff::game {

class Visual;

class Gatling_Turret : public StaticBody {
    FF_CLASS(Gatling_Turret, StaticBody)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    enum Modes { AI, Player };

    static constexpr const char* ENEMY_GUNNER = "Character/Character_Enemy";
    static constexpr const char* CHICK_GUNNER = "Character/Character_Chick";
    static constexpr const char* BULLET = "Prop/Weapon/Bullet";
    static constexpr const char* GUNFIRE = "Effects/Gunfire";
    static constexpr const char* BREAK_EFFECT = "Effects/Gatling_Turret_Break";
    static constexpr double ACTIVATE_SECONDS = 1;
    static constexpr double COOLDOWN_SECONDS = 0.1;
    static constexpr double BULLET_RANGE = 500;
    // How far the gun turns a physics step, and the gap it leaves alone, degrees.
    static constexpr double TURN_STEP = 0.6;
    static constexpr double TURN_DEADBAND = 1;
    // Each facing aims within its own unwrapped range, degrees.
    static constexpr double RIGHT_MIN = -40, RIGHT_MAX = 35;
    static constexpr double LEFT_MIN = 140, LEFT_MAX = 215;
    static constexpr double LOAD_FULL = 1000;
    static constexpr double BREAK_LIFT = 48;
    static constexpr int MAX_POWER = 1000;

    Gatling_Turret();

    // ---- the scene's values ----
    bool Face_Right = false;
    // An enemy soldier mans it; else a squad chick.
    bool isEnemy = true;
    int Health = 40;

    // ---- state ----
    int Camp = GameData::Enemy;
    Array Enemy_Camp{int64_t(GameData::Ally)};
    String Interactive_Project = "K_Use_Gatling";
    bool Network_Player_Available = true;
    ObjectId Operator;
    int Mode = AI;
    bool Activated = false;
    // The gunner was stunned: silent until it is next activated.
    bool in_Dizzy = false;
    bool Has_Show_Alert = false;
    // Spin-up, counted in calls of shoot, so bullet time does not slow it.
    int Max_Warm_Up = 30;
    int Current_Warm_Up = 0;
    int Max_Ammo = 36;
    int Current_Ammo = 36;
    double BulletDeviation_Increment = 0.1;
    bool is_Loading = false;
    double Load_Time = 3.5;
    double Load_Bar_Increment = 0;
    bool isCooldown = false;
    // The bullets this turret made, by id; a freed one is dropped.
    Array Bullet_Pool;

    void interact(Node* player);
    void activate();
    void deactivate();
    void operator_change_state();
    void rotate_gun(Vector2 aim);
    void shoot();
    void generate_bullet(double dev);
    void consume_ammo();
    void load_ammo();
    void load_complete();
    void damage(int power);
    void damage_real(int power);
    void dead();
    // An operating client's own seat, told to the host: the sender's
    // character takes the seat (`take`) or leaves it. Host-side only.
    void seat_request(bool take);

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    void seat_gunner();
    void face_parts();
    void build_belt();
    void on_activate_timeout();
    void ai_step();
    void player_step();
    void load_step();
    void send_aim(Vector2 aim);
    void send_shot(double dev);
    // Whether a peer's aim or shot may run here; logs and refuses otherwise.
    bool peer_order_allowed(const char* what);
    void connect_operator(bool on);
    void release_player();
    // A client tells the host its local player took or left the seat.
    void tell_host_seat(const class Character_Player_Basic* player, bool take);
    class Bullet* pooled_bullet();
    void show_belt(bool loading);
    Task break_later();
    Task free_after_dead();

    Visual* visual_ = nullptr;
    Timer* activate_timer_ = nullptr;
    Timer* cooldown_timer_ = nullptr;
    bool broken_ = false;
    double load_value_ = 0;
};

}  // namespace ff::game
