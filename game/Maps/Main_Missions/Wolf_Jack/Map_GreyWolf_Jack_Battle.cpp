// The boss map's start: its ready step (hotel, allies, clerk, the boss's
// hooks), create_level, the enemy menu and props, and the allies' talks.
#include "game/Maps/Main_Missions/Wolf_Jack/Map_GreyWolf_Jack_Battle.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Building/Hotel_Bar.h"
#include "game/Building/Hotel_Reception.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Character/Enemy/GreyWolf_Jack/GreyWolf_Jack.h"
#include "game/Character/NPC/NPC_basic.h"
#include "game/Character/Player_Camera.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Notification_UI/Notification_S_UI.h"
#include "game/UI/PlayerUI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Map_GreyWolf_Jack_Battle)

// An ally, the first assist it can give before the battle, and what its talk's end says.
struct Boss_Map_Ally {
    const char* node;
    const char* message;
    // A pointer to member, so one loop can read a different GameData list for each ally.
    Array GameData::*assists;
    const char* first_assist;
    // Names the map's own flag for this ally, set during set-up and read when the talk ends.
    bool Map_GreyWolf_Jack_Battle::*unlocked;
    const char* notice;
};

namespace {
// This one table drives set-up, removal and the end of each talk. A new ally needs a row whose
// message equals the one its talk emits, or after_conversation will not recognise it.
const Boss_Map_Ally ALLIES[] = {
    {"Environment/NPC_PigSally", "NPC_PigSally_after_conversation", &GameData::PigSally_Available_Assist, "P0",
     &Map_GreyWolf_Jack_Battle::PigSally_Assist_Unlocked, "K_Assist_Bombing"},
    {"Environment/NPC_Victor", "NPC_Victor_after_conversation", &GameData::Victor_Available_Assist, "V0",
     &Map_GreyWolf_Jack_Battle::Victor_Assist_Unlocked, "K_Assist_Clone"},
    {"Environment/NPC_Ed", "NPC_Ed_after_conversation", &GameData::ToadEd_Available_Assist, "E0",
     &Map_GreyWolf_Jack_Battle::ToadEd_Assist_Unlocked, "K_Assist_Life_Bottle"},
};

// The first-run menu: hyenas and wolves of fixed strength.
Array first_run_menu() {
    // The rows use the same keys that fill_enemy_menu writes, so both sources can fill the same
    // list.
    return Array{Dictionary{{"Enemy_Name", "Enemy_Hyena"},
                            {"Enemy_Path", "Character/Enemy/Enemy_Hyena/Enemy_Hyena"},
                            {"Equipment_Level_Limit", 4},
                            {"Equipment_Point", 4},
                            {"Enemy_Point", 2}},
                 Dictionary{{"Enemy_Name", "Enemy_Wolf"},
                            {"Enemy_Path", "Character/Enemy/Enemy_Wolf"},
                            {"Equipment_Level_Limit", 5},
                            {"Equipment_Point", 5},
                            {"Enemy_Point", 2}}};
}

// Returns an empty dictionary when no row has the index, so the caller can read a key from the
// result without a check.
Dictionary assist_row(const Array& assists, const char* index) {
    for (const Variant& row : assists)
        if (row.as_dictionary().get("Assist_Index") == Variant(String(index))) return row.as_dictionary();
    return Dictionary();
}

// Missing game data counts as done. The map then takes the later-run path, which does not need the
// allies' assist lists.
bool first_mission_done() {
    const GameData* data = GameData::get();
    return !data || data->First_Mission_Has_been_completed;
}
}  // namespace

void Map_GreyWolf_Jack_Battle::bind(ClassInfo& c) {
    using M = Map_GreyWolf_Jack_Battle;
    c.property("Player_List", &M::Player_List);
    c.property("Battle_Area_Entered", &M::Battle_Area_Entered);
    c.property("Fox_Has_Meet", &M::Fox_Has_Meet);
    c.property("PigSally_Assist_Unlocked", &M::PigSally_Assist_Unlocked);
    c.property("Victor_Assist_Unlocked", &M::Victor_Assist_Unlocked);
    c.property("ToadEd_Assist_Unlocked", &M::ToadEd_Assist_Unlocked);
    c.property("Level_Summary_UI", &M::Level_Summary_UI);
    c.method("start_boss_battle_anim", &M::start_boss_battle_anim, CALL_SCRIPT);
    c.method("start_dialogue", &M::start_dialogue, CALL_SCRIPT);
    c.method("start_battle", &M::start_battle, CALL_SCRIPT);
    c.method("after_conversation", &M::after_conversation, CALL_SCRIPT);
    c.method("boss_dead", &M::boss_dead, CALL_SCRIPT);
    c.method("mission_accomplished", &M::mission_accomplished, CALL_SCRIPT);
    // The host leads the cut-scene on every machine.
    c.method("set_boss_HP", &M::set_boss_HP, CALL_FROM_HOST);
    c.method("close_gate", &M::close_gate, CALL_FROM_HOST);
    c.method("set_player_state", &M::set_player_state, CALL_FROM_HOST);
    c.method("set_network_player_pos", &M::set_network_player_pos, CALL_FROM_HOST);
    c.method("start_battle_network", &M::start_battle_network, CALL_FROM_HOST);
}

Map_GreyWolf_Jack_Battle::Map_GreyWolf_Jack_Battle() {
    set_name("Map_GreyWolf_Jack_Battle");
    Map_Type = Mountain;
}

// Looked up by name on each call instead of being cached, so callers must be ready for null.
GreyWolf_Jack* Map_GreyWolf_Jack_Battle::boss() const { return dynamic_cast<GreyWolf_Jack*>(get_node_or_null("GreyWolf_Jack")); }

Character_Player_Basic* Map_GreyWolf_Jack_Battle::local_player() const {
    const Global* global = Global::get();
    return global ? global->get_player() : nullptr;
}

void Map_GreyWolf_Jack_Battle::_ready() {
    Map_Start::_ready();
    const Global* global = Global::get();
    // The hotel stays by default: with no Global, or no Hotel_Cover entry, the value is true. Only
    // an explicit false removes the building.
    const Variant cover = global ? global->Current_Intelligence.get("Hotel_Cover", true) : Variant(true);
    if (cover == Variant(false))
        if (Node* hotel = get_node_or_null(HOTEL)) hotel->queue_free();
    // Physics steps are off from the start, so _physics_process does not run until something turns
    // it on again.
    set_physics_process(false);
    // A client drops the allies, closes both trigger areas and raises its barrier, then leaves
    // before the boss signals are connected. Those signals therefore start or end the battle only
    // on the host or in offline play.
    if (NetWorkManager::is_client()) {
        free_allies();
        Fixture_Parts::set_area_enabled_deferred(get_node_or_null(RECEPTION_AREA), false);
        Fixture_Parts::set_area_enabled_deferred(get_node_or_null(BATTLE_AREA), false);
        Fixture_Parts::set_area_enabled_deferred(get_node_or_null(CLIENT_BARRIER), true);
        return;
    }
    if (GreyWolf_Jack* jack = boss()) {
        jack->signal_after_conversation.connect(this, &Map_GreyWolf_Jack_Battle::start_battle);
        jack->signal_character_dead.connect(this, &Map_GreyWolf_Jack_Battle::boss_dead);
        // The boss is held disabled from the ready step on, so he does not act before the battle
        // is started.
        jack->is_Disabled = true;
    } else {
        log_error("首领地图缺少灰狼杰克");
    }
    // Only the first run keeps the allies and the reception area. Later runs remove the allies and
    // close the area, so the clerk's special talk is not triggered.
    if (!first_mission_done()) {
        set_up_allies();
        return;
    }
    free_allies();
    Fixture_Parts::set_area_enabled_deferred(get_node_or_null(RECEPTION_AREA), false);
}

// First run: free drinks, and each ally offers its assist if it is unlocked.
void Map_GreyWolf_Jack_Battle::set_up_allies() {
    if (auto* bar = dynamic_cast<Hotel_Bar*>(get_node_or_null(cat(HOTEL, "/Floor2_Bar/Hotel_Bar")))) bar->Discount = 0;
    const GameData* data = GameData::get();
    for (const Boss_Map_Ally& ally : ALLIES) {
        auto* npc = dynamic_cast<NPC_basic*>(get_node_or_null(ally.node));
        // An ally missing from the scene is passed over, and the others are still set up.
        if (!npc || !data) continue;
        const bool unlocked = assist_row(data->*ally.assists, ally.first_assist).get("Has_Unlocked").as_bool();
        // An unlocked assist picks the theme ending in 1, a locked one the theme ending in 2.
        npc->Current_Dialogue_Theme = unlocked ? "Before_WolfJack_Battle_1" : "Before_WolfJack_Battle_2";
        // The answer is kept on the map, so the end of the talk gives the assist according to the
        // same state that chose the dialogue.
        this->*ally.unlocked = unlocked;
        // The allies share one handler; the message the signal carries tells them apart.
        npc->signal_after_conversation.connect(this, &Map_GreyWolf_Jack_Battle::after_conversation);
        npc->in_Mission_Mode = true;
    }
}

// Allies already absent are skipped, and queue_free defers the removal, so this can be called from
// within the ready step.
void Map_GreyWolf_Jack_Battle::free_allies() {
    for (const Boss_Map_Ally& ally : ALLIES)
        if (Node* npc = get_node_or_null(ally.node)) npc->queue_free();
}

// The order matters: the prop lists are opened before equip_boss copies them, and the map-ready
// signal comes last, when the menu and the boss are prepared. Clients also fill their menu and
// props but leave before the boss is equipped.
void Map_GreyWolf_Jack_Battle::create_level() {
    if (Character_Player_Control* player = Global::get() ? Global::get()->get_player() : nullptr)
        if (auto* camera = dynamic_cast<Player_Camera*>(player->Player_Camera)) camera->start_snowstorm();
    set_player();
    if (Global* global = Global::get()) global->Set_Camera_Limit(MAP_LENGTH);
    fill_enemy_menu();
    set_enemy_available_prop_list();
    // The host's Map_Ready reaches the clients as its own message.
    if (NetWorkManager::is_client()) return;
    // On the first run the boss keeps the equipment he already has.
    if (first_mission_done()) equip_boss();
    signal_map_ready.emit();
}

void Map_GreyWolf_Jack_Battle::fill_enemy_menu() {
    // Cleared first, so a second call rebuilds the menu instead of appending to it.
    Map_Enemy_Generate_List.clear();
    if (!first_mission_done()) {
        Map_Enemy_Generate_List = first_run_menu();
        return;
    }
    for (const Variant& v : card_enemies()) {
        const Dictionary row = v.as_dictionary();
        // One number serves as both the level limit and the points to spend: a row with limit 3
        // and Level 2 gives limit 3, 3 equipment points and 2 enemy points. A row without a limit
        // gets 0 for both.
        const Variant limit = row.get("Equipment_Level_Limit", int64_t(0));
        Map_Enemy_Generate_List.push_back(Dictionary{{"Enemy_Name", row.get("Name")},
                                                     {"Enemy_Path", row.get("Path")},
                                                     {"Equipment_Level_Limit", limit},
                                                     {"Equipment_Point", limit},
                                                     {"Enemy_Point", row.get("Level")}});
    }
    // Without this fallback, intelligence that yields no enemies would leave the menu empty.
    if (Map_Enemy_Generate_List.empty()) {
        log_warning("情报没有可用的敌人种类，用鬣狗和狼");
        Map_Enemy_Generate_List = first_run_menu();
    }
}

void Map_GreyWolf_Jack_Battle::set_enemy_available_prop_list() {
    const GameData* data = GameData::get();
    // The length of the whole prop list is passed as the count, or 0 when there is no game data.
    open_enemy_props(data ? data->All_Enemy_Available_Props_List.size() : 0);
}

void Map_GreyWolf_Jack_Battle::equip_boss() {
    GreyWolf_Jack* jack = boss();
    if (!jack) return;
    // The points and both prop lists are set before upgrade_equipment, so that call works with
    // this map's values.
    jack->Equipment_Point = BOSS_EQUIPMENT_POINT;
    jack->Enemy_Available_Props_List = Enemy_Available_Props_List;
    jack->Enemy_Preferred_Props_List = Enemy_Preferred_Props_List;
    jack->upgrade_equipment();
}

// ---- the allies and the clerk ---------------------------------------------------------

void Map_GreyWolf_Jack_Battle::after_conversation(const String& message) {
    // Finds the ally by its message and stops at the first match, so a talk can reward one ally at
    // most. An unknown message changes nothing and is only logged.
    for (const Boss_Map_Ally& ally : ALLIES) {
        if (message != ally.message) continue;
        if (this->*ally.unlocked) give_assist(ally);
        // The ally is closed for further talks whether or not it gave an assist, which keeps a
        // repeated talk from adding another charge.
        if (auto* npc = dynamic_cast<NPC_basic*>(get_node_or_null(ally.node))) npc->set_available(false);
        return;
    }
    log_warning(cat("未知的对话结束消息：", message));
}

// One more charge of the ally's first assist, and the notice of it.
void Map_GreyWolf_Jack_Battle::give_assist(const Boss_Map_Ally& ally) {
    GameData* data = GameData::get();
    // Without game data this binds to a temporary empty array, which the const reference keeps
    // alive until the method ends. The next check then returns.
    const Array& assists = data ? data->*ally.assists : Array();
    if (assists.empty()) return;
    // The charge goes to the row at the head of the list, not to one searched by index, so the
    // ally's first assist has to stay in row 0. An Amount of 2 becomes 3.
    Dictionary first = assists[0].as_dictionary();
    first.set("Amount", first.get("Amount").as_int() + 1);
    Character_Player_Basic* player = local_player();
    // The notice is optional: with no player or no interface the charge is still counted and
    // logged.
    if (player && player->UI && player->UI->Notification_S_UI)
        player->UI->Notification_S_UI->display_notification(String(ally.notice), String("+1"), "Yellow");
    log_info(cat("盟友增加一次援助：", ally.notice));
}

void Map_GreyWolf_Jack_Battle::on_Reception_Area_body_entered(Node* body) {
    Character_Player_Basic* player = local_player();
    // Only the local player's own body counts, so chicks and other players walking in do not start
    // the talk. It happens once, and not on clients.
    if (Fox_Has_Meet || NetWorkManager::is_client() || !player || body != player) return;
    auto* clerk = dynamic_cast<Hotel_Reception*>(get_node_or_null(cat(HOTEL, "/Building/Hotel_Reception")));
    if (!clerk) return;
    // Greeting, theme and conversation partner are all set before enter_conversation, so the talk
    // opens with this clerk and the battle theme.
    clerk->Greeting_Availabled = false;
    clerk->Current_Dialogue_Theme = "Before_WolfJack_Battle";
    player->Conversation_Body = clerk->get_instance_id();
    player->enter_conversation();
    // Set last, so an entry that finds no clerk does not use up the meeting, and the next entry
    // tries again.
    Fox_Has_Meet = true;
}

}  // namespace ff::game
