// Global's defeat and the ways back into play: the game-over screen, the
// rebirth once per mission, and the reload of the last checkpoint (the hotel
// snapshot of this mission, otherwise the mission's start).
#include "engine/core/Log.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/SceneTree.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Maps/Mission_System/Mission_System.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/GameOverMenu.h"
#include "game/UI/GameUI.h"
#include "game/UI/PlayerUI.h"

namespace ff::game {

namespace {
// No table holds it: the defeat is asked to be heard and stays silent.
constexpr uint32_t GAME_OVER_MUSIC = 3845049109u;
constexpr uint32_t MISSION_MUSIC = 1210724237u;
}  // namespace

void Global::reset_chick_skill() { signal_reset_chick_skill.emit(); }

// A defeat in a scripted mission is that mission's own.
void Global::Game_Over() {
    if (UI && UI->isPaused) UI->continue_game();
    if (is_Game_Over) {
        log_info("已经处在游戏结束界面");
        return;
    }
    is_Game_Over = true;
    if (scripted_mission_running()) {
        if (Node* mission = Mission_System->get_current_mission()) mission->call("Game_Over");
        return;
    }
    show_game_over_screen();
}

void Global::show_game_over_screen() {
    if (UI) UI->Game_Over();
    if (Sound_UI) Sound_UI->play_BGM(GAME_OVER_MUSIC);
}

void Global::Game_Over_real() {
    if (is_Game_Over) {
        if (UI && UI->GameOverMenu) UI->GameOverMenu->set_no_rebirth();
        return;
    }
    is_Game_Over = true;
    if (UI) UI->Game_Over_real();
    if (Sound_UI) Sound_UI->play_BGM(GAME_OVER_MUSIC);
}

void Global::rebirth() {
    is_Game_Over = false;
    if (Node* helper = SceneRegistry::get().instance(Player_Rebirth_Func)) {
        add_child(helper);
        helper->call("rebirth");
    }
    No_Revive = true;
}

// ---- the last checkpoint -----------------------------------------------------------------

// The host's reload reaches a client only for the mission map both are in.
void Global::load_last_checkpoint() {
    if (NetWorkManager::in_peer_call() && !is_In_Mission_Map) {
        log_warning("不在任务地图中, 忽略主机的载入检查点消息");
        return;
    }
    send_msg("正在载入上一个检查点", "Yellow");
    if (UI) UI->hide_all();
    is_Game_Over = false;
    Load_Checkpoint_Mode = true;
    reset_chick_skill();
    if (Character_Player_Control* player = get_player()) player->out_prepare();
    spawn(load_last_checkpoint_task());
}

Task Global::load_last_checkpoint_task() {
    co_await wait(CHECKPOINT_DELAY);
    NetWorkManager* net = NetWorkManager::get_online();
    Character_Player_Control* player = get_player();
    if (!net) {
        if (player) player->reset();
    } else if (net->is_Server) {
        for (ObjectId id : carried_players())
            if (auto* p = object_cast<Character_Player_Basic>(id)) p->reset();
    }
    if (has_Hotel_Saved) {
        log_info("载入酒店储存点");
        change_scene_to("Map_start_Hotel");
        if (player && player->UI) player->UI->show_UI();
        co_return;
    }
    restart_from_mission_start(player);
    co_await wait(RESTART_MUSIC_DELAY);
    if (Sound_UI) Sound_UI->play_BGM(MISSION_MUSIC);
}

// The squad is dropped before the change: however fast the first room
// builds, it must not bring the old squad back.
void Global::restart_from_mission_start(Character_Player_Control* player) {
    reset_statistics();
    log_info("载入关卡起始点");
    if (player) {
        player->play_boarding_anim();
        // A zero offset also ends bullet time.
        player->call_part_named("Player_Camera", "camera_advance", Array{Vector2()});
        player->state = Character_Player_Basic::DISABLE;
    }
    Current_Room_Num = 1;
    Player_has_Follower = false;
    Follower_List = Dictionary();
    Map_start = Current_Intelligence.get("Start_Map_Path", Map_start).as_string();
    change_scene_to("Map_Start");
}

void Global::load_save() {
    send_msg("正在加载检查点", "Yellow");
    NetWorkManager* net = NetWorkManager::get_online();
    if (!net || net->is_Server)
        if (GameData* data = GameData::get()) data->load_save_data(data->Save_Data);
    Load_Checkpoint_Mode = false;
}

void Global::load_game(const Dictionary& save_data) {
    if (GameData* data = GameData::get()) data->load_game(save_data);
}

void Global::load_game_complete() {
    if (Node* scene = get_current_scene(); scene && scene->get_name() == "Map_Base")
        scene->call("detect_NPC_unlock_state");
}

void Global::update_skill_unlock_state() {
    if (GameData* data = GameData::get()) data->update_skill_unlock_state();
}

}  // namespace ff::game
