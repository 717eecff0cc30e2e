// Shield_Launcher: the effect node of the iron shield. Raised on the press it
// turns toward the holder's aim and, from the moment its "play" animation
// calls activate_collision, stops bullets and blades of other camps; each hit
// costs one of the prop's uses, which are the shield's hit points. Lowered on
// the release, broken at no hit points left. Bullets find it as the
// grandparent of its area in the group "Shield".
#pragma once

#include "engine/scene/Node2D.h"

namespace ff {
class AnimationPlayer;
class Area;
class CollisionShape;
class ProgressBar;
}

namespace ff::game {

class Shield_Launcher : public Node2D {
    FF_CLASS(Shield_Launcher, Node2D)
public:
    static void bind(ClassInfo& c);
    static Node* build();
    static void register_scenes();

    Shield_Launcher();

    ObjectId Owner;
    ObjectId Melee_System;
    int HP = 5;
    int Camp = 0;
    Vector2 Aim;
    // Added where the shield breaks.
    String Break_Effect = "Effects/Wood_Shield_Break";
    uint32_t Sound_ID = 3943459750u;
    // The bar stands this far to the holder's front.
    static constexpr double BAR_OFFSET = 40;

    void play();
    void cancel();
    void interrupt();
    void damage(int power);
    void dead();
    // Keyed in "play": blocking starts here.
    void activate_collision();
    bool is_raised() const { return raised_; }

protected:
    void _ready() override;
    void _physics_process(double delta) override;
    // The hit's sound: the iron shield rings on its holder.
    virtual void play_hit_sound();
    static void build_into(Shield_Launcher* shield);

private:
    void turn();
    void lowered();
    void set_blocking(bool on);

    Node2D* shield_ = nullptr;
    Area* area_ = nullptr;
    CollisionShape* solid_ = nullptr;
    ProgressBar* bar_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    bool raised_ = false;
    // Metal_Level was raised by this shield and not yet given back.
    bool counted_metal_ = false;
};

}  // namespace ff::game
