// The scene "Building/Hotel": three floors over the piece's ground, an
// elevator at the same x on each, the reception, five guest rooms and the
// courier on the ground floor, the bar and the black marketer's place on the
// second, behind the door dog, with its dancers. The slabs are solid: the
// elevators are the way between floors.
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Building/Elevator01.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Building/Hotel.h"
#include "game/Building/Hotel_Bar.h"
#include "game/Building/Hotel_Reception.h"
#include "game/Building/Hotel_Room_Door01.h"
#include "game/Game_Data/Collision_Layers.h"

namespace ff::game {

namespace {
namespace L = Collision_Layers;
constexpr double WIDTH = 1800;
constexpr double SLAB = 20;
constexpr double ELEVATOR_X = 1650;
constexpr double FIRST_ROOM_X = 560;
constexpr double ROOM_STEP = 170;
constexpr double STORK_X = 1420;
constexpr double BAR_X = 900;
constexpr double MARKETER_X = 420;
// The bar's door: the dog guards it from the elevator's side.
constexpr double DOOR_DOG_X = 1250;
constexpr double DANCER_X = 1060;
constexpr double SHAKER_X = 560;
constexpr Vector2 DOORBELL_SIZE{80, 160};
constexpr double DOORBELL_X = 60;
constexpr Color WALL = Color::from_rgba8(150, 118, 96, 120);
constexpr Color SLAB_COLOR = Color::from_rgba8(96, 72, 58);

double floor_y(int floor) { return -(floor - 1) * Hotel::FLOOR_HEIGHT; }

void add_floors(Hotel* hotel) {
    const double height = Hotel::FLOOR_COUNT * Hotel::FLOOR_HEIGHT;
    Fixture_Parts::add_box(hotel, "Wall", {WIDTH, height}, WALL, {WIDTH / 2, -height / 2});
    for (int floor = 2; floor <= Hotel::FLOOR_COUNT + 1; ++floor)
        Fixture_Parts::add_block(hotel, cat("Floor", floor, "_Slab"), {WIDTH, SLAB},
                                 {WIDTH / 2, floor_y(floor) + SLAB / 2}, SLAB_COLOR);
    auto* elevators = hotel->add_new<Node2D>("Elevators");
    for (int floor = 1; floor <= Hotel::FLOOR_COUNT; ++floor) {
        auto* elevator = static_cast<Node2D*>(Elevator01::build());
        elevator->set_name(cat("Elevator", floor));
        elevator->set_position({ELEVATOR_X, floor_y(floor)});
        elevators->add_child(elevator);
    }
}

void add_ground_floor(Hotel* hotel) {
    auto* building = hotel->add_new<Node2D>("Building");
    auto* clerk = static_cast<Node2D*>(Hotel_Reception::build());
    clerk->set_position({Hotel::RECEPTION_X, 0});
    building->add_child(clerk);
    auto* rooms = building->add_new<Node2D>("Room");
    for (int n = 0; n < Hotel::ROOM_COUNT; ++n) {
        auto* door = static_cast<Node2D*>(Hotel_Room_Door01::build());
        door->set_name(cat("Hotel_Room_Door", n + 1));
        door->set_position({FIRST_ROOM_X + n * ROOM_STEP, 0});
        rooms->add_child(door);
    }
    if (auto* stork = SceneRegistry::get().instance_as<Node2D>("Character/NPC/NPC_WhiteStork")) {
        stork->set_position({STORK_X, 0});
        hotel->add_child(stork);
    }
    Fixture_Parts::add_area(hotel, "Doorbell_Area", DOORBELL_SIZE, {DOORBELL_X, -DOORBELL_SIZE.y / 2},
                            L::bit(L::PLAYER) | L::bit(L::NETWORK_PLAYER));
}

void add_bar_floor(Hotel* hotel) {
    auto* floor = hotel->add_new<Node2D>("Floor2_Bar");
    floor->set_position({0, floor_y(2)});
    auto* bar = static_cast<Node2D*>(Hotel_Bar::build());
    bar->set_position({BAR_X, 0});
    floor->add_child(bar);
    floor->add_new<Node2D>("Black_Marketer_Position")->set_position({MARKETER_X, 0});
    const struct {
        const char* scene;
        double x;
    } bystanders[] = {{"Character/NPC/Security_Dog", DOOR_DOG_X},
                      {"Character/NPC/Dancing_Chick", DANCER_X},
                      {"Character/NPC/Dancing_Chick_2", SHAKER_X}};
    for (const auto& b : bystanders) {
        if (auto* node = SceneRegistry::get().instance_as<Node2D>(b.scene)) {
            node->set_position({b.x, 0});
            floor->add_child(node);
        }
    }
}

}  // namespace

Node* Hotel::build() {
    auto* hotel = new Hotel();
    add_floors(hotel);
    add_ground_floor(hotel);
    add_bar_floor(hotel);
    // One-shot: a hotel never holds two marketers of one name.
    hotel->add_new<Timer>("Black_Marketer_Timer", BLACK_MARKETER_SECONDS, true, true);
    return hotel;
}

}  // namespace ff::game
