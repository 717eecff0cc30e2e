// Knife_Light01: the dagger's blade, the effect node of the dagger. Each press
// is one stab: the animation "Attack" opens a short block window in which a
// blade of another camp parries it, then hurts each character of another camp
// it touches once. A raised shield of another camp blocks it and takes a hit.
// The hand plays it; other blades find it in the group "Sword_Area".
#pragma once

#include "engine/physics/Area.h"

namespace ff {
class AnimationPlayer;
class CollisionShape;
}

namespace ff::game {

class Knife_Light01 : public Area {
    FF_CLASS(Knife_Light01, Area)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    Knife_Light01();

    ObjectId Owner;
    int Camp = 0;
    ObjectId Melee_System;
    bool is_face_to_right = true;
    int Attack_Power = 3;
    // Characters touched this stab and not hurt yet.
    Array Attack_Body_List;
    // The parry window at the start of the stab.
    bool in_Block_State = false;
    // This stab was parried: it hurts no one.
    bool is_Block = false;
    String Sword_Spark = "Effects/Sword_Spark";
    static constexpr uint32_t ATTACK_SOUND = 1160784073u;
    static constexpr uint32_t BLOCK_SOUND = 2985283117u;

    void play();
    void cancel();
    void interrupt();
    // Keyed by the animation "Attack".
    void detect_block_begin();
    void attack_begin();
    void attack_end();

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    void on_body_entered(Node* body);
    void on_body_exited(Node* body);
    void on_area_entered(Node* area);
    void on_animation_finished(String name);
    void blocked_by(Node2D* other);
    void hurt_listed();
    void play_sound(uint32_t id);
    void set_shape(bool on);

    bool hitting_ = false;
    CollisionShape* shape_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
};

}  // namespace ff::game
