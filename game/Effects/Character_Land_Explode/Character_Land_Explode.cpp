/*
 * Turns a landing into a blast around the lander. The lander's land signal reaches try_to_play(),
 * which passes it on to play() unless this is a client; play() checks the speed, emits
 * land_explode, shows the blast and then hits the targets. Those targets are gathered beforehand
 * by the signals of Hurt_Area, sorted into three lists by the kind of call they need. Objects are
 * held as ids and resolved at each use, because a hit can free them.
 */
#include "game/Effects/Character_Land_Explode/Character_Land_Explode.h"

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Shape2D.h"
#include "engine/scene/Timer.h"
#include "game/Character/Character_basics.h"
#include "game/Effects/Effect_Parts.h"
#include "game/Effects/Explosion/Explosion_Basic.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Weapon/Bullet.h"
#include "game/Prop/Weapon/Gunshots_Alert_Area.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Character_Land_Explode)

namespace {
constexpr Vector2 AREA_SIZE{160, 48};
constexpr double WAIT_SECONDS = 0.3;
constexpr Color DUST_COLOR = Color::from_rgba8(200, 180, 140);

// Camp is no motor member: each character kind offers it by name.
Variant camp_of(const Node* n) {
    // An empty Variant stands for a null node or a kind that has no Camp property.
    return n && n->get_class_info().find_property("Camp") ? n->get("Camp") : Variant();
}
}  // namespace

void Character_Land_Explode::bind(ClassInfo& c) {
    c.property("Owner", &Character_Land_Explode::Owner);
    c.property("is_Player", &Character_Land_Explode::is_Player);
    c.property("Power", &Character_Land_Explode::Power);
    c.property("Radius", &Character_Land_Explode::Radius);
    c.method("try_to_play", &Character_Land_Explode::try_to_play, CALL_SCRIPT);
    c.method("play", &Character_Land_Explode::play, CALL_SCRIPT);
    c.method("play_anim", &Character_Land_Explode::play_anim, CALL_SCRIPT);
    c.signal("land_explode", &Character_Land_Explode::signal_land_explode);
}

Character_Land_Explode::Character_Land_Explode() { set_name("Character_Land_Explode"); }

Node* Character_Land_Explode::build() {
    auto* node = new Character_Land_Explode();
    auto* area = node->add_new<Area>("Hurt_Area");
    area->monitorable = false;
    area->set_collision_layer(0);
    area->set_collision_mask(Collision_Layers::BLAST_MASK);
    auto* shape = area->add_new<CollisionShape>("CollisionShape2D");
    shape->set_shape(Shape2D::rectangle(AREA_SIZE));
    // Lifting the centre by half the height, 24, puts the rectangle's bottom edge on the node's
    // origin: it covers 48 upward and 80 to each side.
    shape->set_position({0, -AREA_SIZE.y / 2});
    add_bursts(node, DUST_COLOR, 1);
    node->add_new<Timer>("Wait_Timer", WAIT_SECONDS, true);
    node->add_child(Gunshots_Alert_Area::build());
    add_own_player(node);
    return node;
}

void Character_Land_Explode::_ready() {
    Node2D::_ready();
    Character_basics* lander = dynamic_cast<Character_basics*>(get_parent());
    // The owner is stored as an id, so owner() gives null once the lander is gone instead of a
    // dangling pointer.
    Owner = lander ? lander->get_instance_id() : ObjectId{};
    if (lander) {
        lander->signal_land.connect(this, &Character_Land_Explode::try_to_play);
        // The property is looked up by name because not every lander need have it; without it the
        // lander counts as local.
        const Variant copy = lander->get_class_info().find_property("is_Network_Player") ? lander->get("is_Network_Player")
                                                                                        : Variant(false);
        // A remote player's copy is excluded, since this flag decides whose landing shakes the
        // camera.
        is_Player = lander->is_in_group("Player") && !copy.as_bool();
    }
    hurt_area_ = dynamic_cast<Area*>(get_node_or_null("Hurt_Area"));
    if (hurt_area_) {
        hurt_area_->signal_body_entered.connect(this, &Character_Land_Explode::on_body_entered);
        hurt_area_->signal_body_exited.connect(this, &Character_Land_Explode::on_body_exited);
        // A client's copy decides nothing: the host's blast reaches it.
        if (NetWorkManager::is_client()) hurt_area_->monitoring = false;
    }
    if (auto* wait = dynamic_cast<Timer*>(get_node_or_null("Wait_Timer")))
        wait->signal_timeout.connect(this, &Character_Land_Explode::release_owner);
}

Character_basics* Character_Land_Explode::owner() const { return object_cast<Character_basics>(Owner); }

void Character_Land_Explode::on_body_entered(Node* body) {
    if (!body) return;
    const ObjectId id = body->get_instance_id();
    if (body->is_in_group("Character")) {
        const Variant camp = camp_of(body);
        // Camps are compared on entry, so the list already holds only valid victims when the blast
        // comes.
        if (camp != camp_of(owner())) Character_Hurt_List.push_back(id);
    } else if (body->is_in_group("Glass") || body->is_in_group("Prop") || body->is_in_group("Bricks")) {
        Brick_Hurt_List.push_back(id);
    } else if (body->is_in_group("Destructible_Tilemap")) {
        Hurt_Tilemap.push_back(id);
    }
}

void Character_Land_Explode::on_body_exited(Node* body) {
    if (!body) return;
    // Erasing from all three lists avoids asking for the body's groups again, which may have
    // changed since it entered.
    for (auto* list : {&Character_Hurt_List, &Brick_Hurt_List, &Hurt_Tilemap}) std::erase(*list, body->get_instance_id());
}

void Character_Land_Explode::try_to_play() {
    // The client test is made only here. play() has none, so other callers must decide for
    // themselves.
    if (!NetWorkManager::is_client()) play();
}

void Character_Land_Explode::play() {
    Character_basics* lander = owner();
    // A fall exactly at Land_Hurt_Speed still blasts; only a slower one is ignored.
    if (!lander || lander->Falling_Speed < lander->Land_Hurt_Speed) return;
    // Emitted after the speed test and before any hit, so listeners hear only of real blasts.
    signal_land_explode.emit();
    play_anim();
    hurt_targets();
    // A target still standing here is hit again only once it has left and come back.
    Character_Hurt_List.clear();
    Brick_Hurt_List.clear();
    Hurt_Tilemap.clear();
    // The owner is resolved again because the hits just dealt may have led to its removal.
    if ((lander = owner())) lander->invisible_show();
    if (auto* alert = dynamic_cast<Gunshots_Alert_Area*>(get_node_or_null("Gunshots_Alert_Area"))) alert->warning();
}

void Character_Land_Explode::play_anim() {
    start_bursts(this);
    if (auto* wait = dynamic_cast<Timer*>(get_node_or_null("Wait_Timer"))) wait->start();
    if (Character_basics* lander = owner()) {
        lander->Velocity = Vector2();
        lander->Force = Vector2();
        // Lock_Move is undone by release_owner() when Wait_Timer ends, so the timer and this lock
        // belong together. Zeroing Velocity and Force keeps the pinned lander from sliding on.
        lander->Lock_Move = true;
        if (is_Player) Explosion_Basic::shake_camera_of(lander, TRAUMA);
    }
    play_one_of(this, {"Sound/SFX/bdcation/sfx_bdaction_land_hard_general_01.wav",
                       "Sound/SFX/bdcation/sfx_bdaction_land_hard_general_02.wav",
                       "Sound/SFX/bdcation/sfx_bdaction_land_hard_general_03.wav"});
}

void Character_Land_Explode::hurt_targets() {
    const Character_basics* lander = owner();
    // With Power 1 and a Power_Fix of 2, characters and bricks are hit with 3, while the tilemap
    // call below still passes 1.
    const int power = Power + (lander ? lander->Power_Fix : 0);
    const Vector2 at = get_global_position();
    // A copy is walked, since a hit that frees or moves a target can change the list through
    // on_body_exited().
    for (ObjectId id : std::vector<ObjectId>(Character_Hurt_List)) {
        auto* c = object_cast<Node2D>(id);
        if (!c) continue;
        // Targets are thrown up and away from the centre; one at exactly the same x goes left.
        const Vector2 a = c->get_global_position().x > at.x ? Vector2(1.2, -1) : Vector2(-1.2, -1);
        Bullet::call_if_present(c, "hurt", Array{int64_t(power), a, int64_t(0), HIT_FORCE});
        // Resolved afresh rather than through c, because the hurt call may have freed the
        // character.
        Bullet::call_if_present(object_cast<Node>(id), "get_dizzy", Array{DIZZY_SECONDS});
    }
    for (ObjectId id : std::vector<ObjectId>(Brick_Hurt_List)) {
        Node* body = object_cast<Node>(id);
        // The group is read before the damage call, after which the body may no longer exist.
        const bool prop = body && body->is_in_group("Prop");
        Bullet::call_if_present(body, "damage", Array{int64_t(power)});
        auto* rigid = prop ? object_cast<RigidBody>(id) : nullptr;
        // The direction is normalized, so a prop's distance does not weaken the push of 1600.
        if (rigid) rigid->apply_central_impulse((rigid->get_global_position() - at).normalized() * PROP_IMPULSE);
    }
    // Tilemaps get the blast's centre and radius, not a plain hit, so that the damage can be
    // placed on the map.
    for (ObjectId id : std::vector<ObjectId>(Hurt_Tilemap))
        Bullet::call_if_present(object_cast<Node>(id), "damage", Array{at, int64_t(Power), int64_t(Radius)});
}

// The lander may have died while the timer ran, so it is looked up once more.
void Character_Land_Explode::release_owner() {
    if (Character_basics* lander = owner()) lander->Lock_Move = false;
}

}  // namespace ff::game
