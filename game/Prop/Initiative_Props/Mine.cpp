/*
 * Runs a charge that goes off once, when a body of the opposing side enters Trigger_Area or when
 * something damages it. Both ways lead to explode, which latches is_Dead, forwards the call to the
 * puppets and plays "Trigger"; blow_up then sets off Explosion and frees the node a frame later.
 * On a client neither contact nor damage starts this, so its mine waits for the host's explode.
 */
#include "game/Prop/Initiative_Props/Mine.h"

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Light2D.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Initiative_Props/Grenade.h"
#include "game/Sound/Sound_Effect.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Mine)

namespace L = Collision_Layers;

namespace {
constexpr Vector2 SIZE{24, 8};
constexpr Vector2 SENSOR_SIZE{40, 24};
constexpr double ALERT_SECONDS = 1;
constexpr double TRIGGER_SECONDS = 0.4;

// The light blinks while armed and flares as it goes off.
AnimationRef light_energy(double seconds, double from, double to, bool loop) {
    auto anim = std::make_shared<Animation>();
    anim->length = seconds;
    anim->loop = loop;
    const int track = anim->add_value_track("Light", "energy");
    anim->insert_value_key(track, 0, Variant(from));
    anim->insert_value_key(track, seconds / 2, Variant(to));
    // A looping light returns to its start: "Alert" goes 0.2, 1, 0.2 over a second. A single run
    // holds its peak: "Trigger" rises from 1 to 3 in 0.2 seconds and stays there until 0.4.
    anim->insert_value_key(track, seconds, Variant(loop ? from : to));
    return anim;
}
}  // namespace

void Mine::bind(ClassInfo& c) {
    c.property("Camp", &Mine::Camp);
    c.property("Explosion", &Mine::Explosion);
    c.property("is_Dead", &Mine::is_Dead);
    c.method("damage", &Mine::damage, CALL_SCRIPT);
    c.method("explode", &Mine::explode, CALL_FROM_HOST);
}

Node* Mine::build() {
    auto* mine = new Mine();
    add_body_parts(mine, "Picture/Prop/Icon/Mine.png", SIZE, true);
    // Bullets damage what is in "Prop".
    mine->add_to_group("Prop");
    mine->add_new<Light2D>("Light");
    auto* sensor = mine->add_new<Area>("Trigger_Area");
    sensor->set_collision_layer(0);
    // The mask only narrows what is reported; sets_off still decides by group and Camp.
    sensor->set_collision_mask(L::bit(L::PLAYER) | L::bit(L::ENEMY) | L::bit(L::CHICK));
    sensor->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle(SENSOR_SIZE));
    auto* player = mine->add_new<AnimationPlayer>("AnimationPlayer");
    player->add_animation("Alert", light_energy(ALERT_SECONDS, 0.2, 1, true));
    player->add_animation("Trigger", light_energy(TRIGGER_SECONDS, 1, 3, false));
    mine->add_new<Sound_Effect>("Sound_Effect");
    return mine;
}

Mine::Mine() {
    set_name("Mine");
    Name = "Mine";
}

void Mine::_ready() {
    Network_Rigidbody::_ready();
    // Camp has to be settled first, since the light's colour depends on it just below and sets_off
    // reads it at each contact.
    Camp = Grenade::camp_or_neutral(Camp, this);
    if (auto* light = dynamic_cast<Light2D*>(get_node_or_null("Light"))) light->set_color(Camp == GameData::Ally ? Green : Red);
    if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) player->play("Alert");
    if (auto* sensor = dynamic_cast<Area*>(get_node_or_null("Trigger_Area")))
        sensor->signal_body_entered.connect(this, &Mine::on_body_entered);
}

// A client's mine would go off on lagging copies of the players.
void Mine::on_body_entered(Node* body) {
    if (!NetWorkManager::is_client() && sets_off(body)) explode();
}

bool Mine::sets_off(const Node* body) const {
    if (!body) return false;
    if (Camp == GameData::Enemy) return body->is_in_group("Player_Side");
    if (Camp == GameData::Ally) return body->is_in_group("Enemy");
    // With any other Camp, contact does not set the mine off, though damage still does.
    return false;
}

// The amount is ignored, so even a hit of 0 sets the mine off.
void Mine::damage(int) {
    if (!NetWorkManager::is_client()) explode();
}

void Mine::explode() {
    if (!NetWorkManager::peer_call_in_scene(this, "explode") || is_Dead) return;
    // Latched before the effects, so hits during the 0.4 seconds of "Trigger" cannot start a
    // second explosion.
    is_Dead = true;
    if (NetWorkManager* net = NetWorkManager::get_online(); net && net->is_Server) net->puppet_rpc(this, "explode", Array());
    if (auto* sound = dynamic_cast<Sound_Effect*>(get_node_or_null("Sound_Effect"))) sound->play_sound(TRIGGER_SOUND);
    auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
    // Without a player no finished signal would come, so the blast follows at once.
    if (!player) {
        blow_up();
        return;
    }
    // Connected before the animation starts, and for one call only, so blow_up runs once.
    player->signal_animation_finished.connect(this, [this](const String&) { blow_up(); }, CONNECT_ONESHOT);
    player->play("Trigger");
}

void Mine::blow_up() {
    // The blast comes first because it needs the mine's global position while the node still
    // exists.
    Grenade::set_off_at(Explosion, get_global_position());
    spawn(free_next_frame());
}

Task Mine::free_next_frame() {
    co_await next_frame();
    queue_free();
}

}  // namespace ff::game
