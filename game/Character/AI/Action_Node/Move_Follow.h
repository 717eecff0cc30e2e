// Move_Follow: walks a squad chick after its follow target (its leader, or
// the member ahead in the chain), aiming where the target aims. It closes
// up beyond FOLLOW_DISTANCE, jumps where the leader jumped, follows up and
// down ladders, and puts a chick left far behind back beside its target.
// Losing the slot takes the chick out of the squad.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class Character_Chick;

class Move_Follow : public AI_Node_Basic {
    FF_CLASS(Move_Follow, AI_Node_Basic)
public:
    static void bind(ClassInfo& c);

    static constexpr double FOLLOW_DISTANCE = 60;
    static constexpr double RESET_DISTANCE = 500;
    static constexpr double JUMP_REACH = 10;
    static constexpr double LEVEL_HEIGHT = 10;
    static constexpr double LADDER_SIDE_GAP = 48;
    static constexpr double CLIFF_RISE_RIGHT = 4;
    static constexpr double DROP_HEIGHT = 8;

    bool is_Climbing = false;
    double Ladder_pos_X = 0;
    bool in_Ladder_position = false;

    States process() override;
    void quit() override;

private:
    void follow_on_ladder(Character_Chick* chick, const Node2D* target);
    void follow_on_ground(Character_Chick* chick, const Node2D* target);
    void vertical_in_air(Character_Chick* chick, double ty) const;
};

}  // namespace ff::game
