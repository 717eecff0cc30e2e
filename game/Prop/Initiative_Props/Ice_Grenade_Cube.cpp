/*
 * Runs a breakable block whose hits share one path: damage and increase_temperature lead to
 * real_damage, which lowers Health and calls dead once it is used up. Online, the deciding peer
 * sends the same call to the puppets and also runs it locally, so the copies go through the same
 * steps. is_Dead latches the break, so later hits and repeated calls of dead do nothing. Breaking
 * starts the fade and Disappear_Timer, and the node is freed by the timeout handler that _ready
 * connects.
 */
#include "game/Prop/Initiative_Props/Ice_Grenade_Cube.h"

#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/CPUParticles.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_Effect.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Ice_Grenade_Cube)

namespace {
constexpr Vector2 SIZE{48, 48};
constexpr double HURT_SECONDS = 0.2;
constexpr double BREAK_SECONDS = 0.5;

// The track drives the modulate of the child "Sprite" alone, so "Crack" is not tinted or faded and
// has to be shown and hidden by hand.
AnimationRef tint(double seconds, Color from, Color to) {
    auto anim = std::make_shared<Animation>();
    anim->length = seconds;
    const int track = anim->add_value_track("Sprite", "modulate");
    anim->insert_value_key(track, 0, Variant(from));
    anim->insert_value_key(track, seconds, Variant(to));
    return anim;
}
}  // namespace

void Ice_Grenade_Cube::bind(ClassInfo& c) {
    using I = Ice_Grenade_Cube;
    c.property("Health", &I::Health);
    c.property("Network_ID", &I::Network_ID);
    c.property("is_Dead", &I::is_Dead);
    c.method("set_network_ID", &I::set_network_ID, CALL_SCRIPT);
    c.method("damage", &I::damage, CALL_SCRIPT);
    // puppet_rpc and peer_call_in_scene refer to real_damage and dead by these strings, so a
    // rename has to be made in all three places.
    c.method("real_damage", &I::real_damage, CALL_FROM_HOST);
    c.method("increase_temperature", &I::increase_temperature, CALL_SCRIPT);
    c.method("dead", &I::dead, CALL_FROM_HOST);
}

Node* Ice_Grenade_Cube::build() {
    namespace L = Collision_Layers;
    auto* cube = new Ice_Grenade_Cube();
    cube->set_collision_layer(L::bit(L::GROUND));
    cube->add_to_group("Prop");
    cube->add_to_group("Freezable");
    cube->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle(SIZE));
    // Each name is both the node's name and the end of its texture path, and "Crack" is looked up
    // again by name at run time.
    for (const char* name : {"Sprite", "Crack"}) {
        auto* sprite = cube->add_new<Sprite>(name);
        sprite->set_texture_path(cat("Picture/Prop/Initiative_Props/Ice_Grenade_Cube_", name, ".png"));
        sprite->set_centered(true);
    }
    cube->add_new<CPUParticles>("Particles")->set_one_shot(true);
    cube->add_new<Sound_Effect>("Sound_Effect");
    auto* player = cube->add_new<AnimationPlayer>("AnimationPlayer");
    player->add_animation("Hurt", tint(HURT_SECONDS, Color(0.6, 0.8, 1, 1), Color(1, 1, 1, 1)));
    // The fade takes 0.5 seconds and Disappear_Timer 1 second, so the sprite is fully transparent
    // before the node is freed.
    player->add_animation("break", tint(BREAK_SECONDS, Color(1, 1, 1, 1), Color(1, 1, 1, 0)));
    cube->add_new<Timer>("Disappear_Timer", DISAPPEAR_SECONDS, true);
    return cube;
}

Ice_Grenade_Cube::Ice_Grenade_Cube() { set_name("Ice_Grenade_Cube"); }

void Ice_Grenade_Cube::_ready() {
    StaticBody::_ready();
    if (auto* crack = dynamic_cast<CanvasItem*>(get_node_or_null("Crack"))) crack->hide();
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Disappear_Timer")))
        timer->signal_timeout.connect(this, [this] { queue_free(); });
}

// An id of 7 names the node "Ice_Grenade_Cube7", so copies given the same id also carry the same
// name.
void Ice_Grenade_Cube::set_network_ID(int64_t id) {
    Network_ID = id;
    set_name(cat("Ice_Grenade_Cube", id));
}

void Ice_Grenade_Cube::damage(int Power) {
    if (NetWorkManager::is_client()) return;
    // With no online manager this send is skipped and the local call alone applies the hit.
    if (NetWorkManager* net = NetWorkManager::get_online()) net->puppet_rpc(this, "real_damage", Array{int64_t(Power)});
    real_damage(Power);
}

void Ice_Grenade_Cube::real_damage(int Power) {
    if (!NetWorkManager::peer_call_in_scene(this, "real_damage") || is_Dead) return;
    // Subtracting a negative power would raise Health. Zero passes this test and still plays
    // "Hurt".
    if (Power < 0) {
        log_warning(cat(get_name(), " 收到无效的伤害值 ", Power, "，丢弃"));
        return;
    }
    Health -= Power;
    // From 5, a hit of 3 leaves 2 and shows the crack; another hit of 2 reaches 0 and breaks the
    // block. Returning here keeps "Hurt" from replacing the "break" animation.
    if (Health <= 0) {
        dead();
        return;
    }
    if (Health <= CRACK_HEALTH)
        if (auto* crack = dynamic_cast<CanvasItem*>(get_node_or_null("Crack"))) crack->show();
    if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) {
        player->stop();
        player->play("Hurt");
    }
}

void Ice_Grenade_Cube::increase_temperature(int value) { damage(value); }

void Ice_Grenade_Cube::dead() {
    if (!NetWorkManager::peer_call_in_scene(this, "dead") || is_Dead) return;
    // Latched before the effects start, so a second call cannot replay them or restart the timer.
    is_Dead = true;
    if (NetWorkManager* net = NetWorkManager::get_online(); net && net->is_Server) net->puppet_rpc(this, "dead", Array());
    if (auto* sound = dynamic_cast<Sound_Effect*>(get_node_or_null("Sound_Effect"))) sound->play_sound(BREAK_SOUND);
    if (auto* crack = dynamic_cast<CanvasItem*>(get_node_or_null("Crack"))) crack->hide();
    if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) player->play("break");
    if (auto* particles = dynamic_cast<CPUParticles*>(get_node_or_null("Particles"))) particles->set_emitting(true);
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Disappear_Timer"))) timer->start();
    // A break mid-step waits for the step to end.
    MessageQueue::get().push(get_instance_id(), [this] {
        // The shape is looked up when the queued call runs, so no pointer to it has to stay valid
        // in between.
        if (auto* shape = dynamic_cast<CollisionShape*>(get_node_or_null("CollisionShape2D"))) shape->set_disabled(true);
    });
}

}  // namespace ff::game
