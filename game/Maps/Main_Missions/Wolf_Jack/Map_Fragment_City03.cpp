/*
 * Puts the map fragment into the file desk when the brick becomes ready, and later decides whether
 * a helicopter may leave. The desk's loot is drawn first and the fragment is then placed ahead of
 * it. Boarding arrives through Global's signal, and the local player's backpack is searched for
 * the fragment by name, while the desk stores it by its index.
 */
#include "game/Maps/Main_Missions/Wolf_Jack/Map_Fragment_City03.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "game/Building/Furniture/Storage_Box.h"
#include "game/Network/NetWorkManager.h"
#include "game/Building/Helicopter.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/Maps/Global.h"
#include "game/UI/Backpack/BackpackUI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Map_Fragment_City03)

namespace {
const char* const MAP_FRAGMENT = "M0";
const char* const MAP_FRAGMENT_NAME = "Map_Piece";
const char* const NO_FRAGMENT_LINE = "K_CB_Map_Piece_NoFound_0";

// A missing player or backpack counts as not carrying the fragment.
bool carries_map_fragment(const Character_Player_Control* player) {
    const auto* pack = player ? object_cast<BackpackUI>(player->Backpack) : nullptr;
    return pack && pack->field_holding(MAP_FRAGMENT_NAME);
}
}  // namespace

void Map_Fragment_City03::bind(ClassInfo& c) {
    c.method("_on_player_in_boarding_area", &Map_Fragment_City03::_on_player_in_boarding_area, CALL_SCRIPT);
}

Map_Fragment_City03::Map_Fragment_City03() { set_name("Map_Piece_City03"); }

Node* Map_Fragment_City03::build() {
    auto* brick = new Map_Fragment_City03();
    Map_Brick::build_layout(0, brick);
    brick->get_node_or_null("Environment")->add_child(Storage_Box::build_named("File_Deak01"));
    // The desk has to be added under Environment first, because this path lookup finds it there.
    static_cast<Node2D*>(brick->get_node_or_null(FILE_DESK))->set_position({1800, 600});
    return brick;
}

void Map_Fragment_City03::_ready() {
    Map_Brick::_ready();
    if (auto* desk = dynamic_cast<Storage_Box*>(get_node_or_null(FILE_DESK))) {
        // Drawn now, so the desk's own draw a frame later keeps the fragment.
        if (!NetWorkManager::is_client()) desk->select_treasure();
        // The fragment leads the list: a draw of A and B becomes M0, A, B. A client skips the draw
        // and puts the fragment before whatever the list holds.
        Array loot{MAP_FRAGMENT};
        for (const Variant& v : desk->Current_Treasure_List) loot.push_back(v);
        desk->Current_Treasure_List = loot;
    } else {
        log_warning(cat(get_name(), " 缺少文件桌，地图碎片无处可放"));
    }
    if (Global* global = Global::get())
        global->signal_player_in_boarding_area.connect(this, &Map_Fragment_City03::_on_player_in_boarding_area);
}

void Map_Fragment_City03::_on_player_in_boarding_area(Node* helicopter) {
    auto* heli = dynamic_cast<Helicopter*>(helicopter);
    Character_Player_Control* player = Global::get() ? Global::get()->get_player() : nullptr;
    const bool carried = carries_map_fragment(player);
    // Written on each boarding signal in both directions, so boarding without the fragment also
    // withdraws an earlier permission.
    if (heli) heli->is_Available = carried;
    if (carried || !player) return;
    if (player->Dialogue_System) player->Dialogue_System->display_dialogue_2(NO_FRAGMENT_LINE, NO_FRAGMENT_SECONDS);
}

}  // namespace ff::game
