/*
 * Hangs a bell on a chain and handles its two kinds of hit. A hit on the bell body enters through
 * `damage`, which swings it and calls `alert`; a bullet in "Chain_Area" leads to `break_chain`,
 * which hides the hanging bell and has `generate_fall_bell` put a falling one in its place a frame
 * later. `alert` and `break_chain` both pass through `mirror_from_host` before they change
 * anything, and each has a gate against repeats: the running alert animation for one,
 * `Chain_Has_Broken` for the other.
 */
#include "game/Building/Trap/Bell.h"

#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Rng.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/CPUParticles.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Building/Trap/Bell_Fall.h"
#include "game/Environment/Bricks_Basic.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Weapon/Bullet.h"
#include "game/Prop/Weapon/Gunshots_Alert_Area.h"
#include "game/Sound/Sound_Effect.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Bell)

namespace L = Collision_Layers;

namespace {
constexpr double SWING_SECONDS = 0.6;
constexpr double SWING_ANGLE = 0.35;
constexpr double CHAIN_LENGTH = 40;

template <class T>
T* child(const Node* node, const char* name) {
    return dynamic_cast<T*>(node->get_node_or_null(name));
}

// `side` is -1 or 1 and sets the first direction. For 1 the angle goes 0, 0.35 at 0.2 s, -0.175 at
// 0.4 s and 0 at 0.6 s, so the back swing is half as wide and the bell ends at rest.
AnimationRef swing(double side) {
    auto anim = std::make_shared<Animation>();
    anim->length = SWING_SECONDS;
    const int track = anim->add_value_track("Bell_Sprite", "rotation");
    anim->insert_value_key(track, 0, Variant(0.0));
    anim->insert_value_key(track, SWING_SECONDS / 3, Variant(side * SWING_ANGLE));
    anim->insert_value_key(track, 2 * SWING_SECONDS / 3, Variant(-side * SWING_ANGLE / 2));
    anim->insert_value_key(track, SWING_SECONDS, Variant(0.0));
    return anim;
}

// A red pulse while the alarm sounds.
AnimationRef alert_animation() {
    auto anim = std::make_shared<Animation>();
    anim->length = Bell::ALERT_SECONDS;
    // The path "." tints the whole bell rather than a named sprite, which is why the same
    // animation also serves the falling bell, whose sprite has another name.
    const int track = anim->add_value_track(".", "modulate");
    anim->insert_value_key(track, 0, Variant(Color(1, 1, 1)));
    anim->insert_value_key(track, Bell::ALERT_SECONDS / 2, Variant(Color(1, 0.5, 0.5)));
    anim->insert_value_key(track, Bell::ALERT_SECONDS, Variant(Color(1, 1, 1)));
    return anim;
}

// The chain breaks inside an area's overlap signal, and shapes should not change during the
// physics step, so the switch is queued. The shape is looked up again by id because it may have
// been freed before its turn.
void shape_off_later(Node* shape_owner) {
    auto* shape = child<CollisionShape>(shape_owner, "CollisionShape2D");
    if (!shape) return;
    MessageQueue::get().push(shape->get_instance_id(), [id = shape->get_instance_id()] {
        if (auto* s = object_cast<CollisionShape>(id)) s->set_disabled(true);
    });
}
}  // namespace

void Bell::bind(ClassInfo& c) {
    c.property("Chain_Has_Broken", &Bell::Chain_Has_Broken);
    c.method("damage", &Bell::damage, CALL_SCRIPT);
    c.method("alert", &Bell::alert, CALL_FROM_HOST);
    c.method("break_chain", &Bell::break_chain, CALL_FROM_HOST);
    c.method("increase_temperature", &Bell::increase_temperature, CALL_SCRIPT);
    c.method("generate_fall_bell", &Bell::generate_fall_bell, CALL_SCRIPT);
}

void Bell::add_alert_parts(Node* bell) {
    bell->add_new<AnimationPlayer>("Alert_AnimationPlayer")->add_animation("Alert", alert_animation());
    bell->add_child(Gunshots_Alert_Area::build());
}

Node* Bell::build() {
    auto* bell = new Bell();
    bell->set_name("Bell");
    bell->add_to_group("Bricks");
    bell->add_to_group("Metal");
    bell->set_collision_layer(L::bit(L::PROP));
    bell->set_collision_mask(0);
    bell->add_new<Sprite>("Sprite")->set_texture_path("Picture/Building/Trap/Bell_Beam.png");
    auto* chain = bell->add_new<Sprite>("Sprite2");
    chain->set_texture_path("Picture/Building/Trap/Bell_Chain.png");
    // The node's origin is at the beam. The chain is 40 long with its middle at y 20, and the
    // bell, 48 high, has its middle at 40 + 24 = 64. The collision shapes copy these positions, so
    // hits land on what is drawn.
    chain->set_position({0, CHAIN_LENGTH / 2});
    auto* sprite = bell->add_new<Sprite>("Bell_Sprite");
    sprite->set_texture_path("Picture/Building/Trap/Bell.png");
    sprite->set_position({0, CHAIN_LENGTH + BELL_SIZE.y / 2});
    bell->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(BELL_SIZE))
        ->set_position(sprite->get_position());
    auto* swinger = bell->add_new<AnimationPlayer>("AnimationPlayer");
    swinger->add_animation("Shake_L", swing(-1));
    swinger->add_animation("Shake_R", swing(1));
    add_alert_parts(bell);
    auto* chain_area = bell->add_new<Area>("Chain_Area");
    // On no layer itself, the area only looks for attacks; nothing can collide with the chain.
    chain_area->set_collision_layer(0);
    chain_area->set_collision_mask(L::bit(L::ATTACK));
    chain_area->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle({24, CHAIN_LENGTH}))
        ->set_position(chain->get_position());
    auto* particles = bell->add_new<CPUParticles>("Chain_Particles");
    particles->set_position({0, CHAIN_LENGTH});
    particles->set_emitting(false);
    bell->add_new<Sound_Effect>("Sound_Effect");
    return bell;
}

void Bell::_ready() {
    StaticBody::_ready();
    for (const char* name : {"Sprite", "Sprite2", "Bell_Sprite"})
        if (auto* sprite = child<CanvasItem>(this, name)) Bricks_Basic::tint_at_night(sprite);
    if (auto* chain_area = child<Area>(this, "Chain_Area"))
        chain_area->signal_area_entered.connect(this, [this](Node* area) { on_chain_area(area); });
}

void Bell::damage(int) {
    if (auto* swinger = child<AnimationPlayer>(this, "AnimationPlayer")) {
        // Stopping and seeking to 0 first puts the bell upright, so a hit in mid-swing starts a
        // fresh swing. The power is ignored: the bell has no health.
        swinger->stop();
        swinger->seek(0, true);
        swinger->play(Rng::global().randf() < 0.5 ? "Shake_L" : "Shake_R");
    }
    alert();
}

void Bell::alert() {
    auto* alarm = child<AnimationPlayer>(this, "Alert_AnimationPlayer");
    // The running animation is the cooldown: with hits at 0 s, 1 s and 1.6 s, the first and last
    // ring and the middle one is dropped. The test comes before the mirroring so that a dropped
    // hit is not sent to clients.
    if (!alarm || alarm->is_playing()) return;
    if (!NetWorkManager::mirror_from_host(this, "alert", Array{})) return;
    alarm->play("Alert");
    if (auto* area = child<Gunshots_Alert_Area>(this, "Gunshots_Alert_Area")) area->warning();
    if (auto* sound = child<Sound_Effect>(this, "Sound_Effect")) sound->play_sound(ALERT_SOUND);
}

// A client's bullets are the host's mirrors: the host's own break is the one sent.
void Bell::on_chain_area(Node* area) {
    if (area && area->is_in_group("Bullet") && !NetWorkManager::is_client()) break_chain(0);
}

void Bell::break_chain(int64_t nid) {
    if (Chain_Has_Broken) return;
    NetWorkManager* net = NetWorkManager::get_online();
    // Drawn before the mirroring, since the id is what gets sent: the falling bell then has the
    // same id on every machine. Offline it stays 0.
    if (net && net->is_Server && !NetWorkManager::in_peer_call()) nid = net->new_nid();
    // Refused before `Chain_Has_Broken` is set, so a later call with a proper id can still break
    // the chain.
    if (net && NetWorkManager::in_peer_call() && nid <= 0) {
        log_warning(cat(get_name(), " 收到无效的落钟编号 ", nid, "，丢弃"));
        return;
    }
    if (!NetWorkManager::mirror_from_host(this, "break_chain", Array{nid})) return;
    Chain_Has_Broken = true;
    // Hidden, not freed: `generate_fall_bell` still reads this sprite's position a frame later.
    if (auto* sprite = child<CanvasItem>(this, "Bell_Sprite")) sprite->set_visible(false);
    shape_off_later(this);
    if (auto* chain_area = child<Area>(this, "Chain_Area")) shape_off_later(chain_area);
    auto* particles = child<CPUParticles>(this, "Chain_Particles");
    if (particles) particles->restart();
    if (Node* hit = SceneRegistry::get().instance("Effects/BulletHit02")) {
        if (auto* at = dynamic_cast<Node2D*>(hit); at && particles) at->set_position(particles->get_position());
        // Set before the effect enters the tree and plays, so it plays with the metal sound.
        hit->set("Hit_Audio", int64_t(Bullet::Metal));
        add_child(hit);
        Bullet::call_if_present(hit, "play");
    }
    spawn(fall_bell_next_frame(nid));
}

Task Bell::fall_bell_next_frame(int64_t nid) {
    // The wait keeps the new body out of the physics signal that broke the chain, and gives the
    // queued shape changes time to run, as the new bell appears right where the old one hung.
    co_await next_frame();
    generate_fall_bell(nid);
}

void Bell::generate_fall_bell(int64_t nid) {
    const Global* global = Global::get();
    Node* scene = global ? global->get_current_scene() : nullptr;
    auto* sprite = child<Node2D>(this, "Bell_Sprite");
    if (!scene) {
        log_warning(cat(get_name(), " 没有当前场景，落钟不生成"));
        return;
    }
    auto* bell = SceneRegistry::get().instance_as<Bell_Fall>("Building/Trap/Bell_Fall");
    if (!bell) return;
    // 0 means offline, where no id is needed. It is set before `add_child` so that the bell
    // already has it on entering the tree.
    if (nid > 0) bell->set_network_ID(nid);
    scene->add_child(bell);
    // Needs the bell in the tree, because the place is global. Without the sprite the beam's
    // position serves.
    bell->set_global_position(sprite ? sprite->get_global_position() : get_global_position());
}

}  // namespace ff::game
