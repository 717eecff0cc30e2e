// The helicopter's drop-in into a first room: the squad waits hidden at the
// jump marker until the room is ready, then jumps out one at a time, each on
// a run of "Move_Timer"; the helicopter flies out, shows the mission title
// and frees itself.
#include "game/Building/Helicopter.h"

#include "engine/core/Log.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Maps/Global.h"
#include "game/Maps/Map_Start.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/PlayerUI.h"

namespace ff::game {

namespace {
constexpr int MAX_PLAYER_NUM = 4;
}  // namespace

Vector2 Helicopter::jump_position() const {
    if (auto* mark = dynamic_cast<const Node2D*>(get_node_or_null("Jump_Position"))) return mark->get_global_position();
    log_warning("直升机缺少跳伞点，用直升机位置");
    return get_global_position();
}

void Helicopter::enter_map() {
    // The host or an offline game runs the whole drop. A client keeps no list here and takes its
    // part through mirrored calls and puppet_player_drop.
    if (NetWorkManager::is_client()) return;
    Global* global = Global::get();
    if (!global) return;
    Player_List = global->carried_players();
    const Vector2 at = jump_position();
    for (ObjectId id : Player_List)
        if (auto* player = object_cast<Node2D>(id)) {
            // He is moved to the marker now because drop_player later just shows him and lets him
            // jump from where he stands.
            player->set_global_position(at);
            player->set_visible(false);
        }
    // Connected for one shot, so a map that signals ready again can't start a second drop. Under
    // any other parent there is nothing to wait for and the sequence starts at once.
    if (auto* start = dynamic_cast<Map_Start*>(get_parent()))
        start->signal_map_ready.connect(this, &Helicopter::drop_in, CONNECT_ONESHOT);
    else
        drop_in();
}

void Helicopter::drop_in() { spawn(drop_in_sequence()); }

Task Helicopter::drop_in_sequence() {
    // The waits add up: the helicopter flies in after 0.4 s, the door opens at 3.4 s and the first
    // player jumps at 3.9 s.
    co_await timer_wait(0.4);
    play_hover_in_anim();
    co_await timer_wait(3);
    open_door();
    co_await timer_wait(0.5);
    player_quit_conversation_anim();
    drop_next();
    set_physics_process(true);
}

void Helicopter::play_hover_in_anim() {
    if (!NetWorkManager::mirror_from_host(this, "play_hover_in_anim", Array())) return;
    if (AnimationPlayer* main = animation("AnimationPlayer")) main->play("Hover01");
    play_sound("Flight_Sound", FLIGHT_SOUND, true);
    log_info("直升机飞入");
}

void Helicopter::player_quit_conversation_anim() {
    if (!NetWorkManager::mirror_from_host(this, "player_quit_conversation_anim", Array())) return;
    if (Character_Player_Control* own = local_player(); own && own->UI) own->UI->quit_conversation();
}

// The first of the list is the host's or the offline player, dropped here;
// each later one is told to his own machine by number.
void Helicopter::drop_next() {
    // Walks past players who no longer exist, counting each so that the index moves on. With three
    // in the list and the second gone, the timeout raises the count to 1, this loop raises it to 2
    // and the third player drops in the same call.
    while (Player_Has_Droped_Amount < int(Player_List.size())) {
        auto* player = object_cast<Character_Player_Basic>(Player_List[size_t(Player_Has_Droped_Amount)]);
        if (!player) {
            ++Player_Has_Droped_Amount;
            continue;
        }
        NetWorkManager* net = NetWorkManager::get_online();
        if (net && net->is_Server && Player_Has_Droped_Amount > 0)
            net->puppet_rpc(this, "puppet_player_drop", Array{int64_t(player->Player_Num)});
        // One player per call: the next call comes from _on_Move_Timer_timeout once this one's run
        // is over.
        drop_player(player);
        return;
    }
    Dropping_Player = ObjectId{};
    Player_has_Droped = true;
    set_physics_process(false);
    close_door();
}

void Helicopter::drop_player(Character_Player_Basic* player) {
    Dropping_Player = player->get_instance_id();
    player->set_visible(true);
    player->play_show_anim();
    tell_character(player, "play_show_anim");
    player->face_to_right();
    player->jump();
    log_info("玩家跳下直升机");
}

void Helicopter::drop_step() {
    if (auto* player = object_cast<Character_Player_Basic>(Dropping_Player)) player->move_right();
    // The id is tested, not the player. If he was freed during his run the id is still set, so the
    // timer starts all the same and its timeout moves the drop on.
    if (Dropping_Player.is_null()) return;
    if (Timer* move = timer("Move_Timer"); move && move->is_stopped()) move->start();
}

// A player gone in the middle of his drop counts as dropped.
void Helicopter::_on_Move_Timer_timeout() {
    if (auto* player = object_cast<Character_Player_Basic>(Dropping_Player)) {
        player->stop();
        player->change_state(Character_Player_Basic::NORMAL);
        if (player == local_player()) player->Lock_Camera = false;
    }
    // A client drops just its own player, so it stops here; counting and the next drop belong to
    // the host.
    if (NetWorkManager::is_client()) {
        Dropping_Player = ObjectId{};
        set_physics_process(false);
        return;
    }
    ++Player_Has_Droped_Amount;
    drop_next();
}

void Helicopter::puppet_player_drop(int player_num) {
    if (player_num < 1 || player_num > MAX_PLAYER_NUM) {
        log_warning(cat("直升机放下的玩家编号无效：", int64_t(player_num), "，丢弃"));
        return;
    }
    const NetWorkManager* net = NetWorkManager::get_online();
    Character_Player_Control* own = local_player();
    // The machine whose own number matches acts on the host's message: with My_Player_Num 2, a
    // call for player 3 ends here.
    if (!net || player_num != net->My_Player_Num || !own) {
        log_info(cat("放下的不是本机玩家：", int64_t(player_num)));
        return;
    }
    drop_player(own);
    set_physics_process(true);
}

void Helicopter::play_hover_out_anim() {
    if (!NetWorkManager::mirror_from_host(this, "play_hover_out_anim", Array())) return;
    if (AnimationPlayer* main = animation("AnimationPlayer")) main->play("Hover02");
    // The title waits in its own task, so this call doesn't hold up the caller for that second.
    spawn(title_after_fly_out());
}

Task Helicopter::title_after_fly_out() {
    co_await timer_wait(1);
    signal_show_mission_title.emit();
}

}  // namespace ff::game
