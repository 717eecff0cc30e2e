// Map_Start's life: the ready step, the nine-step assembly machine, the
// area's background and the alarm relay.
#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Building/Helicopter.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Character/Player_Camera.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Maps/Map_Brick.h"
#include "game/Maps/Map_Start.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_UI.h"

namespace ff::game {

namespace {
// Pairs the day background's scene path with the id handed to play_AMB; set_map adds "_Night" to
// the path at night, so each background needs a scene registered under both names.
struct Area_Scene {
    const char* background;
    uint32_t ambience;
};
// By Map_Types.
constexpr Area_Scene AREA_SCENES[] = {
    {"Environment/BackGroud_Jungle", 1006024461u},
    {"Environment/BackGroud_Factory", 3718618848u},
    {"Environment/BackGroud_Mountain", 731080487u},
    {"Environment/BackGroud_City", 4059359267u},
};
// Odds are the top of a draw from 1, where only a 1 counts: 4 gives one chance in four, 5 one in
// five.
constexpr int SNOWSTORM_ODDS = 4;
constexpr int TRAP_ODDS = 5;

// Null both offline and on a client, so a non-null result is enough to justify sending to the
// clients or waiting for them.
NetWorkManager* online_host() {
    NetWorkManager* net = NetWorkManager::get_online();
    return net && net->is_Server ? net : nullptr;
}

NetWorkManager* online_client() {
    NetWorkManager* net = NetWorkManager::get_online();
    return net && !net->is_Server ? net : nullptr;
}

// Host or offline: the machine that draws and decides.
bool decides() { return !NetWorkManager::is_client(); }
}  // namespace

// Prepares the scene but builds no room. Processing stays off until create_level turns it on, so
// the step machine cannot start early, and map_ready is connected here, long before step 7 emits
// it.
void Map_Start::_ready() {
    Node2D::_ready();
    Rng::global().randomize();
    Global* global = Global::get();
    if (global) signal_map_ready.connect(global, &Global::Map_Ready);
    if (is_Hotel_Start) Generate_position = HOTEL_FIRST_BRICK;
    set_map();
    set_process(false);
    if (global && global->is_Night)
        if (Node* chick = get_node_or_null("Chick")) chick->queue_free();
    // A client's first wait point: its scene stands.
    report_ready_to_host();
}

void Map_Start::set_map() {
    const Global* global = Global::get();
    const int area = global ? int(global->Map_Area) : 0;
    // The range check guards the table lookup below: an area of -1 or one past City falls back to
    // Jungle.
    Map_Type = area >= 0 && area <= City ? Map_Types(area) : Jungle;
    const Area_Scene& scene = AREA_SCENES[Map_Type];
    const bool night = global && global->is_Night;
    add_scene(night ? cat(scene.background, "_Night") : String(scene.background), {}, "BackGround");
    if (SoundUi* sound = SoundUi::get()) sound->play_AMB(scene.ambience);
    // The tests run left to right, so the draw is made only on a mountain map and only by the host
    // or an offline game. Clients never roll; they learn the result through the remote call in
    // start_snowstorm.
    if (Map_Type == Mountain && decides() && Rng::global().randi_range(1, SNOWSTORM_ODDS) == 1) start_snowstorm();
}

void Map_Start::start_snowstorm() {
    Global* global = Global::get();
    if (Character_Player_Control* player = global ? global->get_player() : nullptr)
        if (auto* camera = dynamic_cast<Player_Camera*>(player->Player_Camera)) camera->start_snowstorm();
    // On a client online_host() is null, so the call it receives starts the storm locally and is
    // not sent on again.
    if (NetWorkManager* net = online_host()) net->remote_rpc(this, "start_snowstorm", Array());
}

// A whole-number card value over a Global counter; anything else keeps the default.
void copy_card_int(const Dictionary& card, const char* key, int& into) {
    // An absent key is normal and keeps the default silently; only a value of another type is
    // logged.
    const Variant* v = card.find(key);
    if (!v) return;
    if (v->is<int64_t>())
        into = int(v->get<int64_t>());
    else
        log_warning(cat("情报的 ", key, " 不是整数：", v->as_string(), "，用默认值"));
}

// Rewinds the machine to step 0 and switches processing on. The card values are copied before this
// function returns, so they stand before _process runs the first step.
void Map_Start::create_level() {
    Current_Step = 0;
    set_process(true);
    set_player();
    if (Global* global = Global::get()) {
        copy_card_int(global->Current_Intelligence, "Threat_level_Increments", global->Threat_level_Increments);
        copy_card_int(global->Current_Intelligence, "Beast_Card_Basic", global->Beast_Card_Basic);
    }
}

void Map_Start::set_player() {
    Global* global = Global::get();
    if (!global) return;
    // Helicopter starts leave the players to the helicopter's entry; hotel starts have none and
    // show the carried players directly.
    if (!is_Hotel_Start) {
        if (auto* heli = dynamic_cast<Helicopter*>(get_node_or_null("Helicopter")))
            heli->enter_map();
        else if (decides())
            log_warning("起始地图缺少直升机");
        return;
    }
    // Ids that no longer lead to a Character_Player_Basic are skipped.
    for (ObjectId id : global->carried_players())
        if (auto* player = object_cast<Character_Player_Basic>(id)) {
            player->play_show_anim();
            player->state = Character_Player_Basic::NORMAL;
        }
}

void Map_Start::_process(double) { create_level_in_step(); }

// Compares the reports with the player list less one, since the host never reports: with three
// players, two reports are enough. Offline it is true at once. Clearing uses the reports up, so
// the next wait point has to collect new ones.
bool Map_Start::clients_ready(bool clear) const {
    NetWorkManager* net = online_host();
    if (!net) return true;
    if (net->Network_Ready_List.size() < net->Network_Player_List.size() - 1) return false;
    if (clear) net->Network_Ready_List = Array();
    return true;
}

void Map_Start::report_ready_to_host() {
    NetWorkManager* net = online_client();
    if (net) net->master_rpc(net, "master_network_player_ready", Array{int64_t(net->My_Player_Num)});
}

// Runs at most one step per frame. A case that returns early is tried again on the next frame,
// while one that breaks moves Current_Step on, so work placed before a waiting return would be
// repeated.
void Map_Start::create_level_in_step() {
    Global* global = Global::get();
    switch (Current_Step) {
    case 0:
        // A client leaves the machine here for good; the host sends it the brick list in step 2.
        if (online_client()) {
            set_process(false);
            return;
        }
        if (!clients_ready()) return;
        break;
    case 1:
        // A list that already holds bricks is kept, and a hotel start never builds one here.
        if (global && global->Map_Bricks_Array.empty() && !is_Hotel_Start) create_map_array();
        choose_enemy();
        set_enemy_available_prop_list();
        break;
    case 2:
        // The list must be final by now, because the clients receive the same array the host
        // builds from on the next line.
        if (NetWorkManager* net = online_host())
            net->remote_rpc(this, "create_level_net", Array{global ? global->Map_Bricks_Array : Array()});
        create_map();
        break;
    case 3:
        // With no branch points there is nothing to wait for or to signal, so the step passes at
        // once. Step 5 treats random houses the same way.
        if (All_Map_Branch_Num > 0) {
            if (!clients_ready()) return;
            signal_set_Map_Branch.emit();
        }
        break;
    case 4: set_trap_room(); break;
    case 5:
        if (All_Random_House_Num > 0) {
            if (!clients_ready()) return;
            signal_Random_House_generate.emit();
        }
        break;
    case 6:
        set_room_enemies();
        // Holds the online host in this step until each brick has had its turn; offline the count
        // already equals the size.
        if (Room_Has_Set_Enemy_Num < Map_Bricks_Current_Room.size() && online_host()) return;
        break;
    case 7:
        // Treasure is placed before map_ready goes out, so listeners find the room filled.
        create_treasure();
        signal_map_ready.emit();
        break;
    default:
        // A checkpoint is loaded one frame after map_ready, once assembly is over; then processing
        // stops.
        if (global && global->Load_Checkpoint_Mode) global->load_save();
        set_process(false);
        return;
    }
    ++Current_Step;
}

// Offline every brick at once; the online host one brick a frame while the
// clients keep up.
void Map_Start::set_room_enemies() {
    if (!online_host()) {
        for (const Variant& v : Map_Bricks_Current_Room)
            if (auto* brick = object_cast<Map_Brick>(v.as_object_id())) brick->set_enemy();
        Room_Has_Set_Enemy_Num = int(Map_Bricks_Current_Room.size());
        return;
    }
    // A room without bricks lands here at once; a full set of reports is still used up.
    if (Room_Has_Set_Enemy_Num >= Map_Bricks_Current_Room.size()) {
        clients_ready();
        return;
    }
    // Passing false leaves the reports in the list, so one full set can serve the whole run of
    // bricks; the last brick clears it.
    if (!clients_ready(false)) return;
    // The count advances even if the entry is no Map_Brick, so a bad entry cannot stall the step.
    const Variant& v = Map_Bricks_Current_Room[Room_Has_Set_Enemy_Num++];
    if (auto* brick = object_cast<Map_Brick>(v.as_object_id())) brick->set_enemy();
    if (Room_Has_Set_Enemy_Num >= Map_Bricks_Current_Room.size()) clients_ready();
}

void Map_Start::set_trap_room() {
    Global* global = Global::get();
    const GameData* data = GameData::get();
    if (!global || !data) return;
    if (global->Current_Intelligence.get("Mission_Type").as_string() != "Intelligence_Gather" ||
        !data->Intelligence_Gather_Factory_Unlocked || global->TrapMap_Generated)
        return;
    // Drawn only after the card, unlock and once-only tests have passed.
    if (Rng::global().randi_range(1, TRAP_ODDS) != 1) return;
    std::vector<Map_Brick*> candidates;
    for (const Variant& v : Map_Bricks_Current_Room)
        if (auto* brick = object_cast<Map_Brick>(v.as_object_id()))
            if (!brick->Map_Intelligence && brick->Generate_Enemy && !brick->Treasure_pos_List.empty())
                candidates.push_back(brick);
    if (candidates.empty()) return;
    candidates[Rng::global().randi_range(0, int64_t(candidates.size()) - 1)]->set_as_trap();
    // Set only when a trap was really placed, so a room without candidates leaves the chance open
    // for a later one.
    global->TrapMap_Generated = true;
}

// A client's branch points and placeholders count down; at zero it reports.
void Map_Start::set_Map_Branch_complete() {
    if (!online_client()) return;
    // Reports exactly once, on the call that reaches zero: from 3 the counter goes 2, 1, 0 and the
    // third call reports. The counter must hold its full total before the first completion.
    if (--All_Map_Branch_Num == 0) report_ready_to_host();
}

void Map_Start::random_house_complete() {
    if (!online_client()) return;
    if (--All_Random_House_Num == 0) report_ready_to_host();
}

// Compares x only and does not stop at the first match, so bricks sharing a stretch of x are all
// alerted.
void Map_Start::alert(double x_pos) {
    for (const Variant& v : Map_Bricks_Current_Room)
        if (auto* brick = object_cast<Map_Brick>(v.as_object_id())) {
            const double left = brick->get_position().x;
            if (left < x_pos && x_pos < left + BRICK_WIDTH) brick->alert();
        }
}

void Map_Start::add_scene(const String& path, Vector2 at, const String& name) {
    Node* node = SceneRegistry::get().has(path) ? SceneRegistry::get().instance(path) : nullptr;
    if (!node) {
        log_error(cat("未知场景：", path, "，已跳过"));
        return;
    }
    // Name and position are set before add_child, so the node joins the map with both in place. A
    // node that is no Node2D is added without the position.
    if (!name.empty()) node->set_name(name);
    if (auto* body = dynamic_cast<Node2D*>(node)) body->set_position(at);
    add_child(node);
}

}  // namespace ff::game
