#include "game/Prop/Network_Rigidbody.h"

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "game/Game_Data/Collision_Layers.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Network_Rigidbody)

namespace L = Collision_Layers;

void Network_Rigidbody::bind(ClassInfo& c) {
    c.property("Name", &Network_Rigidbody::Name);
    c.property("Network_ID", &Network_Rigidbody::Network_ID);
    c.method("set_network_ID", &Network_Rigidbody::set_network_ID, CALL_SCRIPT);
}

// Loose bodies lie on the ground and platforms and among each other.
void Network_Rigidbody::add_body_parts(Network_Rigidbody* body, const String& picture, Vector2 size) {
    body->set_collision_layer(L::bit(L::PROP));
    body->set_collision_mask(L::bit(L::GROUND) | L::bit(L::PLATFORM) | L::bit(L::PROP));
    body->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle(size));
    auto* sprite = body->add_new<Sprite>("Sprite");
    sprite->set_texture_path(picture);
    sprite->set_centered(true);
    auto* area = body->add_new<Area>("Pick_Area");
    area->set_collision_layer(L::bit(L::PROP));
    area->set_collision_mask(0);
    area->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle(size));
}

Network_Rigidbody::Network_Rigidbody() = default;

void Network_Rigidbody::set_network_ID(int64_t id) {
    Network_ID = id;
    set_name(cat(Name, id));
}

}  // namespace ff::game
