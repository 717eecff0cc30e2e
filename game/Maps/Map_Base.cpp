#include "game/Maps/Map_Base.h"

#include "engine/core/Log.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/StaticBody.h"
#include "engine/render/ColorRect2D.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_UI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Map_Base)

namespace {
// The ground line of the base; everything stands on it.
constexpr double GROUND_Y = 600;
constexpr double GROUND_DEPTH = 120;
constexpr Vector2 BEGINNING_POSITION{640, GROUND_Y};
// The teaching level starts the new player in the commander's house.
constexpr Vector2 BEGINNING_POSITION_TEACH{320, GROUND_Y};
constexpr Color GROUND_COLOR = Color::from_rgba8(96, 78, 58);
constexpr Color SKY_COLOR = Color::from_rgba8(126, 178, 214);
constexpr double SKY_HEIGHT = 1400;

void add_ground(Node* map) {
    const double length = Map_Base::MAP_LENGTH;
    map->add_new<ColorRect2D>("Sky", Vector2{length, SKY_HEIGHT}, SKY_COLOR)->set_position({0, GROUND_Y - SKY_HEIGHT});
    auto* ground = map->add_new<StaticBody>("Ground");
    ground->set_collision_layer(Collision_Layers::bit(Collision_Layers::GROUND));
    ground->add_to_group("Environment");
    ground->set_position({length / 2, GROUND_Y + GROUND_DEPTH / 2});
    ground->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle({length, GROUND_DEPTH}));
    ground->add_new<ColorRect2D>("Surface", Vector2{length, GROUND_DEPTH}, GROUND_COLOR)
        ->set_position({-length / 2, -GROUND_DEPTH / 2});
}
}  // namespace

void Map_Base::bind(ClassInfo& c) {
    c.method("create_level", &Map_Base::create_level, CALL_SCRIPT);
    c.method("detect_NPC_unlock_state", &Map_Base::detect_NPC_unlock_state, CALL_SCRIPT);
    c.signal("map_ready", &Map_Base::signal_map_ready);
}

Node* Map_Base::build() {
    auto* map = new Map_Base();
    add_ground(map);
    map->add_new<Node2D>("BeginningPosition")->set_position(BEGINNING_POSITION);
    map->add_new<Node2D>("BeginningPosition_Teach_Level")->set_position(BEGINNING_POSITION_TEACH);
    return map;
}

Map_Base::Map_Base() { set_name("Map_Base"); }

void Map_Base::_ready() {
    Node2D::_ready();
    if (Global* global = Global::get()) {
        global->Current_Room_Num = 1;
        global->is_Night = false;
        global->is_NoFly_Zone = false;
        signal_map_ready.connect(global, &Global::Map_Ready);
    }
    if (SoundUi* sound = SoundUi::get()) sound->play_AMB(BASE_AMBIENCE);
}

void Map_Base::create_level() {
    Global* global = Global::get();
    if (!global) return;
    global->Set_Camera_Limit(MAP_LENGTH);
    for (ObjectId id : global->carried_players())
        if (auto* player = object_cast<Character_Player_Basic>(id)) player->state = Character_Player_Basic::NORMAL;
    spawn(emit_ready_next_frame());
}

Task Map_Base::emit_ready_next_frame() {
    co_await next_frame();
    signal_map_ready.emit();
}

void Map_Base::detect_NPC_unlock_state() { log_info("基地商店重新读取解锁状态"); }

}  // namespace ff::game
