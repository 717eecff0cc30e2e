// Training_Chick_: the teaching mission's sparring partner in the training
// house. It wakes, moves and takes hits as any enemy does, but its shots are
// only noise, and beaten it does not die: it turns into a friendly chick,
// "Training_Chick_2", where it stood. No kill, no corpse, no loot.
#pragma once

#include "game/Character/Character_Enemy.h"

namespace ff::game {

class Training_Chick_ : public Character_Enemy {
    FF_CLASS(Training_Chick_, Character_Enemy)
public:
    static void bind(ClassInfo& c);
    // The scene "Maps/Mission_System/Teach_Mission/Training_Chick_".
    static Node* build();

    Training_Chick_();

    // What it becomes when beaten.
    String Chick = "Character/Character_Chick";

    void shoot() override;
    void face_to_right() override;
    void face_to_left() override;
    void Dead() override;

private:
    void turn_body_details(double x_scale);
};

}  // namespace ff::game
