/*
 * Assembles a round rigid prop with one circle shape and one sprite, and exposes its empty damage
 * method to calls by name.
 */
#include "game/Prop/Prop_ball.h"

#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "game/Game_Data/Collision_Layers.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Prop_ball)

namespace L = Collision_Layers;

void Prop_ball::bind(ClassInfo& c) { c.method("damage", &Prop_ball::damage, CALL_SCRIPT); }

Node* Prop_ball::build() {
    auto* ball = new Prop_ball();
    ball->set_name("Prop_ball");
    ball->add_to_group("Prop");
    ball->set_collision_layer(L::bit(L::PROP));
    // Ground, platforms and other props are in the mask; the character layers are not.
    ball->set_collision_mask(L::bit(L::GROUND) | L::bit(L::PLATFORM) | L::bit(L::PROP));
    ball->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::circle(RADIUS));
    ball->add_new<Sprite>("Sprite")->set_texture_path("Picture/Props/Prop_ball.png");
    return ball;
}

}  // namespace ff::game
