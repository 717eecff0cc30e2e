// Global's mission life: taking a card, starting, the rooms, the litter caps,
// the end of a mission and the two returns to the base.
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/GameData/Mission_Data.h"
#include "game/Maps/Global.h"
#include "game/Maps/Mission_System/Mission_System.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Pickable_Props/Magazine.h"
#include "game/UI/Notification_UI/Notification_S_UI.h"
#include "game/UI/PlayerUI.h"
#include "game/UI/Player_UI/NPC_Communication_UI.h"

#include <algorithm>

namespace ff::game {

namespace {

// An absent key passes, because the card may leave these flags out. A key that is present must
// hold a real bool, so a 1 or a "true" is refused.
bool optional_bool(const Dictionary& card, const char* key) {
    return !card.has(key) || card.get(key).type() == Variant::BOOL;
}

// A missing key reads as false, so the caller needs no separate has() test.
bool is_true(const Dictionary& card, const char* key) { return card.get(key, false) == Variant(true); }

PlayerUI* ui_of(Character_Player_Control* player) { return player ? player->UI : nullptr; }

// The catalogue row a card must match: its "Index"'s, or, for an area's
// gathering card, which carries none, that area's gathering template.
Dictionary catalogue_row(const Dictionary& card) {
    // An empty result is how a missing row, missing game data and a row that is no dictionary are
    // all reported. checked_intelligence then finds no "Start_Map_Path" in it to equal the card's,
    // and refuses the card.
    GameData* data = GameData::get();
    if (!data || !data->Mission_Data) return {};
    const Variant row = card.has("Index") ? data->Mission_Data->get_record(card.get("Index").as_string())
                                          : data->Mission_Data->get_template(card.get("Map_Area").as_string());
    return row.is<Dictionary>() ? row.get<Dictionary>() : Dictionary();
}
}  // namespace

// The order follows the numeric values of Map_Areas. A value outside 0 to 3 is pulled to the
// nearer end, so 7 gives "City" and -1 gives "Jungle", and the table is not read out of bounds.
const char* Global::area_name(Map_Areas area) {
    static constexpr const char* NAMES[] = {"Jungle", "Factory", "Mountains", "City"};
    return NAMES[std::clamp(int(area), 0, 3)];
}

bool Global::scripted_mission_running() const { return Mission_System && Mission_System->Mission_Activated; }

// ---- the card ----------------------------------------------------------------------------

Variant Global::checked_intelligence(const Dictionary& intel) const {
    // The tests run in order and the first to fail names the fault in the log. A nil result means
    // refused; otherwise the caller gets its own copy of the card with the threat level brought
    // into range. The type of the threat is tested, not its range, since the range is repaired
    // below.
    const Variant length = intel.get("Total_Map_Length");
    const Variant threat = intel.get("Threat_Level");
    const Variant path = intel.get("Start_Map_Path");
    const char* fault = nullptr;
    if (!is_record_area(intel.get("Map_Area")))
        fault = "Map_Area";
    else if (length.type() != Variant::INT || length.as_int() < 1)
        fault = "Total_Map_Length";
    else if (threat.type() != Variant::INT)
        fault = "Threat_Level";
    else if (!optional_bool(intel, "is_Night") || !optional_bool(intel, "NoFly_Zone") ||
             !optional_bool(intel, "Hotel_Cover"))
        fault = "is_Night/NoFly_Zone/Hotel_Cover";
    else if (!path.is<String>() || !SceneRegistry::get().has(path.as_string()) ||
             catalogue_row(intel).get("Start_Map_Path") != path)
        fault = "Start_Map_Path";
    if (fault) {
        log_warning(cat("任务信息无效（", fault, "），未采用"));
        return {};
    }
    // A deep copy, so that writing the clamped level does not change the dictionary the caller
    // passed in.
    Dictionary card = intel.duplicate(true);
    const GameData* data = GameData::get();
    // std::clamp needs its lower bound not above its upper one, hence the max with 0. Without game
    // data the limit is 8: a threat of 11 becomes 8 and one of -2 becomes 0.
    const int64_t limit = std::max(0, data ? data->Threat_Level_Limit : 8);
    card.set("Threat_Level", std::clamp<int64_t>(threat.as_int(), 0, limit));
    return card;
}

// A refused card leaves the earlier Current_Intelligence in place, but card_refused_ stays set
// until a good card arrives. start_mission reads that flag, so a refusal cannot start the mission
// of the card before it.
void Global::set_intelligence(const Dictionary& intel) {
    const Variant card = checked_intelligence(intel);
    card_refused_ = card.is_nil();
    if (card_refused_) return;
    Current_Intelligence = card.as_dictionary();
    Total_Map_Length = int(Current_Intelligence.get("Total_Map_Length").as_int());
    log_info(cat("当前地图房间数：", Total_Map_Length));
    // Past this point only a client goes on: its player is told that the card has changed.
    if (!NetWorkManager::is_client()) return;
    if (Character_Player_Control* player = get_player())
        player->call_part_named(
            "UI/PlayerUI/NPC_Communication_UI", "show_NPC_dialog",
            Array{"K_ChickAdjutant", NPC_Communication_UI::ADJUTANT_ICON, "K_Current_Intelligence_Update"});
}

// ---- starting ----------------------------------------------------------------------------

void Global::reset_statistics() {
    // Milliseconds from the engine's clock, held as a double.
    Start_Time = double(ticks_msec());
    Enemy_Kill_Number = Beast_Card_Num = CurrentMap_Enemy_Amount = Beast_Card_Basic = 0;
    // What change_threat_level_after_mission adds to the mission's area if nothing alters it
    // during the mission.
    Threat_level_Increments = 2;
    // Rooms are counted from 1, and go_next_room_task adds one for each later room.
    Current_Room_Num = 1;
    No_Revive = false;
    if (Character_Player_Control* p = get_player()) {
        p->Coin_Obtained = p->Coin_Spent = p->Diamond_Spent = p->Diamond_Obtained = 0;
        p->Alloy_Stored_Num = p->Herb_Stored_Num = p->Chip_Stored_Num = 0;
    }
}

// The refusals come first, so a rejected start touches neither the statistics nor the peers. The
// card has two tests to pass: card_refused_ remembers that the latest card was turned down, and
// Current_Intelligence itself is checked afresh.
void Global::start_mission() {
    if (is_In_Mission_Map) {
        log_warning("开始任务失败，因为已在任务中");
        return;
    }
    if (card_refused_ || checked_intelligence(Current_Intelligence).is_nil()) {
        log_warning("开始任务失败，任务信息无效");
        return;
    }
    reset_statistics();
    Map_Bricks_Array = Array();
    NetWorkManager* net = NetWorkManager::get_online();
    if (net) {
        // Readiness said before this mission counts for none of it.
        net->Network_Ready_List = Array();
        net->puppet_rpc(this, "start_mission", Array());
        set_camera_mode(true);
    }
    log_info("开始任务");
    send_msg("开始任务 Start_mission", "Yellow");
    // From here a second start is refused, and mission_accomplished_real, which returns at once
    // while this is false, can end the mission.
    is_In_Mission_Map = true;
    Threat_level = int(Current_Intelligence.get("Threat_Level").as_int());
    Map_Area = area_from_record(Current_Intelligence.get("Map_Area"));
    // The card can only raise these two flags. They are lowered when a mission ends and on both
    // returns to the base.
    if (is_true(Current_Intelligence, "is_Night")) is_Night = true;
    if (is_true(Current_Intelligence, "NoFly_Zone")) is_NoFly_Zone = true;
    Map_start = Current_Intelligence.get("Start_Map_Path").as_string();
    change_scene_to("Map_Start");
    if (net)
        if (PlayerUI* ui = ui_of(get_player())) ui->show_coin_m();
    if (Character_Player_Control* p = get_player()) p->Invisible_Detect_Area_Num = 0;
    TrapMap_Generated = false;
    Player_has_Follower = false;
    Follower_List = Dictionary();
    has_Hotel_Saved = false;
    is_Game_Over = false;
    Scrap_Prop_Back_to_Base = true;
    Load_Checkpoint_Mode = false;
    reset_chick_skill();
    // The checkpoint of a restart: a debug start or an unnamed run never saved on boarding.
    if (GameData* data = GameData::get()) data->get_save_date();
}

// The control node is reached through the generic Node interface, with the property set by name.
// insert() reports true only for a new entry, so a missing node is logged once and not at every
// call.
void Global::set_camera_mode(bool multiplayer) {
    Character_Player_Control* player = get_player();
    Node* control = player ? object_cast<Node>(player->Network_Player_Control) : nullptr;
    if (control) {
        control->set("Multiplayer_Camera_Mode", multiplayer);
    } else if (missing_parts_.insert("Multiplayer_Camera_Mode").second) {
        log_info("玩家没有网络控制节点，多人镜头模式跳过");
    }
}

void Global::show_mission_title() {
    const String threat = cat(Threat_level);
    const String title = Current_Intelligence.get("Title", "").as_string();
    const String area = area_label_key(Current_Intelligence.get("Map_Area"));
    if (PlayerUI* ui = ui_of(get_player())) ui->show_mission_title(threat, title, area);
}

// ---- rooms -------------------------------------------------------------------------------

void Global::go_next_room() {
    // Returns before the room changes: the player is prepared and the signal sent now, while the
    // counter and the scene follow in the spawned task after NEXT_ROOM_DELAY.
    log_info("进入下一张地图");
    send_msg("正在进入下一张地图", "Yellow");
    // Only the server passes the step on, so a client that runs this because of the remote call
    // does not send it out again.
    if (NetWorkManager* net = NetWorkManager::get_online(); net && net->is_Server)
        net->puppet_rpc(this, "go_next_room", Array());
    if (Character_Player_Control* p = get_player()) p->out_prepare();
    signal_reset_chick_skill_2.emit();
    spawn(go_next_room_task());
}

Task Global::go_next_room_task() {
    co_await wait(NEXT_ROOM_DELAY);
    // Raised after the wait, so code that runs during the delay still sees the number of the room
    // being left.
    Current_Room_Num += 1;
    log_info(cat("当前地图房间序号：", Current_Room_Num));
    // Only an explicit false leads to the room without the hotel. A card that lacks the key takes
    // the default, true, and gets the hotel.
    if (Current_Intelligence.get("Hotel_Cover", true) == Variant(false))
        change_scene_to("Map_start_Safe");
    else
        change_scene_to("Map_start_Hotel");
}

void Global::save_hotel() {
    NetWorkManager* net = NetWorkManager::get_online();
    if (net) net->puppet_rpc(this, "save_hotel", Array());
    // Saving and moving on belong to the server or to a solo player. A client just sets the flag
    // and shows the notice below, and is moved by the server's own go_next_room call.
    if (!net || net->is_Server) {
        if (GameData* data = GameData::get()) data->save_game_hotel();
        go_next_room();
    }
    has_Hotel_Saved = true;
    PlayerUI* ui = ui_of(get_player());
    if (ui && ui->Notification_S_UI) ui->Notification_S_UI->display_notification("K_Checkpoint_Logged", "", "White");
}

// ---- litter ------------------------------------------------------------------------------

namespace {
// Appends `item`; the oldest in the list when that takes it over `cap`.
Node* add_capped(std::vector<ObjectId>& list, Node* item, int cap) {
    if (!item) return nullptr;
    list.push_back(item->get_instance_id());
    // The oldest is handed back but stays in the list until an erase method takes it out. With a
    // cap of 2, the third item appended returns the first, and the first two return null.
    return int(list.size()) > cap ? object_cast<Node>(list.front()) : nullptr;
}

void erase_from(std::vector<ObjectId>& list, const Node* item) {
    // std::erase drops every entry with this id, so an item that was added twice leaves nothing
    // behind. A null item changes nothing.
    if (item) std::erase(list, item->get_instance_id());
}
}  // namespace

// Freed at the end of the frame: two drops in one frame pick the same oldest.
void Global::add_to_pickable_gun_list(Node* gun) {
    if (Node* oldest = add_capped(Pickable_Gun_List, gun, MAX_PICKABLE_GUNS)) oldest->queue_free();
}

void Global::erase_pickable_gun_list(Node* gun) { erase_from(Pickable_Gun_List, gun); }

void Global::add_to_magazine_lsit(Node* magazine) {
    // Below the cap the cast receives null and yields null, so nothing happens. Over it, the
    // oldest is ended through its own dead() and not by a direct queue_free as guns are.
    if (auto* oldest = dynamic_cast<Magazine*>(add_capped(Magazine_Lsit, magazine, MAX_MAGAZINES))) oldest->dead();
}

void Global::erase_magazine_lsit(Node* magazine) { erase_from(Magazine_Lsit, magazine); }

}  // namespace ff::game
