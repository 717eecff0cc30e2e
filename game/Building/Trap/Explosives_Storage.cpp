/*
 * Runs a crate that burns, explodes and throws live items. Hits enter through damage, which lights
 * the crate and lowers Health; burn starts a timer whose ticks come back as damage(1), while heat
 * goes straight to dead. From there explode hides the crate, spawns the blast a frame later,
 * throws the items and starts the timer that frees the node. is_Dead stops further hits, and
 * exploded_ separately stops a second explosion, because a client can be dead before the host's
 * explode reaches it.
 */
#include "game/Building/Trap/Explosives_Storage.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/CPUParticles.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Building/Neutral_Buildings/Furniture_Parts.h"
#include "game/Building/Trap/Trap_Power.h"
#include "game/Environment/Bricks_Basic.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Fade_Animation.h"

#include <cmath>

namespace ff::game {

FF_IMPLEMENT_CLASS(Explosives_Storage)

namespace F = Furniture_Parts;

namespace {
using E = Explosives_Storage;
// Left, middle and right: where each throwable leaves from and how hard.
constexpr struct {
    Vector2 at, impulse;
} THROWS[] = {{{-32, -64}, {-250, -500}}, {{0, -64}, {0, -600}}, {{32, -64}, {250, -500}}};

}  // namespace

// The three CALL_FROM_HOST names are the ones the host sends to clients, so these strings must
// match those given to puppet_rpc, mirror_from_host and peer_call_in_scene below.
void Explosives_Storage::bind(ClassInfo& c) {
    c.property("Health", &E::Health);
    c.property("is_Burn", &E::is_Burn);
    c.property("is_Dead", &E::is_Dead);
    c.property("Explosion", &E::Explosion);
    c.property("Explosives_List", &E::Explosives_List);
    c.method("damage", &E::damage, CALL_FROM_HOST);
    c.method("burn", &E::burn, CALL_SCRIPT);
    c.method("dead", &E::dead, CALL_SCRIPT);
    c.method("explode", &E::explode, CALL_FROM_HOST);
    c.method("increase_temperature", &E::increase_temperature, CALL_SCRIPT);
    c.method("generate_explosives_random", &E::generate_explosives_random, CALL_SCRIPT);
    c.method("generate_explosives_single", &E::generate_explosives_single, CALL_SCRIPT);
    c.method("generate_explosives_single_net", &E::generate_explosives_single_net, CALL_FROM_HOST);
}

Explosives_Storage::Explosives_Storage() { set_name("Explosives_Storage"); }

Node* Explosives_Storage::build() {
    namespace L = Collision_Layers;
    auto* crate = new Explosives_Storage();
    for (const char* g : {"Prop", "Combustible", "Wood"}) crate->add_to_group(g);
    crate->set_collision_layer(L::bit(L::PROP));
    crate->set_collision_mask(L::bit(L::GROUND) | L::bit(L::PLATFORM) | L::bit(L::PROP));
    F::add_sprite(crate, "Sprite", "Picture/Building/Trap/Explosives_Storage.png");
    crate->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(SIZE));
    auto* fire = crate->add_new<CPUParticles>("Burn_Particles");
    fire->set_emitting(false);
    crate->add_new<Timer>("Burn_Timer", BURN_SECONDS);
    crate->add_new<Timer>("Free_Timer", FREE_WAIT_SECONDS, true);
    crate->add_new<AnimationPlayer>("AnimationPlayer")
        ->add_animation("Hurt", fade_animation("Sprite", Bricks_Basic::HURT_SECONDS, 0.5, 1));
    return crate;
}

void Explosives_Storage::_ready() {
    RigidBody::_ready();
    if (auto* sprite = dynamic_cast<CanvasItem*>(get_node_or_null("Sprite"))) Bricks_Basic::tint_at_night(sprite);
    // Burn ticks take the same path as hits, so the host mirrors each one and a client's own tick
    // is dropped by the check in damage. A crate hit once for 2 has 3 Health left and explodes on
    // the third tick, about three seconds later.
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Burn_Timer")))
        timer->signal_timeout.connect(this, [this] { damage(1); });
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Free_Timer")))
        timer->signal_timeout.connect(this, [this] { queue_free(); });
}

// A client's own hits do nothing: the host's "damage" brings them.
void Explosives_Storage::damage(int Power) {
    if (is_Dead || !Trap_Power::fits(Power, this, "damage")) return;
    NetWorkManager* net = NetWorkManager::get_online();
    if (net && !net->is_Server && !(NetWorkManager::in_peer_call() && NetWorkManager::peer_call_in_scene(this, "damage")))
        return;
    burn();
    // Sent before Health drops, so the last hit goes out ahead of the explode message it may lead
    // to. Only the power travels; each client lowers its own copy of Health.
    if (net && net->is_Server) net->puppet_rpc(this, "damage", Array{int64_t(Power)});
    Health -= Power;
    if (Health <= 0) dead();
    else if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) player->play("Hurt");
}

void Explosives_Storage::burn() {
    if (is_Burn) return;
    is_Burn = true;
    if (auto* fire = dynamic_cast<CPUParticles*>(get_node_or_null("Burn_Particles"))) fire->set_emitting(true);
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Burn_Timer"))) timer->start();
}

void Explosives_Storage::dead() {
    if (is_Dead) return;
    is_Dead = true;
    // A client stops here with is_Dead set and waits for the host's explode, even when its own
    // Health has run out.
    if (NetWorkManager::is_client()) return;
    explode();
}

void Explosives_Storage::explode() {
    // exploded_ is tested first, so a repeated call ends before anything is mirrored. is_Dead
    // cannot serve here: dead sets it before calling, and the explosion would never run.
    if (exploded_ || !NetWorkManager::mirror_from_host(this, "explode", Array())) return;
    exploded_ = true;
    is_Dead = true;
    hide();
    F::set_shape_later(this, "CollisionShape2D", false);
    // The hidden node stays for FREE_WAIT_SECONDS with its shape off; static mode keeps it from
    // falling meanwhile.
    set_mode(MODE_STATIC);
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Burn_Timer"))) timer->stop();
    log_info(cat(get_name(), " 炸药箱爆炸"));
    // The position is worked out now and passed by value, so the frame's wait does not change it:
    // a crate at (100, 200) blasts at (100, 152).
    spawn(blast_next_frame(get_global_position() - Vector2{0, EXPLOSION_ABOVE}));
    if (!NetWorkManager::is_client()) generate_explosives_random();
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Free_Timer"))) timer->start();
}

Task Explosives_Storage::blast_next_frame(Vector2 at) {
    co_await next_frame();
    auto* blast = dynamic_cast<Node2D*>(SceneRegistry::get().instance(Explosion));
    Global* global = Global::get();
    Node* scene = global ? global->get_current_scene() : nullptr;
    if (!scene) scene = get_parent();
    if (!blast || !scene) {
        log_warning(cat(get_name(), " 无法生成爆炸 ", Explosion));
        // The blast has no parent yet, so nobody else would free it; deleting null is harmless
        // when it was the blast that failed to load.
        delete blast;
        co_return;
    }
    blast->set("Camp", int64_t(GameData::Neutral));
    scene->add_child(blast);
    blast->set_global_position(at);
    blast->call("play");
}

// A client's own heat is the host's to decide, as its hits are.
void Explosives_Storage::increase_temperature(int) {
    if (NetWorkManager::is_client() && !NetWorkManager::in_peer_call()) return;
    dead();
}

void Explosives_Storage::generate_explosives_random() {
    // Rolled once outside the loop, so the three throws share a kind; with six entries the index
    // runs from 0 to 5.
    const int num = int(Rng::global().randi_range(0, Explosives_List.size() - 1));
    for (const auto& t : THROWS) generate_explosives_single(num, get_global_position() + t.at, t.impulse);
}

void Explosives_Storage::generate_explosives_single(int num, Vector2 pos, Vector2 vec) {
    Node* item = throw_out(num, pos, vec);
    NetWorkManager* net = NetWorkManager::get_online();
    // Offline, or with nothing thrown, there is no id to hand out. Online the new id goes both to
    // the host's item and into the message, so the copies on all machines carry the same one.
    if (!item || !net) return;
    const int64_t nid = net->new_nid();
    net->puppet_rpc(this, "generate_explosives_single_net", Array{int64_t(num), pos, vec, nid});
    item->call("set_network_ID", Array{nid});
}

void Explosives_Storage::generate_explosives_single_net(int num, Vector2 pos, Vector2 vec, int64_t nid) {
    if (!NetWorkManager::peer_call_in_scene(this, "generate_explosives_single_net")) return;
    NetWorkManager* net = NetWorkManager::get();
    // take_new_id comes last in the chain, so a message refused for its kind, position or impulse
    // does not use up the id. The crate's own throws are at most 600 long, well under MAX_IMPULSE.
    const bool fits = num >= 0 && num < Explosives_List.size() && pos.is_finite() && vec.is_finite() &&
                      vec.length() <= MAX_IMPULSE && net && net->take_new_id(nid);
    if (!fits) {
        log_warning(cat(get_name(), " 收到无效的投掷物消息（种类 ", num, "，编号 ", nid, "），丢弃"));
        return;
    }
    if (Node* item = throw_out(num, pos, vec)) item->call("set_network_ID", Array{nid});
}

Node* Explosives_Storage::throw_out(int num, Vector2 pos, Vector2 vec) {
    // Checked here too, because the local path does not pass the test made for network messages;
    // callers take null as nothing thrown.
    if (num < 0 || num >= Explosives_List.size()) return nullptr;
    Node* item = Global::spawn_in_scene(Explosives_List[num].as_string(), pos, vec, false, this);
    if (auto* body = dynamic_cast<RigidBody*>(item)) body->set_angular_velocity(SPIN);
    return item;
}

}  // namespace ff::game
