// Stone_Giant_Relic_Launcher: the relic's beam, the effect node of the
// stone-giant relic. Damage its holder takes while the relic is in hand
// charges it; a charged press fires a beam toward the aim that hurts what
// its two rays rest on every tick and eats bullets of other camps, until
// the release or the beam timer. A fired beam spends one use.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff {
class AnimationPlayer;
class Area;
class CPUParticles;
class Light2D;
class RayCast;
class Sprite;
class Timer;
}

namespace ff::game {

class Equipped_Prop_UI;
class Sound_Effect;

class Stone_Giant_Relic_Launcher : public Node2D {
    FF_CLASS(Stone_Giant_Relic_Launcher, Node2D)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    Stone_Giant_Relic_Launcher();

    ObjectId Owner;
    ObjectId Prop_Use_System;
    int Power = 4;
    String BulletHit = "Effects/BulletHit02";
    double Max_Recharge_Value = 3;
    double Current_Recharge_Value = 0;
    bool is_Recharged = false;
    bool is_Attacking = false;
    bool Has_Attacked = false;
    ObjectId Target_A;
    Vector2 Target_A_Hit_Pos;
    ObjectId Target_B;
    Vector2 Target_B_Hit_Pos;
    // A Bullet::Hit_Audios value: the last target's material.
    int Hit_Audio = 3;
    static constexpr uint32_t FIRE_SOUND = 1578907000u;

    void recharge(int power);
    void play();
    void cancel();
    void interrupt();

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    Node* holder() const;
    Equipped_Prop_UI* prop_panel() const;
    void on_animation_finished(String name);
    void start_attack();
    void read_ray(RayCast* ray, ObjectId& target, Vector2& point);
    void update_beam_length(bool touched);
    void hurt_targets();
    void hurt_target(ObjectId target, Vector2 point);
    void on_area_entered(Node* area);
    void set_rays(bool on);
    void set_emitters(bool on);
    void shake(bool on);

    Node2D* beam_ = nullptr;
    RayCast* ray_a_ = nullptr;
    RayCast* ray_b_ = nullptr;
    Sprite* picture_ = nullptr;
    Light2D* light_ = nullptr;
    CPUParticles* sparks_ = nullptr;
    CPUParticles* stream_ = nullptr;
    Area* area_ = nullptr;
    Sound_Effect* sound_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    Timer* hurt_timer_ = nullptr;
    Timer* beam_timer_ = nullptr;
};

}  // namespace ff::game
