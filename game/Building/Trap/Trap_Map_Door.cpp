#include "game/Building/Trap/Trap_Map_Door.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/StaticBody.h"
#include "engine/render/ColorRect2D.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Map_Brick.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Trap_Map_Door)

namespace {
constexpr double GROUND_Y = 600;
constexpr Color BARRIER_COLOR = Color::from_rgba8(96, 96, 110);
}  // namespace

void Trap_Map_Door::bind(ClassInfo& c) {
    c.property("has_Launched", &Trap_Map_Door::has_Launched);
    c.method("launch", &Trap_Map_Door::launch, CALL_SCRIPT);
}

Trap_Map_Door::Trap_Map_Door() { set_name("Trap_Map_Door"); }

Node* Trap_Map_Door::build() {
    auto* door = new Trap_Map_Door();
    const double xs[] = {Trap_Map_Door::BARRIER_SIZE.x / 2, Map_Brick::WIDTH - Trap_Map_Door::BARRIER_SIZE.x / 2};
    for (int i = 0; i < 2; ++i) {
        auto* barrier = door->add_new<StaticBody>(cat("TrapMap_Door_Component", i));
        barrier->set_collision_layer(Collision_Layers::bit(Collision_Layers::GROUND));
        barrier->set_position({xs[i], GROUND_Y - BARRIER_SIZE.y / 2});
        auto* shape = barrier->add_new<CollisionShape>("CollisionShape2D");
        shape->set_shape(Shape2D::rectangle(BARRIER_SIZE));
        shape->set_disabled(true);
        barrier->add_new<ColorRect2D>("Sprite", BARRIER_SIZE, BARRIER_COLOR)->set_position({-BARRIER_SIZE.x / 2, -BARRIER_SIZE.y / 2});
    }
    door->hide();
    return door;
}

void Trap_Map_Door::launch() {
    if (has_Launched) return;
    has_Launched = true;
    show();
    for (Node* barrier : get_children())
        if (auto* shape = dynamic_cast<CollisionShape*>(barrier->get_node_or_null("CollisionShape2D")))
            shape->set_disabled(false);
    log_info("陷阱门已升起");
}

}  // namespace ff::game
