// Warhead: the attachment inside every gun scene (the child "Warhead") that
// shows the warhead fitted to its gun and carries the muzzle point
// "Fire_Position" the gun fires from while one is fitted. Its gun calls
// set_warhead from change_bullet_type, a pick-up gun from its own
// set_warhead. A fitted flashlight lights while its gun is in hand (the
// attachment visible in the tree), never on a pick-up gun, and its reveal
// cone "Invisible_Detect_Area" makes the characters in it count as lit.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Warhead : public Node2D {
    FF_CLASS(Warhead, Node2D)
public:
    static void bind(ClassInfo& c);

    // The muzzle: at the barrel's end, at the silencer's end with one.
    static constexpr double MUZZLE_X = 16;
    static constexpr double SILENCER_MUZZLE_X = 24;
    // A worn flashlight, at this HP or less, is dimmer.
    static constexpr int DIM_WARHEAD_HP = 15;
    static constexpr double DIM_ENERGY = 0.4;
    static constexpr double FULL_ENERGY = 0.9;

    Warhead();

    // The gun it sits on; none on a pick-up gun.
    ObjectId Gun;
    bool Is_Pick_Weapon = false;
    String Current_Warhead;

    void set_warhead(const String& type);
    void light_on();
    void light_off();
    void _on_Warhead_visibility_changed();

protected:
    void _ready() override;

private:
    void set_lights(bool on, double energy);
    void set_cone_deferred(bool on);
    void show_picture(const String& picture, double scale);
    void set_muzzle_x(double x);
};

}  // namespace ff::game
