/*
 * Puts together a container from three sprites and one static box on the ground layer, all placed
 * relative to an origin at the floor, and tints the sprites once it is ready.
 */
#include "game/Building/Neutral_Buildings/Container01.h"

#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/StaticBody.h"
#include "engine/render/Sprite.h"
#include "game/Building/Neutral_Buildings/Furniture_Parts.h"
#include "game/Environment/Bricks_Basic.h"
#include "game/Game_Data/Collision_Layers.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Container01)

namespace {
// Shared by build, which names the sprites by index, and _ready, which finds them by these names;
// a picture left out here would miss the night tint.
constexpr const char* SPRITES[] = {"Sprite", "Sprite2", "Sprite3"};
}

// Its origin stands on the floor; characters walk on its roof.
Node* Container01::build() {
    auto* c = new Container01();
    c->set_name("Container01");
    Furniture_Parts::add_sprite(c, SPRITES[0], "Picture/Building/Neutral_Buildings/Container01.png", {0, -SIZE.y / 2});
    // 192 / 2 - 12 sets the door's centre at x 84, near the right end, and at half height, y -40.
    Furniture_Parts::add_sprite(c, SPRITES[1], "Picture/Building/Neutral_Buildings/Container01_Door.png",
                                {SIZE.x / 2 - 12, -SIZE.y / 2});
    Furniture_Parts::add_sprite(c, SPRITES[2], "Picture/Building/Neutral_Buildings/Container01_Roof.png",
                                {0, -SIZE.y + 4});
    auto* body = c->add_new<StaticBody>("StaticBody2D");
    body->set_collision_layer(Collision_Layers::bit(Collision_Layers::GROUND));
    // Raised by half its height, the box spans y -80 to 0, so its top is the roof and its bottom
    // the floor.
    body->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(SIZE))->set_position({0, -SIZE.y / 2});
    return c;
}

void Container01::_ready() {
    Node2D::_ready();
    for (const char* name : SPRITES)
        if (auto* sprite = dynamic_cast<CanvasItem*>(get_node_or_null(name))) Bricks_Basic::tint_at_night(sprite);
}

}  // namespace ff::game
