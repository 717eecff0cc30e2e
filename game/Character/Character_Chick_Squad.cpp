// The squad chick's place in its commander's squad: joining at the front of
// the commander's FollowerList, the chain of follow targets, and leaving.
#include "engine/core/Log.h"
#include "game/Character/Character_Chick.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Character/Visual.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_Character.h"

namespace ff::game {

Character_Player_Basic* Character_Chick::commander() const { return object_cast<Character_Player_Basic>(Commander); }

bool Character_Chick::can_join() const {
    return Follow_Available && !isFollow && !in_Special_Status && !in_Airdrop && !is_Dead &&
           !NetWorkManager::is_client();
}

void Character_Chick::enter_Follow_state() {
    Character_Player_Basic* leader = commander();
    if (!can_join() || !leader) return;
    Discover_time = FOLLOW_DISCOVER_TIME;
    leader->signal_chick_join_team.emit();
    leader->chick_join_team();
    if (Audio_System) Audio_System->play_character_sound();
    if (NetWorkManager* net = NetWorkManager::get_online()) {
        if (Audio_System) net->puppet_rpc(Audio_System, "play_character_sound", Array());
        net->puppet_rpc(leader, "chick_join_team", Array());
    }
    if (Visual) Visual->reset_vision();
    leader->FollowerList.push_front(Variant(this));
    join_commander(leader);
    signal_Update_Follower_List.emit();
    isFollow = true;
}

void Character_Chick::join_commander(Character_Player_Basic* leader) {
    leader->signal_quit_follow_state.connect(this, &Character_Chick::quit_Follow_state);
    leader->signal_follower_jump.connect(this, &Character_Chick::follow_to_jump);
    signal_Update_Follower_List.connect(leader, &Character_Player_Basic::update_follower_list);
}

void Character_Chick::quit_Follow_state() {
    if (!isFollow) return;
    Character_Player_Basic* leader = commander();
    if (!leader) {
        forget_commander();
        return;
    }
    Discover_time = FREE_DISCOVER_TIME;
    leave_commander(leader);
    isFollow = false;
    FollowTarget = get_instance_id();
    leader->signal_UI_display_notification.emit("K_Chick_have_left_team", "", "White");
}

void Character_Chick::leave_commander(Character_Player_Basic* leader) {
    if (leader->signal_quit_follow_state.is_connected(this, &Character_Chick::quit_Follow_state))
        leader->signal_quit_follow_state.disconnect(this, &Character_Chick::quit_Follow_state);
    if (leader->signal_follower_jump.is_connected(this, &Character_Chick::follow_to_jump))
        leader->signal_follower_jump.disconnect(this, &Character_Chick::follow_to_jump);
    leader->FollowerList.erase(Variant(this));
    signal_Update_Follower_List.emit();
    signal_Update_Follower_List.disconnect(leader, &Character_Player_Basic::update_follower_list);
}

// A freed commander has no list to leave: the chick is simply free again,
// and can join the next player who touches it; signals to the freed
// commander are dropped with it.
void Character_Chick::forget_commander() {
    isFollow = false;
    FollowTarget = get_instance_id();
    Discover_time = FREE_DISCOVER_TIME;
    log_info(cat(get_name(), " 的指挥官已不在，离开队伍"));
}

// Index 0 follows the commander, index n the member at n - 1.
void Character_Chick::update_FollowTarget() {
    Character_Player_Basic* leader = commander();
    if (!leader) return;
    const int64_t index = leader->FollowerList.find(Variant(this));
    if (index < 0) return;
    Follow_Num = int(index);
    Node* target = index == 0 ? static_cast<Node*>(leader) : dynamic_cast<Node*>(leader->FollowerList[index - 1].as_object());
    if (!target) return;
    FollowTarget = target->get_instance_id();
    // By name: the one ahead may be the adjutant as well as a chick.
    target->set("Follower", Variant(get_instance_id()));
}

void Character_Chick::follow_to_jump(double position_x) { Jump_Pos_X = position_x; }

void Character_Chick::reset_pos() {
    auto* target = object_cast<Node2D>(FollowTarget);
    if (!target) return;
    set_global_position(target->get_global_position() - Vector2(0, RESET_LIFT));
    Velocity = Vector2();
    const Global* global = Global::get();
    if (Character_Player_Basic* leader = commander(); leader && global && global->Player == leader->get_instance_id())
        leader->signal_UI_display_notification.emit("K_Chick_Pos_Reset", "", "White");
}

}  // namespace ff::game
