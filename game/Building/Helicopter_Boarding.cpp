// The helicopter's boardings: at the base into a mission, at a map's end
// home with the chicks. The host (or the offline game) walks every character
// once per physics step; the clients follow its messages.
#include "game/Building/Helicopter.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Game_UI/Level_Summary_UI.h"
#include "game/UI/GameUI.h"
#include "game/UI/PlayerUI.h"

#include <cmath>

namespace ff::game {

namespace {
// Stopped where it stands; the local one also keeps its gun, backpack and view still.
void hold(Character_Player_Basic* player, bool local) {
    player->change_state(Character_Player_Basic::DISABLE);
    player->stop();
    player->stay_Vertical();
    if (!local) return;
    player->quit_bullet_time();
    player->Backpack_Available = false;
    player->Lock_Camera = true;
}

// Hands back its own argument, so the caller's guard and the log line are one step.
bool refuse_twice(bool boarding, const char* what) {
    if (boarding) log_info(cat("直升机已开始登机，忽略 ", what));
    return boarding;
}
}  // namespace

void Helicopter::boarding_start_Mission() {
    // Comes before mirror_from_host, so a repeated call ends here and is not passed on to anyone.
    if (refuse_twice(is_Boarding, "boarding_start_Mission")) return;
    if (!NetWorkManager::mirror_from_host(this, "boarding_start_Mission", Array())) return;
    is_Boarding = true;
    Character_Player_Control* own = local_player();
    // Each machine stops its own character here; below, the host stops the others in Player_List
    // and skips its own.
    if (own) hold(own, true);
    // The save a failed mission's return to base brings back.
    if (GameData* data = GameData::get()) data->save_game();
    if (!NetWorkManager::is_client()) {
        NetWorkManager* net = NetWorkManager::get_online();
        if (net)
            for (ObjectId id : Player_List)
                if (auto* other = object_cast<Character_Player_Basic>(id); other && other != own) hold(other, false);
        // Only the host or the offline game takes the steps. On a client they would walk the same
        // characters a second time, on top of the host's messages.
        set_physics_process(true);
        if (net) net->save_data();
    }
    if (auto* counter = dynamic_cast<Node2D*>(get_node_or_null("Ready_Counter"))) counter->set_visible(false);
    if (own) own->call_part_named("Player_Camera", "camera_advance", Array{Vector2()});
    in_Wait_Position = false;
    if (Global* global = Global::get(); global && global->Sound_UI) global->Sound_UI->play_BGM(BATTLE_MUSIC);
}

void Helicopter::boarding_Back_to_Base() {
    if (refuse_twice(is_Boarding, "boarding_Back_to_Base")) return;
    if (!NetWorkManager::mirror_from_host(this, "boarding_Back_to_Base", Array())) return;
    is_Boarding = true;
    Character_Player_Control* own = local_player();
    if (!NetWorkManager::is_client()) {
        if (NetWorkManager::get_online()) {
            for (ObjectId id : Player_List)
                if (auto* player = object_cast<Character_Player_Basic>(id)) {
                    hold(player, player == own);
                    player->is_Invincible = true;
                }
        } else if (own) {
            hold(own, true);
        }
        set_physics_process(true);
    }
    if (own && own->UI) own->UI->hide_UI();
    in_Wait_Position = false;
    // Chicks are gathered player by player as ids, so one freed on the way is skipped in
    // board_next instead of leaving a dangling pointer.
    for (ObjectId id : Player_List)
        if (auto* player = object_cast<Character_Player_Basic>(id))
            for (int64_t i = 0; i < player->FollowerList.size(); ++i)
                if (auto* chick = dynamic_cast<Node*>(player->FollowerList.get(i).as_object()))
                    Follower_List.push_back(chick->get_instance_id());
    Has_Follower = !Follower_List.empty();
    open_summary(Level_Summary_Path);
    if (own) own->call_part_named("Player_Camera", "stop_snowstorm");
}

void Helicopter::open_summary(const String& path, const Dictionary* manual) {
    Global* global = Global::get();
    auto* summary = SceneRegistry::get().instance_as<Level_Summary_UI>(path);
    if (!global || !global->UI || !summary) {
        log_warning("无法打开关卡总结界面，直接完成任务");
        // Not yet in the tree, the summary has no parent to free it, so it is freed by hand.
        if (summary) summary->free();
        if (global) global->mission_accomplished();
        return;
    }
    global->UI->add_child(summary);
    if (manual)
        summary->set_summary_inf_manual(*manual);
    else
        summary->set_summary_information();
}

// A positive dx means the character stands right of the mark. With x = 940, one at 950 gives 10
// and moves left; at 944 the 4 lies within ARRIVE_BAND, so he stops and gets STOP_FRICTION. The
// band is needed because a step seldom lands exactly on the mark, and a strict test could have him
// pace to and fro.
bool Helicopter::move_to_position(Character_basics* character, double x) {
    character->Friction_strength = WALK_FRICTION;
    const double dx = character->get_global_position().x - x;
    if (dx > 0)
        character->face_to_left();
    else
        character->face_to_right();
    if (std::abs(dx) <= ARRIVE_BAND) {
        character->stop();
        character->stay_Vertical();
        character->Friction_strength = STOP_FRICTION;
        tell_character(character, "stop");
        return true;
    }
    if (dx > 0) {
        character->move_left();
        tell_character(character, "move_left");
    } else {
        character->move_right();
        tell_character(character, "move_right");
    }
    return false;
}

void Helicopter::tell_character(Node* character, const char* method) {
    NetWorkManager* net = NetWorkManager::get_online();
    if (net && net->is_Server) net->puppet_rpc(character, method, Array());
}

// The flags order the stages: walk, open the door, board. While is_Door_Opening is set but
// is_Door_Open is not, no branch applies and the squad waits for the animation's end.
void Helicopter::_physics_process(double delta) {
    if (Mode == Enter_Map)
        drop_step();
    else if (!in_Wait_Position)
        walk_to_wait_positions();
    else if (!is_Door_Opening)
        open_door();
    else if (is_Door_Open)
        board_step();
    Node2D::_physics_process(delta);
}

// A player who left (his character freed) counts as arrived.
void Helicopter::walk_to_wait_positions() {
    // Starts true, so an empty list, or one of departed players, is done in a single step.
    bool all = true;
    for (size_t i = 0; i < Player_List.size(); ++i) {
        auto* character = object_cast<Character_basics>(Player_List[i]);
        if (!character) continue;
        // The line grows to the left: with the mark at 940, the places are 940, 908 and 876. A
        // departed player's place stays empty because the index still counts him. An arrival is
        // turned to the right, as the walk may have ended facing left.
        if (move_to_position(character, Character_Wait_Position_X - WAIT_SPACING * double(i)))
            character->face_to_right();
        else
            all = false;
    }
    in_Wait_Position = all;
}

void Helicopter::board_step() {
    if (Player_Has_Boarded_Amount < int(Player_List.size())) {
        board_next(Player_List, Player_Has_Boarded_Amount);
        return;
    }
    if (Mode == Leave_Map && Has_Boarded_Follower_Amount < int(Follower_List.size())) {
        board_next(Follower_List, Has_Boarded_Follower_Amount);
        return;
    }
    // Reached when nobody is left to board; stopping the steps keeps the door from being closed
    // again on the next one.
    close_door();
    set_physics_process(false);
}

// The one whose turn it is walks to the door; gone, he counts as boarded.
void Helicopter::board_next(const std::vector<ObjectId>& list, int& boarded) {
    // board_step has checked that the count is below the list's size, so the index is valid.
    auto* character = object_cast<Character_basics>(list[size_t(boarded)]);
    if (!character) {
        ++boarded;
        return;
    }
    if (!move_to_position(character, Boarding_Position_X)) return;
    character->call("play_boarding_anim");
    tell_character(character, "play_boarding_anim");
    // The count is the caller's field, passed by reference: raising it gives the next one his
    // turn.
    ++boarded;
}

}  // namespace ff::game
