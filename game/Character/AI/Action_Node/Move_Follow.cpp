/*
 * Each tick takes the slot, finds the chick's commander and follow target, takes over the target's
 * aim and then steers by ladder or by ground. The ladder path keeps its state between ticks in
 * is_Climbing, Ladder_pos_X and in_Ladder_position, while the ground path works afresh from the
 * positions. Without a commander the chick leaves the follow state and the node fails.
 */
#include "game/Character/AI/Action_Node/Move_Follow.h"

#include "game/Character/Character_Chick.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Character/Wall_Detecter.h"

#include <cmath>

namespace ff::game {

FF_IMPLEMENT_CLASS(Move_Follow)

void Move_Follow::bind(ClassInfo& c) {
    c.property("is_Climbing", &Move_Follow::is_Climbing);
    c.property("Ladder_pos_X", &Move_Follow::Ladder_pos_X);
    c.property("in_Ladder_position", &Move_Follow::in_Ladder_position);
}

// A target freed while the commander stays is dropped from the chain by the
// commander's next update; with the commander gone the chick is free again.
AI_Node_Basic::States Move_Follow::process() {
    auto* chick = character_as<Character_Chick>();
    if (!chick) return Failure;
    take_slot();
    Character_Player_Basic* leader = chick->commander();
    if (!leader) {
        chick->quit_Follow_state();
        return Failure;
    }
    auto* target = object_cast<Node2D>(chick->FollowTarget);
    if (!target) {
        leader->update_follower_list();
        return Running;
    }
    // Takes the target's aim x but the chick's own gun height, so the gun stays level. A target
    // that is no Character_basics leaves the aim as it was.
    if (const auto* body = dynamic_cast<const Character_basics*>(target)) {
        const double gun_y = chick->Gun_Pos ? chick->Gun_Pos->get_global_position().y : chick->get_global_position().y;
        chick->Aim = {body->Aim.x, gun_y};
    }
    if (chick->is_Climbing_Ladder) follow_on_ladder(chick, target);
    else is_Climbing = false;
    // follow_on_ladder() always leaves is_Climbing true, so exactly one of the two paths runs in a
    // tick.
    if (!is_Climbing) follow_on_ground(chick, target);
    return Running;
}

void Move_Follow::follow_on_ladder(Character_Chick* chick, const Node2D* target) {
    // First tick on a ladder: fixes the x to line up with, the ladder's or, with no ladder known,
    // the chick's own.
    if (!is_Climbing) {
        const auto* ladder = object_cast<Node2D>(chick->Current_Ladder);
        Ladder_pos_X = ladder ? ladder->get_global_position().x : chick->get_global_position().x;
        is_Climbing = true;
        in_Ladder_position = false;
    }
    const Vector2 own = chick->get_global_position();
    // Until line_up_with() reports true nothing else is tried, and the climbing starts on the tick
    // after.
    if (!in_Ladder_position) {
        in_Ladder_position = chick->line_up_with(Ladder_pos_X);
        return;
    }
    const Vector2 to = target->get_global_position();
    if (own.distance_to(to) <= FOLLOW_DISTANCE) {
        chick->stay();
        chick->stay_Vertical();
        return;
    }
    const double gap_x = std::abs(to.x - own.x);
    if (std::abs(to.y - own.y) < LEVEL_HEIGHT) {
        chick->stay_Vertical();
        if (gap_x > LEVEL_HEIGHT) chick->move_toward_x(to.x);
        return;
    }
    if (to.y < own.y) chick->jump();
    else chick->go_down();
    // Drifts sideways only beyond 48 px: a target 30 px aside and 100 px up is climbed to
    // straight.
    if (gap_x > LADDER_SIDE_GAP) chick->move_toward_x(to.x);
}

void Move_Follow::vertical_in_air(Character_Chick* chick, double ty) const {
    const double y = chick->get_global_position().y;
    if (ty < y) chick->jump();
    else if (ty > y) chick->go_down();
    else chick->stay_Vertical();
}

void Move_Follow::follow_on_ground(Character_Chick* chick, const Node2D* target) {
    const Vector2 own = chick->get_global_position();
    const Vector2 to = target->get_global_position();
    const double d = own.distance_to(to);
    const auto* walls = chick->Wall_Detecter;
    // At exactly FOLLOW_DISTANCE neither branch gives an order.
    if (d > FOLLOW_DISTANCE) {
        const bool right = to.x > own.x;
        if (right) chick->move_right();
        else chick->move_left();
        if (!chick->on_Floor) {
            vertical_in_air(chick, to.y);
        } else if (walls && (right ? walls->is_on_Right_Wall : walls->is_on_Left_Wall)) {
            chick->jump();
        } else if (chick->is_on_Cliff) {
            // Y grows downward. With the chick at y 100 and the target at 98, it jumps going left
            // (98 < 100) but not going right (98 < 96 fails).
            const double rise = right ? CLIFF_RISE_RIGHT : 0;
            if (to.y < own.y - rise) chick->jump();
            else chick->stay_Vertical();
        } else if (to.y > own.y + DROP_HEIGHT) {
            chick->go_down();
        } else {
            chick->stay_Vertical();
        }
    } else if (d < FOLLOW_DISTANCE) {
        chick->stay();
        if (!chick->on_Floor) vertical_in_air(chick, to.y);
        else chick->stay_Vertical();
    }
    // The mark of no jump is a place on the map too: walking past it is no reason to jump.
    if (chick->Jump_Pos_X != Character_Chick::NO_JUMP_X &&
        std::abs(get_global_position().x - chick->Jump_Pos_X) < JUMP_REACH) {
        chick->jump();
        // Clearing the mark makes it good for one jump; left set, it would order another on every
        // tick within reach.
        chick->Jump_Pos_X = Character_Chick::NO_JUMP_X;
    }
    if (d >= RESET_DISTANCE) chick->reset_pos();
}

void Move_Follow::quit() {
    if (auto* chick = character_as<Character_Chick>()) chick->quit_Follow_state();
}

}  // namespace ff::game
