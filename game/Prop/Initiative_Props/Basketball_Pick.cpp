/*
 * Builds the pickable basketball with a circular sensor, a noise area and a sound node. Once
 * ready, the sensor's body_entered signal runs bounce, which plays the sound and sets off the
 * noise warning for bodies in group Environment or Prop.
 */
#include "game/Prop/Initiative_Props/Basketball_Pick.h"

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Prop/Weapon/Gunshots_Alert_Area.h"
#include "game/Sound/Sound_Effect.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Basketball_Pick)

namespace {
constexpr double BOUNCE_REACH = 16;
}

void Basketball_Pick::bind(ClassInfo& c) { c.method("set_camp", &Basketball_Pick::set_camp, CALL_SCRIPT); }

Node* Basketball_Pick::build() {
    namespace L = Collision_Layers;
    auto* ball = new Basketball_Pick();
    dress_item(ball, "N0");
    auto* sensor = ball->add_new<Area>("Bounce_Area");
    // Layer 0 keeps the sensor from being found by other areas, while its mask still lets it find
    // ground, platforms and props.
    sensor->set_collision_layer(0);
    sensor->set_collision_mask(L::bit(L::GROUND) | L::bit(L::PLATFORM) | L::bit(L::PROP));
    sensor->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::circle(BOUNCE_REACH));
    ball->add_child(Gunshots_Alert_Area::build());
    ball->add_new<Sound_Effect>("Sound_Effect");
    return ball;
}

Basketball_Pick::Basketball_Pick() = default;

void Basketball_Pick::_ready() {
    Props_Pick::_ready();
    if (auto* sensor = dynamic_cast<Area*>(get_node_or_null("Bounce_Area")))
        sensor->signal_body_entered.connect(this, &Basketball_Pick::bounce);
}

// Ignores the camp that Grenade_Launcher::make_body hands to a thrown body.
void Basketball_Pick::set_camp(int64_t) {}

void Basketball_Pick::bounce(Node* body) {
    // The sensor is centred on the ball, so the ball itself is ruled out before the groups are
    // tested.
    if (!body || body == this || (!body->is_in_group("Environment") && !body->is_in_group("Prop"))) return;
    if (auto* sound = dynamic_cast<Sound_Effect*>(get_node_or_null("Sound_Effect"))) sound->play_sound(BOUNCE_SOUND);
    if (auto* noise = dynamic_cast<Gunshots_Alert_Area*>(get_node_or_null("Gunshots_Alert_Area"))) noise->warning();
}

}  // namespace ff::game
