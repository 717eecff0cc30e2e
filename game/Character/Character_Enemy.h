// Character_Enemy: the base of the enemy kinds, on the motor. It counts
// itself into the map's enemies when it enters (Global's
// CurrentMap_Enemy_Amount, and enemy_dead on its character_dead), takes hits
// through the hit protocol (offline or on the host it applies them), arms
// itself with the pistol "W0" at its own fixes, hears gunshot alert circles
// through its body area "Body_Area", and on its death counts the kill and
// lets its weapon system go. Groups "Character" and "Enemy". The AI, the
// corpse and the kinds' scenes build on it.
#pragma once

#include "game/Character/AI/AI_Character.h"

namespace ff::game {

class NPC_Equip_Manager;
class NPC_HP;

class Character_Enemy : public AI_Character {
    FF_CLASS(Character_Enemy, AI_Character)
public:
    static void bind(ClassInfo& c);

    static constexpr double DEAD_IMPULSE_X = 500;
    static constexpr Vector2 BODY_SIZE{32, 64};

    // What every enemy scene holds, given to `enemy` named `name`: its body
    // box on the enemy layer standing on its origin, its picture, the
    // hearing "Body_Area" and the motor's parts.
    static Character_Enemy* build_into(Character_Enemy* enemy, const String& name);

    Character_Enemy();

    // ---- the scene's values ----
    int Camp = 1;  // GameData::Enemy
    // The comrades whose sight has it in view (their ids).
    Array Feal_Effect_Array;
    // The beast cards its death is worth.
    int Enemy_Level = 1;
    // The corpse's push, px/s; every hit aims its x along the blow.
    Vector2 Deadimpulse{0, -800};
    // Copied into its weapon system: enemies fire slower and wider than players.
    double Cooldown_fix = 0.2;
    double BulletDeviation_fix = 0.01;
    String Initial_Weapon = "W0";
    // ---- what buffs change ----
    // The active buffs; each lists itself here.
    Array Buff_List;
    int Current_Fear_Level = 0;
    // Factors on the pause between bursts and the time to discover a target.
    double Shoot_Cooldown_fix_m = 1;
    double Discover_time_fix_m = 1;
    // The picture its corpse shows.
    String Deadbody_Tex = "Placeholder/Character.png";
    String DeadBody_Path = "Character/DeadBody";

    void hurt(int Power, Vector2 Direction, int type, double force) override;
    void real_hurt(int Power, Vector2 Direction, int type, double force) override;
    void Dead() override;
    // A loud shot at aim_pos: it aims there and tells the tree ("discover_gunshots").
    void discover_gunshots(Vector2 aim_pos);

    // ---- worn equipment ----
    // A worn talisman undoes a killing hit (NPC_Equip_Manager keeps it true).
    bool has_Talisman = false;
    // The bar over its head, with the armour of its helmets.
    NPC_HP* HP_UI = nullptr;
    NPC_Equip_Manager* Equip_Manager = nullptr;
    void restore_health(int value);
    // Its marks show in its emoji bubble, where its scene gives it one.
    void show_discover_mark() override;
    void show_alert_mark() override;
    void show_feal_mark() override;
    // The tree's alert: worn items that wake at it (the fire balloon) listen.
    Signal<> signal_alert;

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    void count_in();
    void arm();
    void leave_corpse();
    void on_body_area_entered(Node* area);
    bool relayed_hit_allowed(int Power, Vector2 Direction, int type, double force) const;
    // Normal and melee hits on a helmet spend its points, not health.
    bool hit_armour(int Power, int type);
    void reduce_health(int Power);
};

}  // namespace ff::game
