/*
 * Gives breakable props their common parts and carries a hit from contact to break. Contacts pass
 * through connect_landing to the landing sensor, whose damage call returns to the prop; wear then
 * asks take_hit whether this machine may apply it, lowers the health and either flashes "Hurt" or
 * breaks. The helpers keep no state of their own: health and the dead flag belong to the prop and
 * come in by reference where they change. Parts are found by node name, so those names must match
 * the ones given in add_breakable_parts.
 */
#include "game/Prop/Prop_Hit_Parts.h"

#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_basics.h"
#include "game/Character/Enemy/Fly_Enemy_Basic.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Prop_Fall_Damage_Component.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game::Prop_Hit_Parts {

namespace {
constexpr double HURT_SECONDS = 0.2;
constexpr double BREAK_SECONDS = 0.3;
}  // namespace

void add_breakable_parts(Network_Rigidbody* body, const String& picture, Vector2 size, const String& material,
                         const String& break_animation) {
    Network_Rigidbody::add_body_parts(body, picture, size);
    body->add_to_group("Prop");
    body->add_to_group("Combustible");
    body->add_to_group(material);
    body->contact_monitor = true;
    if (Node* heat = SceneRegistry::get().instance("Effects/Temperature_System")) {
        // Set before the node joins the body, so the flag is already in place when the node enters
        // the scene.
        heat->set("is_Character", Variant(false));
        body->add_child(heat);
    }
    Prop_Fall_Damage_Component::build_into(body, size);
    auto* player = body->add_new<AnimationPlayer>("AnimationPlayer");
    player->add_animation("Hurt", fade_animation("Sprite", HURT_SECONDS, 0.5, 1));
    player->add_animation(break_animation, fade_animation("Sprite", BREAK_SECONDS, 1, 0));
}

bool take_hit(Network_Rigidbody* body, int power) {
    if (!NetWorkManager::peer_call_in_scene(body, "damage")) return false;
    NetWorkManager* net = NetWorkManager::get_online();
    if (!net) return true;
    // A sender of 0 means the call began on this client, so it is refused; the host's message has
    // a sender and is applied.
    if (!net->is_Server) return net->rpc_sender() != 0;
    net->puppet_rpc(body, "damage", Array{int64_t(power)});
    return true;
}

void wear(Network_Rigidbody* body, bool is_dead, int& health, int power, const std::function<void()>& dead) {
    if (is_dead || !take_hit(body, power)) return;
    health -= power;
    // A hit of 4 on a crate with 4 health gives 0 and breaks it, without "Hurt" being played
    // first.
    if (health <= 0)
        dead();
    else
        play(body, "Hurt");
}

void splinter(Network_Rigidbody* body, bool& is_dead) {
    if (is_dead) return;
    // This is the prop's own flag, taken by reference; raising it first makes later hits and
    // repeated dead() calls return early.
    is_dead = true;
    play(body, "break");
    Global::spawn_in_scene("Effects/Brick_Wood_Broken", body->get_global_position(), {}, true, body);
}

void connect_landing(Network_Rigidbody* body) {
    body->signal_body_entered.connect(body, [body](Node* other) {
        // The sensor is looked up at each contact and not captured, so a body without one simply
        // ignores its landings.
        if (auto* fall = dynamic_cast<Prop_Fall_Damage_Component*>(body->get_node_or_null("Prop_Fall_Damage_Component")))
            fall->land(other);
    });
}

namespace {
// Walkers and the bat: hurt by name, then dazed.
template <class Body>
void knock_body(Body* who, Vector2 from, int power, double stun) {
    Vector2 to = who->get_global_position();
    // Aims at the collision shape if there is one, since the node's origin may lie elsewhere;
    // otherwise the origin serves.
    if (auto* shape = dynamic_cast<Node2D*>(who->get_node_or_null("CollisionShape2D"))) to = shape->get_global_position();
    who->call("hurt", Array{int64_t(power), (to - from).normalized(), int64_t(0), 1.0});
    who->get_dizzy(stun);
}
}  // namespace

void knock(Node* body, Vector2 from, int power, double stun) {
    if (auto* walker = dynamic_cast<Character_basics*>(body)) knock_body(walker, from, power, stun);
    else if (auto* flier = dynamic_cast<Fly_Enemy_Basic*>(body)) knock_body(flier, from, power, stun);
}

void play(Node* body, const String& name) {
    if (auto* player = dynamic_cast<AnimationPlayer*>(body->get_node_or_null("AnimationPlayer"))) player->play(name);
}

void on_animation_end(Node* body, const String& name, std::function<void()> call) {
    auto* player = dynamic_cast<AnimationPlayer*>(body->get_node_or_null("AnimationPlayer"));
    // Without a player nothing is connected and the call never comes, so the parts must be built
    // before this runs.
    if (!player) return;
    player->signal_animation_finished.connect(body, [name, call](String ended) {
        if (ended == name) call();
    });
}

}  // namespace ff::game::Prop_Hit_Parts
