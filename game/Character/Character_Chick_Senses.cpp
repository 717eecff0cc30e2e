// What the squad chick's body area and ladder sensor meet: players to join,
// allies to count, smoke and reveal areas that hide and show it, gunshots to
// turn to, ladders.
#include "engine/core/Log.h"
#include "engine/scene/Timer.h"
#include "game/Character/Character_Chick.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Prop/Weapon/Gunshots_Alert_Area.h"

#include <algorithm>

namespace ff::game {

namespace L = Collision_Layers;

// The player test comes first, so a body in both groups is treated as a player and never counted
// as an ally; on_body_exited leaves out the same bodies, which keeps the count even.
void Character_Chick::on_body_entered(Node* body) {
    if (!body || body == this || is_Dead) return;
    if (body->is_in_group("Player")) {
        if (auto* player = dynamic_cast<Character_Player_Basic*>(body); player && !isFollow) {
            // Commander must be set before the call, since enter_Follow_state looks its leader up
            // through it. If joining is refused, isFollow stays false and the next touch tries
            // again.
            Commander = player->get_instance_id();
            enter_Follow_state();
        }
    } else if (body->is_in_group("Ally")) {
        ++Overlaps_Number;
    }
}

// Exits count even after death while entries don't, so an ally that was never counted may leave;
// the floor turns 0 - 1 into 0.
void Character_Chick::on_body_exited(Node* body) {
    if (body && body != this && body->is_in_group("Ally") && !body->is_in_group("Player"))
        Overlaps_Number = std::max(0, Overlaps_Number - 1);
}

void Character_Chick::on_area_entered(Node* area) {
    // A stealth area is dealt with first and ends the handling, so only other areas are looked at
    // as gunshots.
    if (!area || is_Dead || enter_stealth_area(area)) return;
    auto* circle = dynamic_cast<Gunshots_Alert_Area*>(area);
    if (circle && circle->is_in_group("Gunshots_Alert_Area") && circle->Owner != get_instance_id())
        discover_gunshots(circle->get_global_position());
}

void Character_Chick::on_area_exited(Node* area) {
    if (area) leave_stealth_area(area);
}

// ---- stealth ----------------------------------------------------------------------------

void Character_Chick::invisible_hide() {
    // A second hide changes nothing, so the signal goes out once for each real change.
    if (is_Invisible) return;
    is_Invisible = true;
    signal_invisible_hide.emit();
    set_body_alpha(HIDDEN_ALPHA);
    // The chick changes layers instead of leaving them: masks looking for CHICK now miss it, while
    // those with HIDDEN_CHICK still find it.
    set_collision_layer_bit(L::CHICK, false);
    set_collision_layer_bit(L::HIDDEN_CHICK, true);
    set_collision_mask_bit(L::ENEMY, false);
    // Hiding again cuts short an exposure that is still running.
    if (Invisible_Show_Timer) Invisible_Show_Timer->stop();
    in_Exposure_Time = false;
}

void Character_Chick::invisible_show() {
    if (!is_Invisible) return;
    is_Invisible = false;
    signal_invisible_show.emit();
    set_body_alpha(255);
    set_collision_layer_bit(L::CHICK, true);
    set_collision_layer_bit(L::HIDDEN_CHICK, false);
    set_collision_mask_bit(L::ENEMY, true);
    // Every bit is restored before the exposure time starts, so the chick counts as freshly
    // exposed only while it can be found.
    if (Invisible_Show_Timer) Invisible_Show_Timer->start(Invisible_Show_Time);
    in_Exposure_Time = true;
}

// ---- ladders ----------------------------------------------------------------------------

void Character_Chick::ladder_in(Node* ladder) {
    // Kept as an id, not a pointer, so a ladder freed during the climb can't leave a dangling one;
    // null gives the empty id.
    Current_Ladder = ladder ? ladder->get_instance_id() : ObjectId{};
    enter_on_ladder();
}

void Character_Chick::ladder_out(Node*) { quit_on_ladder(); }

// Off the ladder-top bit, so a climb passes up through the top it meets.
void Character_Chick::quit_on_ladder() {
    // With the climb over, the ladder-top bit returns to the mask, so the chick can stand on
    // ladder tops again.
    is_Climbing_Ladder = false;
    set_collision_mask_bit(L::LADDER_TOP, true);
    Current_Ladder = ObjectId{};
}

}  // namespace ff::game
