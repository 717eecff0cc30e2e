// Character_Land_Explode: the shock wave of a hard landing, a child of every
// walking character (the motor keeps it as Character_Land_Explode). When the
// owner lands at Land_Hurt_Speed or faster, or bounces off a character it
// trampled that fast, it hurts and dazes the characters of other camps
// around, breaks bricks, glass and props, digs the soil, pins the owner for
// Wait_Timer's period, shakes the local player's camera, reveals a hidden
// owner and alerts the enemies around. Only the host (or an offline game)
// decides a blast; the network control node mirrors land_explode to clients.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node2D.h"

#include <vector>

namespace ff {
class Area;
}

namespace ff::game {

class Character_basics;

class Character_Land_Explode : public Node2D {
    FF_CLASS(Character_Land_Explode, Node2D)
public:
    static void bind(ClassInfo& c);
    // The node every character builder adds.
    static Node* build();

    Character_Land_Explode();

    ObjectId Owner;
    bool is_Player = false;
    // The blast's base power; the owner's Power_Fix adds to its hits, not its digging.
    int Power = 1;
    int Radius = 60;
    std::vector<ObjectId> Character_Hurt_List, Brick_Hurt_List, Hurt_Tilemap;

    static constexpr double HIT_FORCE = 10;
    static constexpr double DIZZY_SECONDS = 2;
    static constexpr double PROP_IMPULSE = 1600;
    static constexpr double TRAUMA = 0.5;

    Signal<> signal_land_explode;

    void try_to_play();
    void play();
    // What shows of a blast: the clients run this alone when the host says so.
    void play_anim();

protected:
    void _ready() override;

private:
    Character_basics* owner() const;
    void on_body_entered(Node* body);
    void on_body_exited(Node* body);
    void hurt_targets();
    void release_owner();

    Area* hurt_area_ = nullptr;
};

}  // namespace ff::game
