/*
 * Flies a ball in a straight line until it meets a character or its life runs out. _ready connects
 * the signals and starts the life timer, then each physics tick moves and spins the ball. Both
 * endings, hit and dead, go through end, which stops the flight and plays a fade; when an
 * animation finishes, the node is freed. The parts are found by the names build_into gives them.
 */
#include "game/Prop/Baseball.h"

#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Timer.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Prop/Prop_Hit_Parts.h"
#include "game/UI/Fade_Animation.h"

#include <cmath>

namespace ff::game {

FF_IMPLEMENT_CLASS(Baseball)

namespace L = Collision_Layers;

namespace {
constexpr double END_SECONDS = 0.2;
}

void Baseball::bind(ClassInfo& c) {
    c.property("Speed", &Baseball::Speed);
    c.property("Bullet_Range", &Baseball::Bullet_Range);
    c.method("hit", &Baseball::hit, CALL_SCRIPT);
    c.method("dead", &Baseball::dead, CALL_SCRIPT);
}

// It meets every character's body, players' and enemies'.
Node* Baseball::build() { return build_into(new Baseball()); }

Baseball* Baseball::build_into(Baseball* ball) {
    ball->set_name("Baseball");
    // On no layer itself, the ball finds bodies through its mask but is not found by others.
    ball->set_collision_layer(0);
    ball->set_collision_mask(L::bit(L::PLAYER) | L::bit(L::ENEMY) | L::bit(L::NETWORK_PLAYER));
    ball->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::circle(RADIUS));
    ball->add_new<Sprite>("Sprite")->set_texture_path("Picture/Props/Baseball.png");
    auto* life = ball->add_new<Timer>("Life_Timer", 1.0, true);
    // The life runs in real time while the flight is slowed with the game, so slow motion shortens
    // the way it covers.
    life->ignore_time_scale = true;
    auto* player = ball->add_new<AnimationPlayer>("AnimationPlayer");
    player->add_animation("Hit", fade_animation("Sprite", END_SECONDS, 1, 0));
    player->add_animation("dead", fade_animation("Sprite", END_SECONDS, 1, 0));
    return ball;
}

Baseball::Baseball() = default;

void Baseball::_ready() {
    Area::_ready();
    signal_body_entered.connect(this, &Baseball::on_body_entered);
    if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer")))
        player->signal_animation_finished.connect(this, [this](String animation) { ended(animation); });
    if (auto* life = dynamic_cast<Timer*>(get_node_or_null("Life_Timer"))) {
        life->signal_timeout.connect(this, [this] { dead(); });
        life->start(life_seconds());
    }
    set_physics_process(true);
}

void Baseball::_physics_process(double) {
    if (!flying_) return;
    const double scale = get_tree() ? get_tree()->get_time_scale() : 1.0;
    // Speed is a distance per tick, not per second: at Speed 10 and time scale 0.5 the ball moves
    // 5. Normalizing keeps the node's own scale out of the step.
    set_position(get_position() + get_transform().x.normalized() * Speed * scale);
    if (auto* sprite = dynamic_cast<Node2D*>(get_node_or_null("Sprite"))) sprite->set_rotation(sprite->get_rotation() + SPIN);
}

void Baseball::on_body_entered(Node* body) {
    // Several bodies can be entered at once; after the first knock flying_ is false and the rest
    // are passed over.
    if (!flying_ || !body->is_in_group("Character")) return;
    Prop_Hit_Parts::knock(body, get_global_position(), 0, STUN_SECONDS);
    hit();
}

void Baseball::hit() { end("Hit"); }

void Baseball::dead() { end("dead"); }

void Baseball::ended(const String&) { queue_free(); }

void Baseball::end(const String& animation) {
    // The first ending wins: a life timer that runs out during the hit fade changes nothing.
    if (!flying_) return;
    flying_ = false;
    if (auto* shape = dynamic_cast<CollisionShape*>(get_node_or_null("CollisionShape2D"))) shape->set_disabled(true);
    Prop_Hit_Parts::play(this, animation);
}

}  // namespace ff::game
