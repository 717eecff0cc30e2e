/*
 * Runs the teaching level once its scene tree stands. _ready finds the evacuation helicopter and
 * connects the areas; create_level comes later, sends in the entry helicopter and announces the
 * map. From then on the area handlers drive the level, ignoring bodies outside the "Player" group
 * and speaking through say. They share Evacuate_Helicopter, which the check area makes available
 * once the intelligence is carried. Parts are found by node name, and a missing one is logged
 * while the rest carries on.
 */
#include "game/Maps/Map_Teach_Level.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/physics/Area.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Building/Helicopter.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/UI/Backpack/BackpackUI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Map_Teach_Level)

namespace {
// Speech area k (from 0) under "Chicken_Speak_Area".
String speak_area_path(int k) { return cat(Map_Teach_Level::SPEAK_AREAS, "/", Map_Teach_Level::SPEAK_AREAS, k + 1); }
}  // namespace

void Map_Teach_Level::bind(ClassInfo& c) {
    c.property("Map_Type", &Map_Teach_Level::Map_Type);
    c.method("create_level", &Map_Teach_Level::create_level, CALL_SCRIPT);
    c.method("_on_Intelligence_Check_Area_body_entered", &Map_Teach_Level::_on_Intelligence_Check_Area_body_entered,
             CALL_SCRIPT);
    c.signal("map_ready", &Map_Teach_Level::signal_map_ready);
}

Map_Teach_Level::Map_Teach_Level() { set_name("Map_Teach_Level"); }

void Map_Teach_Level::_ready() {
    Node2D::_ready();
    // The cast gives null both for a missing node and for one of another type, so the pointer is
    // tested again before use.
    Evacuate_Helicopter = dynamic_cast<Helicopter*>(get_node_or_null("Helicopter2"));
    if (!Evacuate_Helicopter) log_warning("教学关卡缺少撤离直升机 Helicopter2");
    connect_areas();
    // Connected here so that Global is already listening when create_level emits.
    if (Global* global = Global::get()) signal_map_ready.connect(global, &Global::Map_Ready);
}

void Map_Teach_Level::connect_areas() {
    for (int k = 0; k < SPEAK_AREA_COUNT; ++k) {
        // Indexes count from 0 but node names from 1: k 0 is
        // "Chicken_Speak_Area/Chicken_Speak_Area1".
        const String path = speak_area_path(k);
        auto* area = dynamic_cast<Area*>(get_node_or_null(path));
        if (!area) {
            log_warning(cat("教学关卡缺少对话区域 ", path));
            continue;
        }
        // The signal passes only the body, so the lambda adds k, which picks both the line and the
        // area to switch off.
        area->signal_body_entered.connect(this,
                                          [this, k](Node* body) { _on_Chicken_Speak_Area_body_entered(body, k); });
    }
    if (auto* check = dynamic_cast<Area*>(get_node_or_null(CHECK_AREA)))
        check->signal_body_entered.connect(this, &Map_Teach_Level::_on_Intelligence_Check_Area_body_entered);
    else
        log_warning("教学关卡缺少情报检查区域");
}

// Not at ready: Global's scene change puts the players into the level only
// after adding it, and enter_map hides the players it finds there.
void Map_Teach_Level::create_level() {
    if (Global* global = Global::get()) global->Set_Camera_Limit(MAP_LENGTH);
    if (auto* heli = dynamic_cast<Helicopter*>(get_node_or_null("Helicopter")))
        heli->enter_map();
    else
        log_warning("教学关卡缺少入场直升机");
    // Sent last, after the camera limit is set and the helicopter has been told to enter.
    signal_map_ready.emit();
}

void Map_Teach_Level::_on_Chicken_Speak_Area_body_entered(Node* body, int area) {
    if (!body || !body->is_in_group("Player")) return;
    // The area index doubles as the line group: areas 0 to 2 use groups 0 to 2, and group 3 is the
    // refusal at the check area.
    say(body, area);
    // Switched off after the physics step that reported the body.
    if (Node* node = get_node_or_null(speak_area_path(area))) Fixture_Parts::set_area_enabled_deferred(node, false);
}

// Unlike a speech area this one stays on, so a player turned away can fetch the intelligence and
// enter again.
void Map_Teach_Level::_on_Intelligence_Check_Area_body_entered(Node* body) {
    if (!body || !body->is_in_group("Player")) return;
    auto* player = dynamic_cast<Character_Player_Basic*>(body);
    const auto* pack = player ? object_cast<BackpackUI>(player->Backpack) : nullptr;
    // A missing backpack is logged, then handled below as if the intelligence were not carried.
    if (!pack) log_warning("教学关卡：进入检查区域的玩家没有背包");
    if (!pack || !pack->field_holding(INTELLIGENCE)) {
        say(body, NO_INTELLIGENCE_LINE);
        return;
    }
    if (Evacuate_Helicopter)
        Evacuate_Helicopter->is_Available = true;
    else
        log_warning("教学关卡缺少撤离直升机，无法撤离");
}

void Map_Teach_Level::say(Node* body, int group) {
    auto* player = dynamic_cast<Character_Player_Basic*>(body);
    const GameData* data = GameData::get();
    // A null body also ends here, since the cast of null is null; the line is then logged as not
    // shown.
    if (!player || !player->Dialogue_System || !data) {
        log_warning(cat("教学关卡：无法显示指挥官的第 ", group, " 组台词"));
        return;
    }
    player->Dialogue_System->display_dialogue_2(data->DizarorUzez_line(LINE_THEME, group), LINE_SECONDS);
}

}  // namespace ff::game
