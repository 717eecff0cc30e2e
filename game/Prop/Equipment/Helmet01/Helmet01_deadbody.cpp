/*
 * Builds the loose body of a broken helmet, which collides with ground and platforms and frees
 * itself when its notifier reports that it has left the screen. The sprite is created without a
 * picture, so the spawner has to call set_deadbody_sprite afterwards.
 */
#include "game/Prop/Equipment/Helmet01/Helmet01_deadbody.h"

#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/VisibilityNotifier2D.h"
#include "game/Game_Data/Collision_Layers.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Helmet01_deadbody)

namespace L = Collision_Layers;

void Helmet01_deadbody::bind(ClassInfo& c) {
    c.method("set_deadbody_sprite", &Helmet01_deadbody::set_deadbody_sprite, CALL_SCRIPT);
}

Node* Helmet01_deadbody::build() {
    auto* body = new Helmet01_deadbody();
    body->set_name("Helmet01_Deadbody");
    // With no layer of its own the body is not found by what searches layers; the mask alone
    // decides what stops it.
    body->set_collision_layer(0);
    body->set_collision_mask(L::bit(L::GROUND) | L::bit(L::PLATFORM));
    body->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle(SIZE));
    body->add_new<Sprite>("Sprite");
    // Reaches past the screen's edge before it counts as gone.
    const Rect2 area(-SIZE, SIZE * 2);
    // The watched area runs from (-12, -8) to (12, 8), twice the body's size each way.
    auto* notifier = body->add_new<VisibilityNotifier2D>("VisibilityNotifier2D", area);
    notifier->signal_screen_exited.connect(body, [body] { body->queue_free(); });
    return body;
}

void Helmet01_deadbody::set_deadbody_sprite(const String& tex) {
    if (auto* sprite = dynamic_cast<Sprite*>(get_node_or_null("Sprite"))) sprite->set_texture_path(tex);
}

}  // namespace ff::game
