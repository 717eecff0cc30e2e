/*
 * A hanging lamp whose sensor drives it through three states: lit, falling and dead. A bullet
 * entering the sensor calls fall(), which the host passes on to the clients; it darkens the lamp
 * and starts the motion. From then on the first body the sensor meets calls dead(), which spawns
 * the explosion and frees the node. The light, its glow and the area that reveals hidden
 * characters are switched together by set_light().
 */
#include "game/Prop/Decorate/Decorate_Chandelier.h"

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/Sprite.h"
#include "game/Character/Invisible_Enemy_Detect_Area.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Decorate_Chandelier)

namespace L = Collision_Layers;

namespace {
// How far under it the light reveals the invisible.
constexpr Vector2 REVEAL_SIZE{160, 240};
}  // namespace

void Decorate_Chandelier::bind(ClassInfo& c) {
    using D = Decorate_Chandelier;
    c.property("Destructible", &D::Destructible);
    c.property("is_Falling", &D::is_Falling);
    c.property("Fall_Speed", &D::Fall_Speed);
    c.property("Gravity", &D::Gravity);
    c.property("Explosion", &D::Explosion);
    c.method("fall", &D::fall, CALL_FROM_HOST);
    c.method("light_on", &D::light_on, CALL_SCRIPT);
    c.method("light_off", &D::light_off, CALL_SCRIPT);
}

// Its sensor meets bullets, and while it falls the ground, props and characters.
Node* Decorate_Chandelier::build() {
    auto* lamp = new Decorate_Chandelier();
    lamp->set_name("Decorate_Chandelier");
    lamp->add_new<Sprite>("Sprite")->set_texture_path("Picture/Props/Decorate_Chandelier.png");
    auto* glow = lamp->add_new<Sprite>("Light_Sprite");
    glow->set_texture_path("Picture/Props/Decorate_Chandelier_Light.png");
    lamp->add_new<Light2D>("Light");
    auto* sensor = lamp->add_new<Area>("Sensor");
    sensor->set_collision_layer(0);
    sensor->set_collision_mask(L::bit(L::ATTACK) | L::bit(L::GROUND) | L::bit(L::PLATFORM) | L::bit(L::PROP) |
                               L::bit(L::PLAYER) | L::bit(L::ENEMY) | L::bit(L::NETWORK_PLAYER));
    sensor->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle(SIZE));
    auto* reveal = Invisible_Enemy_Detect_Area::build(REVEAL_SIZE, L::bit(L::ENEMY) | L::bit(L::HIDDEN_PLAYER));
    reveal->set_name("Invisible_Detect_Area");
    // Moved down by half its height, 240 / 2 = 120, so a centred box reaches from the lamp's
    // origin to 240 units below it.
    reveal->set_position({0, REVEAL_SIZE.y / 2});
    lamp->add_child(reveal);
    return lamp;
}

Decorate_Chandelier::Decorate_Chandelier() = default;

void Decorate_Chandelier::_ready() {
    Node2D::_ready();
    auto* sensor = dynamic_cast<Area*>(get_node_or_null("Sensor"));
    // Destructible is read only here, so it must be set before the lamp becomes ready; later
    // changes do not connect or disconnect the sensor.
    if (sensor && Destructible) {
        sensor->signal_area_entered.connect(this, &Decorate_Chandelier::area_in);
        sensor->signal_body_entered.connect(this, &Decorate_Chandelier::body_in);
    }
}

void Decorate_Chandelier::area_in(Node* area) {
    if (area->is_in_group("Bullet")) fall();
}

void Decorate_Chandelier::body_in(Node*) {
    // Bodies that enter the sensor while the lamp still hangs are ignored.
    if (is_Falling) dead();
}

void Decorate_Chandelier::fall() {
    if (is_Falling || !NetWorkManager::peer_call_in_scene(this, "fall")) return;
    NetWorkManager* net = NetWorkManager::get_online();
    // On a client a bullet's own hit stops here; the lamp falls there only when the call comes in
    // from a peer.
    if (net && !net->is_Server && !NetWorkManager::in_peer_call()) return;
    if (net && net->is_Server) net->puppet_rpc(this, "fall", Array());
    // Set before the rest so that further bullets, or a repeated message, return at the top of
    // fall().
    is_Falling = true;
    light_off();
    Global::spawn_in_scene(SPARK, get_global_position(), {}, true, this);
    set_physics_process(true);
}

void Decorate_Chandelier::_physics_process(double delta) {
    if (!is_Falling) return;
    set_position(get_position() + Vector2(0, Fall_Speed * delta));
    // The speed grows after the move, so with the default values the first three steps move at 0,
    // 16 and 32 units per second.
    Fall_Speed += Gravity;
}

void Decorate_Chandelier::dead() {
    // Several bodies can enter before the queued deletion happens; the flag keeps it to one
    // explosion.
    if (is_dead_) return;
    is_dead_ = true;
    Global::spawn_in_scene(Explosion, get_global_position(), {}, true, this);
    queue_free();
}

void Decorate_Chandelier::light_on() { set_light(true); }
void Decorate_Chandelier::light_off() { set_light(false); }

void Decorate_Chandelier::set_light(bool on) {
    // Each part is looked up by the name build() gave it, and one that is absent is skipped.
    if (auto* light = dynamic_cast<Light2D*>(get_node_or_null("Light"))) light->set_enabled(on);
    if (auto* glow = dynamic_cast<CanvasItem*>(get_node_or_null("Light_Sprite"))) glow->set_visible(on);
    if (auto* reveal = dynamic_cast<Area*>(get_node_or_null("Invisible_Detect_Area"))) reveal->monitoring = on;
}

}  // namespace ff::game
