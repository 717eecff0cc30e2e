// Global at the end of a mission: readiness, the bookkeeping by mission type,
// the new day, and the returns to the base after success and after defeat.
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/scene/Node2D.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Maps/Mission_System/Mission_System.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Notification_UI/Notification_UI.h"
#include "game/UI/PlayerUI.h"

namespace ff::game {

namespace {
// Handed over with both threat notices, the change after a mission and the reset after a final
// one.
constexpr const char* THREAT_ICON = "Picture/UI/Threat_level_UI_02.png";
constexpr const char* TEACH_MISSION = "Teach_Mission";
constexpr int SAVED_GUN_SLOTS = 3;
// Display names in the same order as area_name, so one clamped index serves both tables.
constexpr const char* LOCAL_AREA_NAMES[] = {"丛林", "工厂", "山区", "城镇"};

using A = Global::Map_Areas;
// Another area loses a level: a draw modulo 3, by the mission's area.
constexpr A OTHER_AREA[4][3] = {
    {A::Factory, A::Mountains, A::City},  // Jungle
    {A::Jungle, A::Mountains, A::City},   // Factory
    {A::Factory, A::Jungle, A::City},     // Mountains
    {A::Factory, A::Mountains, A::Jungle},
};
// Each area stands here once, so a draw modulo 4 can reach all of them, whichever area was played
// last.
constexpr A ANY_AREA[4] = {A::Factory, A::Mountains, A::Jungle, A::City};

PlayerUI* ui_of(Character_Player_Control* player) { return player ? player->UI : nullptr; }

// Null without a player, or when what the player holds as Gun is not a WeaponSystem; callers test
// for it.
WeaponSystem* weapons_of(Character_Player_Basic* player) {
    return player ? object_cast<WeaponSystem>(player->Gun) : nullptr;
}

// The first row whose "Mission_Index" is `index`; -1 when none.
int64_t row_of_mission(const Array& rows, const Variant& index) {
    // With duplicates the lowest row wins, so a removal based on this takes out a single card.
    for (int64_t i = 0; i < rows.size(); ++i)
        if (rows.get(i).as_dictionary().get("Mission_Index") == index) return i;
    return -1;
}
}  // namespace

// ---- readiness ---------------------------------------------------------------------------

void Global::mission_accomplished() {
    // Alone, the mission ends at once. Online it ends when all players are ready: the server marks
    // itself directly, while a client tells the others that it waits and reports to the server
    // through mission_accomplished_ready.
    NetWorkManager* net = NetWorkManager::get_online();
    if (!net) {
        mission_accomplished_real();
    } else if (net->is_Server) {
        mark_ready(net->My_Player_Num);
    } else {
        send_msg("K等待其他玩家就绪...", "Yellow");
        send_msg_network("K等待其他玩家就绪...", "Yellow");
        net->master_rpc(this, "mission_accomplished_ready", Array{int64_t(net->My_Player_Num)});
    }
}

// The sender counts, never the argument: a peer may only say it is ready itself.
void Global::mission_accomplished_ready(int player_platform_id) {
    NetWorkManager* net = NetWorkManager::get_online();
    if (!net || !net->is_Server) return;
    // A sender of 0 means the call did not come over the network, so this machine's own number
    // stands in for it.
    const int sender = net->rpc_sender() != 0 ? net->rpc_sender() : net->My_Player_Num;
    if (sender != player_platform_id) log_info(cat("就绪消息的编号与发送者不符，按发送者计：", sender));
    mark_ready(sender);
}

void Global::mark_ready(int player) {
    NetWorkManager* net = NetWorkManager::get_online();
    if (!net) return;
    // Only numbers in the player list may enter the ready list.
    if (!net->Network_Player_List.has(int64_t(player))) {
        log_warning(cat("非玩家的就绪消息已丢弃：", player));
        return;
    }
    // A player who reports twice is listed once. With players 1 and 7, the first report from 1
    // leaves [1] and ends nothing, a second from 1 changes nothing, and the one from 7 completes
    // the list.
    if (!net->Network_Ready_List.has(int64_t(player))) net->Network_Ready_List.push_back(int64_t(player));
    if (!ready_players_cover_all()) return;
    // Emptied before the mission ends, so these reports cannot count towards another one.
    net->Network_Ready_List = Array();
    mission_accomplished_real();
}

bool Global::ready_players_cover_all() const {
    const NetWorkManager* net = NetWorkManager::get_online();
    // An empty player list counts as not ready; the loop below would find nobody missing and
    // answer true.
    if (!net || net->Network_Player_List.empty()) return false;
    // Checked player by player and not by comparing sizes, so the entry of someone who has left
    // cannot stand in for someone still playing.
    for (const Variant& player : net->Network_Player_List.keys())
        if (!net->Network_Ready_List.has(player)) return false;
    return true;
}

// ---- bookkeeping -------------------------------------------------------------------------

void Global::mission_accomplished_real() {
    // Lowering the flag below makes this guard work: a second call during the delay finds it false
    // and returns, so the bookkeeping and the return are not started twice.
    if (!is_In_Mission_Map) return;
    log_info("任务完成");
    is_In_Mission_Map = is_Night = is_NoFly_Zone = false;
    if (Character_Player_Control* p = get_player()) p->out_prepare();
    spawn(mission_accomplished_task());
}

Task Global::mission_accomplished_task() {
    co_await wait(ACCOMPLISHED_DELAY);
    // The bookkeeping must come before the return to the base, because that return saves the game,
    // and the save has to hold the removed card and the new threat levels. A client skips this
    // step.
    if (!NetWorkManager::is_client()) mission_bookkeeping();
    if (GameData* data = GameData::get()) data->generate_news();
    mission_accomplished_back_to_base();
    if (PlayerUI* ui = ui_of(get_player())) ui->hide_coin_m();
}

void Global::mission_bookkeeping() {
    // The mission type decides what changes. "Sundries" and scripted missions leave the board and
    // the threat alone, a gathering moves only the threat, a final mission removes its main
    // mission and resets the levels, and other types lose their card and move the threat.
    const Variant type = Current_Intelligence.get("Mission_Type");
    if (type == Variant("Sundries")) return;
    if (scripted_mission_running()) {
        log_info("剧情任务完成");
        return;
    }
    if (type == Variant("Intelligence_Gather")) {
        change_threat_level_after_mission();
    } else if (type == Variant("Final")) {
        remove_main_mission();
        if (GameData* data = GameData::get()) data->reset_threat_level();
        show_threat_notice("K_Threat_Level_Reset", "");
    } else {
        remove_played_card();
        change_threat_level_after_mission();
    }
}

// The board leaves 0 for cards it has no place for, so the place counts only
// when the card there is the one played.
void Global::remove_played_card() {
    GameData* data = GameData::get();
    if (!data) return;
    // A reference, so the removal below changes the list held by GameData and not a copy.
    Array& cards = data->Intelligence_Unlocked_List;
    const Variant index = Current_Intelligence.get("Index");
    int64_t at = Current_Intelligence_Num;
    // If the remembered place is 0 but row 0 carries another "Mission_Index", the list is searched
    // for the card that was really played. A place outside the list is handled the same way.
    if (at < 0 || at >= cards.size() || cards.get(at).as_dictionary().get("Mission_Index") != index)
        at = row_of_mission(cards, index);
    if (at < 0) {
        log_warning(cat("未找到要移除的情报：", index.as_string()));
        return;
    }
    cards.remove(at);
    log_info("情报已移除");
}

void Global::remove_main_mission() {
    GameData* data = GameData::get();
    if (!data) return;
    const Variant index = Current_Intelligence.get("Index");
    const int64_t at = row_of_mission(data->Current_Unlocked_Main_Mission_List, index);
    // A mission that is not in the list is passed over without a warning, and the "M0" test below
    // still runs.
    if (at >= 0) {
        data->Current_Unlocked_Main_Mission_List.remove(at);
        log_info("主线任务已移除");
    }
    if (index == Variant("M0")) data->First_Mission_Has_been_completed = true;
}

void Global::change_threat_level_after_mission() {
    GameData* data = GameData::get();
    if (!data) return;
    // The same clamp as in area_name, so both tables here are indexed within their four rows.
    const int area = std::clamp(int(Map_Area), 0, 3);
    // The played area changes by Threat_level_Increments and one of the other three is lowered.
    // After a Factory mission with an increment of 2, Factory gains 2; a draw of 5 gives 5 % 3 =
    // 2, which picks City, and the notice reads "工厂+2".
    data->increase_threat_level(area_name(Map_Area), Threat_level_Increments);
    data->reduce_threat_level(area_name(OTHER_AREA[area][Rng::global().randi() % 3]));
    const String local = LOCAL_AREA_NAMES[area];
    // A negative number prints its own minus sign, so only the raised text needs a "+" put in.
    // Zero takes the reduced text.
    if (Threat_level_Increments > 0)
        show_threat_notice("K_Threat_Level_Raised", cat(local, "+", Threat_level_Increments));
    else
        show_threat_notice("K_Threat_Level_Reduced", cat(local, Threat_level_Increments));
}

void Global::random_reduce_threat_level() {
    if (GameData* data = GameData::get()) data->reduce_threat_level(area_name(ANY_AREA[Rng::global().randi() % 4]));
}

void Global::show_threat_notice(const String& key, const String& text) {
    PlayerUI* ui = ui_of(get_player());
    // The levels have already changed when this is called, so without a notification page only the
    // message is lost.
    if (!ui || !ui->Notification_UI) {
        log_warning(cat("没有通知界面，威胁等级通知未显示：", key));
        return;
    }
    ui->Notification_UI->show_notification_delay(key, text, THREAT_ICON, false, THREAT_NOTICE_DELAY);
}

// ---- back to the base --------------------------------------------------------------------

void Global::mission_accomplished_back_to_base() {
    log_info("完成任务回到基地");
    send_msg("完成任务回到基地", "Yellow");
    // Lowered again here because a peer enters this method through the remote call below and need
    // not have passed through mission_accomplished_real.
    is_In_Mission_Map = is_Night = is_NoFly_Zone = false;
    NetWorkManager* net = NetWorkManager::get_online();
    if (net) {
        net->puppet_rpc(this, "mission_accomplished_back_to_base", Array());
        set_camera_mode(false);
    }
    change_scene_to("Map_Base");
    Character_Player_Control* player = get_player();
    if (PlayerUI* ui = ui_of(player)) {
        ui->hide_boss_HP();
        ui->hide_coin_m();
    }
    if (player) player->hide_team();
    back_to_base_players();
    // The teaching mission ends without save_game here: its save is still to be named, and the
    // prompt for that waits for the map. With no player to prompt, the ordinary save is made.
    const bool teaching = scripted_mission_running() && Mission_System->Current_Mission_Name == TEACH_MISSION;
    if (teaching && player) {
        // The base sets its players going as it is built, a frame from now;
        // the name prompt holds the player from the moment the base stands.
        signal_Map_Ready.connect(this, [this](const String&) { ask_first_save_name(); }, CONNECT_ONESHOT);
    } else if (GameData* data = GameData::get()) {
        data->save_game();
    }
    if (Sound_UI) Sound_UI->play_BGM(BASE_MUSIC);
    if (net)
        if (PlayerUI* ui = ui_of(player)) ui->hide_coin_m();
}

void Global::ask_first_save_name() {
    Character_Player_Control* player = get_player();
    if (!player) {
        log_warning("没有玩家，不请求新存档名称");
        return;
    }
    // Set when the map is ready, since back_to_base_players has put the player to NORMAL before
    // that and would undo an earlier DISABLE.
    player->state = Character_Player_Basic::DISABLE;
    if (PlayerUI* ui = ui_of(player)) ui->new_save();
}

void Global::back_to_base_players() {
    const bool online = NetWorkManager::get_online() != nullptr;
    // The carried players are held by id, and an id that no longer yields a player is skipped.
    for (ObjectId id : carried_players()) {
        auto* p = object_cast<Character_Player_Basic>(id);
        if (!p) continue;
        // Online the state goes through change_state; alone the field is written directly.
        if (online)
            p->change_state(Character_Player_Basic::NORMAL);
        else
            p->state = Character_Player_Basic::NORMAL;
        p->reset_health();
        p->clear_buff();
        if (WeaponSystem* weapons = weapons_of(p)) weapons->remove_all_warhead();
    }
    // Only this machine's own player has its camera released.
    if (Character_Player_Control* player = get_player()) player->Lock_Camera = false;
}

void Global::back_to_base() {
    is_Game_Over = false;
    Character_Player_Control* player = get_player();
    if (player) {
        player->reset();
        player->hide_team();
    }
    if (NetWorkManager* net = NetWorkManager::get_online()) {
        // The local player was reset above, so it is left out here and not reset twice.
        for (ObjectId id : carried_players())
            if (auto* p = object_cast<Character_Player_Basic>(id); p && p != player) p->reset();
        net->puppet_rpc(this, "back_to_base", Array());
        set_camera_mode(false);
    }
    GameData* data = GameData::get();
    // The flag still tells where the defeat happened, which is why it is lowered only at the end.
    // In a mission the base is loaded and the last base save restored; elsewhere the player is put
    // back at the starting position of the current scene and given the saved guns again.
    if (is_In_Mission_Map) {
        change_scene_to("Map_Base");
        if (data) data->load_save_data(data->Last_Base_SaveData);
    } else if (Node* scene = get_current_scene(); scene && player) {
        player->set_global_position(beginning_of(scene, "BeginningPosition"));
        rearm_last_loaded_guns();
    }
    is_In_Mission_Map = is_Night = is_NoFly_Zone = false;
}

// The rows with an "Index" are numbered 1, 2, 3 in order; a row whose index
// the catalogue lacks leaves its slot empty.
void Global::rearm_last_loaded_guns() {
    GameData* data = GameData::get();
    WeaponSystem* weapons = weapons_of(get_player());
    if (!data || !weapons) return;
    // The defaults turn a save without "Player" or "Weapons" into an empty list, so no gun is
    // added.
    const Dictionary player = data->Current_Load_Save_Data.get("Player", Dictionary()).as_dictionary();
    const Array rows = player.get("Weapons", Array()).as_array();
    int slot = 0;
    for (int64_t i = 0; i < rows.size() && slot < SAVED_GUN_SLOTS; ++i) {
        const Dictionary row = rows.get(i).as_dictionary();
        if (!row.has("Index")) continue;
        // Counted before the catalogue check, which is what keeps a slot empty for an unknown gun.
        // Rows of a known gun, a row without "Index", an unknown gun and another known gun fill
        // slot 1, nothing, leave slot 2 empty, and fill slot 3.
        ++slot;
        if (!row.get("Index").is<String>() || !data->All_Props.has(row.get("Index"))) {
            log_warning(cat("武器不在道具表中，槽位留空：", row.get("Index").as_string()));
            continue;
        }
        // A warhead counts as fitted only when the flag is true and its type is a string.
        // Otherwise the gun gets the type "Original" and is passed as not fitted.
        const bool fitted = row.get("Has_Warhead") == Variant(true) && row.get("Warhead_Type").is<String>();
        const String type = fitted ? row.get("Warhead_Type").as_string() : String("Original");
        weapons->add_initial_weapon_in_slot(row.get("Index").as_string(), fitted, type,
                                            WeaponSystem::FITTED_WARHEAD_HP, slot);
    }
}

}  // namespace ff::game
