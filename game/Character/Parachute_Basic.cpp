/*
 * Lowers the goods hung under a canopy and lets them go once. Each physics frame the deciding
 * machine asks release_due, then the goods are moved while they still hang; a bullet entering the
 * canopy area can also trigger the release between frames. release_goods passes the decision to
 * the clients, hands the goods back through give_back, sets Goods_has_release and plays the fade
 * whose end frees the node. The kinds of parachute plug in through move_goods, give_back,
 * may_release and release_line.
 */
#include "game/Character/Parachute_Basic.h"

#include "engine/core/Log.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/RayCast.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Parachute_Basic)

namespace L = Collision_Layers;

namespace {
constexpr Vector2 CANOPY_SIZE{48, 28};
// The canopy hangs this far over the goods' origin.
constexpr double CANOPY_LIFT = 64;
}  // namespace

void Parachute_Basic::bind(ClassInfo& c) {
    using P = Parachute_Basic;
    c.property("Goods", &P::Goods);
    c.property("Goods_has_release", &P::Goods_has_release);
    c.property("Falling_Velocity", &P::Falling_Velocity);
    c.property("Network_ID", &P::Network_ID);
    c.method("release_goods", &P::release_goods, CALL_FROM_HOST);
    c.method("set_enemy_side", &P::set_enemy_side, CALL_SCRIPT);
}

void Parachute_Basic::add_parts(Parachute_Basic* parachute, const String& canopy, double ray_length) {
    auto* picture = parachute->add_new<Sprite>("Parachute");
    picture->set_texture_path(canopy);
    picture->set_centered(true);
    picture->set_position({0, -CANOPY_LIFT});
    // Only bullets are looked for; nothing looks for the canopy.
    auto* area = parachute->add_new<Area>("Canopy_Area");
    area->set_position({0, -CANOPY_LIFT});
    area->set_collision_layer(0);
    area->set_collision_mask(L::bit(L::ATTACK));
    area->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle(CANOPY_SIZE));
    auto* ray = parachute->add_new<RayCast>("Ground_Ray");
    // Positive y points down, so the ray looks `ray_length` px below the parachute's origin.
    ray->cast_to = {0, ray_length};
    ray->collision_mask = L::FOOTING_MASK;
    parachute->add_new<AnimationPlayer>("AnimationPlayer")
        ->add_animation("release", fade_animation(".", RELEASE_SECONDS, 1, 0));
}

Parachute_Basic::Parachute_Basic() = default;

// A client neither looks nor decides: the host's release reaches it.
void Parachute_Basic::_ready() {
    Node2D::_ready();
    if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer")))
        player->signal_animation_finished.connect(this, &Parachute_Basic::on_animation_finished);
    const bool client = NetWorkManager::is_client();
    if (auto* area = dynamic_cast<Area*>(get_node_or_null("Canopy_Area"))) {
        area->signal_area_entered.connect(this, &Parachute_Basic::on_canopy_area_entered);
        // on_canopy_area_entered does not ask which machine it runs on; on a client this disabled
        // shape is what keeps a local bullet from causing a release.
        if (auto* shape = dynamic_cast<CollisionShape*>(area->get_node_or_null("CollisionShape2D")))
            shape->set_disabled(client);
    }
    if (auto* ray = dynamic_cast<RayCast*>(get_node_or_null("Ground_Ray"))) {
        ray->enabled = !client;
        // The goods hang where the ray starts, so without this exception it could hit them and
        // release at once. Goods is read here a single time, so it must be set before the
        // parachute enters the scene.
        if (Node* goods = object_cast<Node>(Goods)) ray->add_exception(goods);
        if (Node* parent = get_parent()) ray->add_exception(parent);
    }
}

void Parachute_Basic::_physics_process(double delta) {
    // Goods is an id resolved anew each frame, so goods that have been freed come back as null
    // instead of a dangling pointer.
    Node* goods = object_cast<Node>(Goods);
    if (!Goods_has_release && !NetWorkManager::is_client() && release_due(goods)) release_goods();
    // Tests the flag again because the line above may just have released the goods, which then
    // must not be moved. If may_release refused, they keep falling and the question is put again
    // next frame.
    if (!Goods_has_release && goods) move_goods(goods, delta);
    Node2D::_physics_process(delta);
}

// Missing goods are reason enough, so an empty canopy does not hang about. Goods in the group
// "Character" also end it by clearing their own in_Airdrop; other goods, such as a crate, wait for
// the ray or a bullet.
bool Parachute_Basic::release_due(Node* goods) const {
    if (!goods) return true;
    const auto* ray = dynamic_cast<const RayCast*>(get_node_or_null("Ground_Ray"));
    if (ray && ray->is_colliding()) return true;
    return goods->is_in_group("Character") && !goods->get("in_Airdrop").as_bool();
}

void Parachute_Basic::on_canopy_area_entered(Node* area) {
    if (area && area->is_in_group("Bullet") && object_cast<Node>(Goods)) release_goods();
}

void Parachute_Basic::release_goods() {
    // The flag makes repeated calls harmless, as when a bullet and the ground ray both ask for a
    // release. The network check comes last and runs only if the release is otherwise allowed.
    if (Goods_has_release || !may_release() || !NetWorkManager::peer_call_in_scene(this, "release_goods")) return;
    log_info(release_line());
    // Only the server passes the call on; a client that receives it runs the same steps below
    // without sending anything.
    if (NetWorkManager* net = NetWorkManager::get_online(); net && net->is_Server)
        net->puppet_rpc(this, "release_goods", Array());
    // Goods_has_release is still false while give_back runs, so an override must not call
    // release_goods itself.
    if (Node* goods = object_cast<Node>(Goods)) give_back(goods);
    Goods_has_release = true;
    // The name ties three places together: add_parts registers "release", this plays it, and
    // on_animation_finished frees the node only for that name.
    if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) player->play("release");
}

void Parachute_Basic::set_enemy_side() {
    if (auto* picture = dynamic_cast<Sprite*>(get_node_or_null("Parachute"))) picture->set_texture_path(ENEMY_CANOPY);
}

// Does nothing here, so a kind that does not override it leaves its goods where they are.
void Parachute_Basic::move_goods(Node*, double) {}

void Parachute_Basic::give_back(Node*) {}

const char* Parachute_Basic::release_line() const { return "降落伞释放货物"; }

void Parachute_Basic::on_animation_finished(const String& animation) {
    if (animation == "release") queue_free();
}

}  // namespace ff::game
