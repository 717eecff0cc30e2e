// Freeze_System: the ice of a Temperature_System's owner. Its temperature
// node freezes and thaws it, and slows or frees the owner as it cools or
// warms; a frozen player calls struggle_to_thaw on each up, left or right
// press, and enough presses close together break the ice. After a thaw a
// short cooldown keeps the owner from freezing again at once.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff {
class AnimationPlayer;
class CPUParticles;
class Timer;
}  // namespace ff

namespace ff::game {

class Temperature_System;

class Freeze_System : public Node2D {
    FF_CLASS(Freeze_System, Node2D)
public:
    static void bind(ClassInfo& c);
    static Node* build(double cooldown_seconds);

    static constexpr const char* ICE_PICTURE = "Picture/Effects/Ice.png";
    static constexpr const char* CRACK_PICTURE = "Picture/Effects/Ice_Crack.png";

    Freeze_System();

    Vector2 Ice_Scale{1, 1};
    int Thaw_Max_Value = 100;
    // Raised by each press, falling by 1 each physics frame.
    int Thaw_Value = 0;
    int Struggle_Strength = 12;
    bool in_Cooldown = false;

    void freeze();
    void unfreeze();
    void struggle_to_thaw();
    void set_character_slow();
    void set_character_normal();
    void set_ice_scale();
    // The cold particles of a cold owner.
    void set_cooling(bool on);

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    Temperature_System* temperature() const;
    Node* owner() const;
    void raise_after_thaw();
    void set_light(bool on);

    AnimationPlayer* animation_ = nullptr;
    Timer* cooldown_ = nullptr;
};

}  // namespace ff::game
