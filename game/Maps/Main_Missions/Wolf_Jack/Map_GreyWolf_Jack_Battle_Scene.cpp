// The boss map's scene: a snowy floor to x 10496, the landing helicopter, the
// hotel with its clerk, bar and the three allies, the gate and the battle
// area before the arena, the barriers, the conversation point and the boss.
#include <memory>

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/StaticBody.h"
#include "engine/render/ColorRect2D.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Building/Helicopter.h"
#include "game/Building/Hotel.h"
#include "game/Building/Trap/Reinforce_Location.h"
#include "game/Character/NPC/NPC_Ed.h"
#include "game/Character/NPC/NPC_PigSally.h"
#include "game/Character/NPC/NPC_Victor.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Main_Missions/Wolf_Jack/Map_GreyWolf_Jack_Battle.h"

namespace ff::game {

namespace L = Collision_Layers;
using Map = Map_GreyWolf_Jack_Battle;

namespace {
using Fixture_Parts::add_block;
// The top of the floor: the client players' drop point stands just above it.
constexpr double FLOOR_Y = -720;
// Deep enough to hide the area background's lower sky.
constexpr double FLOOR_DEPTH = 1400;
constexpr double WALL_HEIGHT = 2400;
constexpr double SKY_HEIGHT = 2000;
constexpr Color SNOW = Color::from_rgba8(232, 238, 246);
constexpr Color ROCK = Color::from_rgba8(104, 110, 122);
constexpr Color MOUNTAIN_SKY = Color::from_rgba8(150, 170, 196);
constexpr Color GATE_COLOR = Color::from_rgba8(70, 60, 56);
constexpr Color BARRIER_COLOR = Color::from_rgba8(90, 120, 160, 120);

// The x positions follow the way of the player: start 640, hotel 2400, allies from 3000, first
// door 6400, gate 6800, battle area 7150, talk 7700, barrier 7900, boss 8100. Moving one means
// checking its neighbours, as the cut-scene depends on this order. The second door at 9900 lies
// beyond the boss.
constexpr double BEGIN_X = 640;
constexpr double HELICOPTER_LIFT = 400;
constexpr double HOTEL_X = 2400;
constexpr double ALLY_X[] = {3000, 3200, 3400};
constexpr double REINFORCE_X = 6400;
constexpr double REINFORCE_X2 = 9900;
constexpr double GATE_X = 6800;
constexpr Vector2 GATE_SIZE{48, 320};
constexpr double GATE_OPEN_LIFT = 300;
constexpr double GATE_CLOSE_SECONDS = 0.6;
constexpr double CLIENT_BARRIER_X = 6900;
// Centred on 7150 and 300 wide, the area covers x 7000 to 7300. Whoever touches it is already past
// the gate at 6800, which then closes behind them. Its centre is half its height above the floor,
// so it reaches down to the ground.
constexpr Vector2 BATTLE_AREA_AT{7150, FLOOR_Y - 160};
constexpr Vector2 BATTLE_AREA_SIZE{300, 320};
constexpr Vector2 RECEPTION_AREA_SIZE{240, 240};
constexpr double CONVERSATION_X = 7700;
constexpr double BLOCK_X = 7900;
constexpr Vector2 BARRIER_SIZE{40, WALL_HEIGHT};
constexpr double BOSS_X = 8100;


// Blocks are placed by their centre. The ground's centre is FLOOR_DEPTH / 2, or 700, below
// FLOOR_Y, which puts its top at -720. The extra 400 of length gives 200 at either end and carries
// the floor under both walls.
void add_ground(Node* map) {
    const double length = Map::MAP_LENGTH;
    map->add_new<ColorRect2D>("Mountain_Sky", Vector2{length, SKY_HEIGHT}, MOUNTAIN_SKY)
        ->set_position({0, FLOOR_Y - SKY_HEIGHT});
    add_block(map, "Ground", {length + 400, FLOOR_DEPTH}, {length / 2, FLOOR_Y + FLOOR_DEPTH / 2}, SNOW)
        ->add_to_group("Environment");
    // Each wall is 40 wide, so an offset of 20 puts its inner face exactly on the map's edge, at 0
    // and at the map's length.
    add_block(map, "Wall_L", BARRIER_SIZE, {-20, FLOOR_Y - WALL_HEIGHT / 2}, ROCK);
    add_block(map, "Wall_R", BARRIER_SIZE, {length + 20, FLOOR_Y - WALL_HEIGHT / 2}, ROCK);
}

// The clerk stands in the reception area.
void add_hotel(Node* environment) {
    auto* hotel = SceneRegistry::get().instance_as<Hotel>("Building/Hotel");
    if (!hotel) return;
    // RECEPTION_X is the desk's offset inside the hotel. Taking it off puts the desk itself at
    // HOTEL_X, where add_areas centres the reception area.
    hotel->set_position({HOTEL_X - Hotel::RECEPTION_X, FLOOR_Y});
    environment->add_child(hotel);
}

// Builders and ALLY_X are matched by index, so the third builder stands at 3400. Another ally
// needs an entry in both arrays, and its builder must return a Node2D, because the cast below is
// not checked.
void add_allies(Node* environment) {
    Node* (*builders[])() = {&NPC_PigSally::build, &NPC_Victor::build, &NPC_Ed::build};
    for (size_t i = 0; i < std::size(builders); ++i) {
        auto* ally = static_cast<Node2D*>(builders[i]());
        ally->set_position({ALLY_X[i], FLOOR_Y});
        environment->add_child(ally);
    }
}

// The gate's door drops shut behind the squad.
void add_gate(Node* environment) {
    auto* gate = environment->add_new<Node2D>("Gate");
    gate->set_position({GATE_X, FLOOR_Y});
    // The door is placed by its centre. Open, it is at y -160 - 300 = -460, so its lower edge
    // hangs 300 above the floor. Closed, it is at -160 and the 320 high door stands on the ground.
    const Vector2 open_at{0, -GATE_SIZE.y / 2 - GATE_OPEN_LIFT};
    Fixture_Parts::add_box(gate, "Door", GATE_SIZE, GATE_COLOR, open_at);
    auto close = std::make_shared<Animation>();
    close->length = GATE_CLOSE_SECONDS;
    const int track = close->add_value_track("Door", "position");
    // The first key repeats the position the door was built with, so it does not jump when the
    // animation starts.
    close->insert_value_key(track, 0, Variant(open_at));
    close->insert_value_key(track, GATE_CLOSE_SECONDS, Variant(Vector2{0, -GATE_SIZE.y / 2}));
    // close_gate looks for this node at Environment/Gate/AnimationPlayer and plays "close", so
    // both names have to stay in step with it.
    gate->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("close", close);
}

// Nothing raises this map's alarm: the first player walking past a door does.
void add_reinforce_door(Node* environment, const char* name, double x) {
    // If the scene cannot be made, the map is built without this door.
    auto* door = SceneRegistry::get().instance_as<Reinforce_Location>("Building/Trap/Reinforce_Location");
    if (!door) return;
    door->set_name(name);
    door->Door_Type = Reinforce_Location::Metal;
    door->Trap_Mode = true;
    door->set_position({x, FLOOR_Y});
    environment->add_child(door);
}

void add_environment(Node* map) {
    auto* environment = map->add_new<Node2D>("Environment");
    add_hotel(environment);
    add_allies(environment);
    add_gate(environment);
    add_reinforce_door(environment, "Reinforce_Location", REINFORCE_X);
    add_reinforce_door(environment, "Reinforce_Location2", REINFORCE_X2);
}

void add_areas(Map* map) {
    // Both layers are watched, so bodies of network players also raise the signals. The handler
    // has to sort out whose body it was, as on_Battle_Area_body_entered does.
    const uint32_t players = L::bit(L::PLAYER) | L::bit(L::NETWORK_PLAYER);
    Area* reception = Fixture_Parts::add_area(map, Map::RECEPTION_AREA, RECEPTION_AREA_SIZE,
                                              {HOTEL_X, FLOOR_Y - RECEPTION_AREA_SIZE.y / 2}, players);
    reception->signal_body_entered.connect(map, &Map::on_Reception_Area_body_entered);
    Area* battle = Fixture_Parts::add_area(map, Map::BATTLE_AREA, BATTLE_AREA_SIZE, BATTLE_AREA_AT, players);
    battle->signal_body_entered.connect(map, &Map::on_Battle_Area_body_entered);
}

void add_barriers(Node* map) {
    // Solid from the start. reveal_battle finds it by BLOCK_BODY and opens it when the fight
    // begins.
    add_block(map, Map::BLOCK_BODY, BARRIER_SIZE, {BLOCK_X, FLOOR_Y - WALL_HEIGHT / 2}, BARRIER_COLOR);
    StaticBody* client = add_block(map, Map::CLIENT_BARRIER, BARRIER_SIZE,
                                   {CLIENT_BARRIER_X, FLOOR_Y - WALL_HEIGHT / 2}, BARRIER_COLOR);
    // Only a client's players are held back; the map switches it on there.
    static_cast<CollisionShape*>(client->get_node("CollisionShape2D"))->set_disabled(true);
    // The collision shape and the picture are separate nodes. Turning off one alone would leave an
    // unseen wall or a picture that players walk through.
    client->get_node_as<Node2D>("Picture")->set_visible(false);
}

// The name is part of the contract: start_battle finds the paratrooper node by it. A scene that
// cannot be made is left out, and such lookups then have to cope with null.
void add_named_scene(Node* map, const char* path, const char* name, Vector2 at) {
    auto* node = SceneRegistry::get().instance_as<Node2D>(path);
    if (!node) return;
    node->set_name(name);
    node->set_position(at);
    map->add_child(node);
}
}  // namespace

// Builds the whole tree and returns it without a parent, so the caller takes it over. The battle
// code finds nodes by the names given here, Conversation_Position among them, and a renamed node
// shows up only as a failed lookup at run time.
Node* Map_GreyWolf_Jack_Battle::build() {
    auto* map = new Map_GreyWolf_Jack_Battle();
    add_ground(map);
    map->add_new<Node2D>("BeginningPosition")->set_position({BEGIN_X, FLOOR_Y});
    // The helicopter starts straight above the beginning position, at y -720 - 400 = -1120.
    map->add_child(Helicopter::build_as("Helicopter", Helicopter::Enter_Map, {BEGIN_X, FLOOR_Y - HELICOPTER_LIFT}));
    add_environment(map);
    add_areas(map);
    add_barriers(map);
    map->add_new<Node2D>("Conversation_Position")->set_position({CONVERSATION_X, FLOOR_Y});
    add_named_scene(map, "Character/Enemy/GreyWolf_Jack/GreyWolf_Jack", "GreyWolf_Jack", {BOSS_X, FLOOR_Y});
    add_named_scene(map, "Skill/Paratrooper_Support_Func", "Paratrooper_Support_Func", {});
    return map;
}

}  // namespace ff::game
