// Warhead: the attachment inside every gun scene (the child "Warhead") that
// shows the warhead fitted to its gun and carries the muzzle point
// "Fire_Position" the gun fires from while one is fitted. Its gun calls
// set_warhead from change_bullet_type. The flashlight's light comes later.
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

    Warhead();

    // The gun it sits on; none on a pick-up gun.
    ObjectId Gun;
    bool Is_Pick_Weapon = false;
    String Current_Warhead;

    void set_warhead(const String& type);

private:
    void show_picture(const String& picture, double scale);
    void set_muzzle_x(double x);
};

}  // namespace ff::game
