/*
 * Flies a projectile in a straight line for a fixed time and turns its contacts into damage,
 * pushes and a hit effect. shoot arms it and works out the flight time, _physics_process moves it,
 * and the contact handlers sort what was touched by node group. Ends by impact go through dead,
 * real_dead and destory; running out of range fades the bullet first and joins at destory.
 * is_Activated and flight_left_ carry the state between these steps. Online, clients leave their
 * shapes off and wait for the host's real_dead.
 */
#include "game/Prop/Weapon/Bullet.h"

#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Timer.h"
#include "game/Character/Character_basics.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"

#include <cmath>
#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Bullet)

namespace {
constexpr Vector2 BULLET_SIZE{12, 3};
// The picture stays hidden this long after shoot, until ShowTimer runs out.
constexpr double SHOW_DELAY = 0.02;
constexpr double FADE_SECONDS = 0.15;
// The warning zone runs ahead of the bullet, so enemies see it coming.
constexpr Vector2 WARNING_SIZE{160, 48};

// Fades the whole bullet to transparent; shoot sets the colour back to opaque for the next flight.
AnimationRef fade_animation() {
    auto anim = std::make_shared<Animation>();
    anim->length = FADE_SECONDS;
    const int track = anim->add_value_track(".", "modulate");
    anim->insert_value_key(track, 0, Variant(Color{1, 1, 1, 1}));
    anim->insert_value_key(track, FADE_SECONDS, Variant(Color{1, 1, 1, 0}));
    return anim;
}

// The bullet and its Hit_Alert_Area both name their shape "CollisionShape2D", so one lookup serves
// both. Null when either node is missing.
CollisionShape* shape_of(Node* area) {
    return area ? dynamic_cast<CollisionShape*>(area->get_node_or_null("CollisionShape2D")) : nullptr;
}
}  // namespace

// ---- what the dispatch reads of its targets --------------------------------------------

int Bullet::camp_of(const Node* node, int fallback) {
    // The contact handlers pass the bullet's own camp as `fallback`, so a target without a Camp
    // counts as a friend and is not hurt.
    const PropertyInfo* p = node ? node->get_class_info().find_property("Camp") : nullptr;
    return p ? int(p->get(node).as_int(fallback)) : fallback;
}

Vector2 Bullet::vector_of(const Node* node, const char* member) {
    const PropertyInfo* p = node ? node->get_class_info().find_property(member) : nullptr;
    // A missing member gives the zero vector, which from_covered_side relies on.
    return p ? p->get(node).as_vector2() : Vector2{};
}

Node* Bullet::node_member(const Node* node, const char* member) {
    const PropertyInfo* p = node ? node->get_class_info().find_property(member) : nullptr;
    return p ? dynamic_cast<Node*>(p->get(node).as_object()) : nullptr;
}

void Bullet::call_if_present(Object* target, const char* method, const Array& args) {
    // Targets share no base class, so a group only suggests what a body can do; one without the
    // method is skipped.
    if (target && target->has_method(method)) target->call(method, args);
}

void Bullet::set_if_present(Object* target, const char* member, const Variant& value) {
    if (target && target->get_class_info().find_property(member)) target->set(member, value);
}

// The first material group the body is in.
int Bullet::material_of(const Node* body) {
    if (!body) return NO_HIT_AUDIO;
    // The order decides for a body in several groups: one in both Wood and Metal sounds like wood.
    if (body->is_in_group("Soil")) return Soil;
    if (body->is_in_group("Wood")) return Wood;
    if (body->is_in_group("Metal")) return Metal;
    if (body->is_in_group("Stone") || body->is_in_group("Concrete")) return Stone;
    return NO_HIT_AUDIO;
}

void Bullet::bind(ClassInfo& c) {
    using B = Bullet;
    c.property("Speed", &B::Speed);
    c.property("Power", &B::Power);
    c.property("Bullet_Range", &B::Bullet_Range);
    c.property("BulletHit_Color", &B::BulletHit_Color);
    c.property("Sound_Tex_ID", &B::Sound_Tex_ID);
    c.property("BulletHit", &B::BulletHit);
    c.property("Camp", &B::Camp);
    c.property("is_Activated", &B::is_Activated);
    c.property("Destroy", &B::Destroy);
    c.property("Hurt_dir", &B::Hurt_dir);
    c.property("Hit_Audio", &B::Hit_Audio);
    c.method("shoot", &B::shoot, CALL_SCRIPT);
    c.method("dead", &B::dead, CALL_SCRIPT);
    // The host ends the clients' mirrors.
    c.method("real_dead", &B::real_dead, CALL_FROM_HOST);
    c.method("destory", &B::destory, CALL_SCRIPT);
    c.method("Bullet_body_entered_Normal", &B::Bullet_body_entered_Normal, CALL_SCRIPT);
    c.method("_on_Bullet_body_entered", &B::_on_Bullet_body_entered, CALL_SCRIPT);
    c.method("_on_Bullet_area_entered", &B::_on_Bullet_area_entered, CALL_SCRIPT);
}

Node* Bullet::build() { return build_into(new Bullet(), "Bullet", BULLET_SIZE); }

// Shapes start off: shoot switches them on where hits count.
Bullet* Bullet::build_into(Bullet* bullet, const String& name, Vector2 size) {
    namespace L = Collision_Layers;
    bullet->set_name(name);
    bullet->add_to_group("Bullet");
    bullet->set_collision_layer(L::bit(L::ATTACK));
    bullet->set_collision_mask(L::BULLET_MASK);
    // The tip is the origin; the box reaches back over a whole step.
    const double length = std::max(size.x, MAX_STEP + 1);
    auto* shape = bullet->add_new<CollisionShape>("CollisionShape2D");
    shape->set_shape(Shape2D::rectangle({length, size.y}));
    // For the plain bullet, size.x 12 is below 21, so the box is 21 long and centred at -9.5. It
    // spans -20 to 1: a full step behind the tip and one pixel ahead.
    shape->set_position({1 - length / 2, 0});
    shape->set_disabled(true);
    auto* warning = bullet->add_new<Area>("Hit_Alert_Area");
    warning->add_to_group("Hit_Alert_Area");
    warning->set_collision_layer(L::bit(L::ATTACK));
    warning->set_collision_mask(0);
    warning->monitoring = false;
    auto* zone = warning->add_new<CollisionShape>("CollisionShape2D");
    zone->set_shape(Shape2D::rectangle(WARNING_SIZE));
    // Centred at 80, so the zone runs from the tip to 160 ahead.
    zone->set_position({WARNING_SIZE.x / 2, 0});
    zone->set_disabled(true);
    auto* sprite = bullet->add_new<Sprite>("Sprite");
    sprite->set_texture_path(cat("Picture/Prop/Weapon/", name, ".png"));
    sprite->set_centered(true);
    // A centred picture moved back by half its length has its front end on the origin, where the
    // tip is.
    sprite->set_position({-size.x / 2, 0});
    bullet->add_new<Node2D>("Head_Position");
    // The 1.0 is only a starting value; shoot starts the timer with the real flight time.
    bullet->add_new<Timer>("LifeTimer", 1.0, true);
    bullet->add_new<Timer>("ShowTimer", SHOW_DELAY, true);
    bullet->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("hide", fade_animation());
    return bullet;
}

Bullet::Bullet() = default;

// ---- start-up and flight ---------------------------------------------------------------

void Bullet::_ready() {
    Area::_ready();
    life_timer_ = dynamic_cast<Timer*>(get_node_or_null("LifeTimer"));
    show_timer_ = dynamic_cast<Timer*>(get_node_or_null("ShowTimer"));
    animation_ = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
    if (life_timer_) life_timer_->signal_timeout.connect(this, [this] { on_lifetime_end(); });
    if (show_timer_) show_timer_->signal_timeout.connect(this, [this] {
        if (auto* sprite = dynamic_cast<CanvasItem*>(get_node_or_null("Sprite"))) sprite->show();
    });
    // The lambdas call virtual methods, so a derived bullet's overrides are reached without
    // connecting again.
    signal_body_entered.connect(this, [this](Node* body) { _on_Bullet_body_entered(body); });
    signal_area_entered.connect(this, [this](Node* area) { _on_Bullet_area_entered(area); });
    // Stays invisible until shoot.
    hide();
}

void Bullet::shoot(int camp) {
    Camp = camp;
    is_Activated = true;
    // A bullet with Destroy off outlives its end and can be shot again, so what the last fade
    // changed is reset here.
    set_modulate(Color{1, 1, 1, 1});
    auto* sprite = dynamic_cast<Node2D*>(get_node_or_null("Sprite"));
    if (sprite) {
        sprite->set_scale({1, 1});
        sprite->hide();
    }
    // On a client the shapes stay off, so its copy touches nothing and leaves hits to the host.
    if (!NetWorkManager::is_client()) shapes_on();
    // A speed of zero or less would make the division below fail or give a negative time.
    const double speed = Speed > 0 ? Speed : 1;
    // Range 1000 at speed 15 is 1000 / (15 * 60), about 1.11 s. A range of 0 leaves no flight
    // time: the timer is not started and the bullet does not move.
    flight_left_ = std::max(0.0, Bullet_Range) / (speed * 60);
    if (life_timer_ && flight_left_ > 0) life_timer_->start(flight_left_);
    if (show_timer_) show_timer_->start();
    show();
    // Taken from the flight direction now; hurt_character may later replace its y.
    Hurt_dir = direction();
}

// The lifetime was fixed from the speed at shoot: a faster bullet goes farther.
void Bullet::_physics_process(double delta) {
    if (is_Activated && flight_left_ > 0) {
        // The last step is cut short to land on the range. At speed 15 and 60 steps a second, 66
        // full steps cover 990 and the 67th only the remaining 10.
        const double step = std::min(delta, flight_left_);
        flight_left_ -= step;
        set_global_position(get_global_position() + direction() * (Speed * 60 * step));
    }
    Area::_physics_process(delta);
}

// Normalized, so scaling the node does not change the bullet's speed.
Vector2 Bullet::direction() const { return get_global_transform().x.normalized(); }

void Bullet::shapes_on() {
    for (Node* area : {static_cast<Node*>(this), get_node_or_null("Hit_Alert_Area")})
        if (CollisionShape* shape = shape_of(area)) shape->set_disabled(false);
}

// Every contact of this step is handled before the shapes go.
void Bullet::shapes_off_deferred() {
    MessageQueue::get().push(get_instance_id(), [this] {
        for (Node* area : {static_cast<Node*>(this), get_node_or_null("Hit_Alert_Area")})
            if (CollisionShape* shape = shape_of(area)) shape->set_disabled(true);
    });
}

void Bullet::stop_timers() {
    if (life_timer_) life_timer_->stop();
    if (show_timer_) show_timer_->stop();
}

// ---- the end ---------------------------------------------------------------------------

void Bullet::dead() {
    // The shapes go off only later, so another contact in the same step can still call this;
    // destory has cleared the flag by then and the second end does nothing.
    if (!is_Activated) return;
    NetWorkManager* net = NetWorkManager::get_online();
    // A client never ends a bullet by impact on its own; it waits for the host's call.
    if (net && !net->is_Server) return;
    // Place and material are copied before real_dead changes anything, so the host's effect and
    // the relayed one get the same values.
    const Vector2 at = get_global_position();
    const int material = Hit_Audio;
    real_dead(material, at);
    if (net) net->puppet_rpc(this, "real_dead", Array{material, at});
}

bool Bullet::relayed_end_allowed(int hit_audio, Vector2 pos) const {
    // Calls made on this machine pass unchecked; the tests below are for calls that came from a
    // peer.
    if (!NetWorkManager::in_peer_call()) return true;
    if (!NetWorkManager::peer_call_in_scene(this, "real_dead")) return false;
    // Valid materials run from -1 (none) to 3 (Stone). The place must be finite, since the hit
    // effect is put there.
    if (hit_audio < NO_HIT_AUDIO || hit_audio > Stone || !std::isfinite(pos.x) || !std::isfinite(pos.y)) {
        log_warning(cat(get_name(), " 收到无效的子弹结束：材质 ", hit_audio, "，位置 (", pos.x, ", ", pos.y, ")，丢弃"));
        return false;
    }
    return true;
}

void Bullet::real_dead(int hit_audio, Vector2 pos) {
    if (!relayed_end_allowed(hit_audio, pos)) return;
    // Stopped first, or LifeTimer could still start a fade and ShowTimer bring the picture back
    // after the end.
    stop_timers();
    hit_effect(hit_audio, pos, Sound_Tex_ID);
    hide();
    destory();
}

void Bullet::hit_effect(int hit_audio, Vector2 pos, int64_t sound) {
    Global* global = Global::get();
    Node* effect = global ? global->instance_effect(BulletHit, pos) : nullptr;
    if (!effect) return;
    // Colour, material and sound are set before play, so the effect starts with them in place.
    set_if_present(effect, "modulate", Variant(BulletHit_Color));
    set_if_present(effect, "Hit_Audio", Variant(int64_t(hit_audio)));
    set_if_present(effect, "Sound_Tex_ID", Variant(sound));
    call_if_present(effect, "play");
}

void Bullet::dead_through() { hit_effect(Hit_Audio, get_global_position(), 0); }

// The piercing counterpart of hit_passive_target: targets and soil get a hit effect but do not end
// the flight, and only "Environment" does. `body` must not be null.
bool Bullet::pierce_passive(Node* body, const char* soil_method, const Array& soil_args) {
    set_material(body);
    if (body->is_in_group("Glass") || body->is_in_group("Rope")) {
        call_if_present(body, "damage", Array{Power});
        return true;
    }
    if (body->is_in_group("Shooting_Target")) {
        call_if_present(body, "damage", Array{Power, toward_bullet(body)});
        dead_through();
        return true;
    }
    if (body->is_in_group("Destructible_Tilemap")) {
        // The tip comes first and soil_args follow in order: {Power, 2} reaches the method as
        // (tip, Power, 2).
        Array args{tip_position()};
        for (int64_t i = 0; i < soil_args.size(); ++i) args.push_back(soil_args[i]);
        call_if_present(body, soil_method, args);
        dead_through();
        return true;
    }
    if (body->is_in_group("Environment")) {
        dead();
        return true;
    }
    return false;
}

// The common last step of both kinds of end. With Destroy off the node stays in the scene,
// inactive and ready for another shoot.
void Bullet::destory() {
    shapes_off_deferred();
    stop_motion();
    is_Activated = false;
    if (Destroy) queue_free();
}

// Fades out where it stands: no hit effect.
void Bullet::on_lifetime_end() {
    shapes_off_deferred();
    // Clearing the flight time holds the bullet still during the fade; is_Activated stays true
    // until after_fade reaches destory.
    stop_motion();
    if (!animation_) {
        after_fade();
        return;
    }
    // One-shot, so a reused bullet does not pile up a connection per flight. Connected before play
    // so that the end of this fade is caught.
    animation_->signal_animation_finished.connect(this, [this](const String&) { after_fade(); }, CONNECT_ONESHOT);
    animation_->play("hide");
}

void Bullet::after_fade() {
    hide();
    destory();
}

// ---- contacts --------------------------------------------------------------------------

void Bullet::set_material(Node* body) {
    const int material = material_of(body);
    // A body without a material group keeps the last one, so the end still sounds like whatever
    // was touched before.
    if (material != NO_HIT_AUDIO) Hit_Audio = material;
}

void Bullet::Bullet_body_entered_Normal(Node* body) {
    if (!body) return;
    set_material(body);
    // Glass does not end the flight by itself; the groups tested next still apply to the same
    // body.
    if (body->is_in_group("Glass")) call_if_present(body, "damage", Array{Power});
    hit_passive_target(body);
}

// Ropes, targets, soil and level geometry; true when one of them took it.
bool Bullet::hit_passive_target(Node* body) {
    // Returns true without calling dead, so the bullet flies on through the rope.
    if (body->is_in_group("Rope")) {
        call_if_present(body, "damage", Array{Power});
        return true;
    }
    if (body->is_in_group("Shooting_Target")) {
        call_if_present(body, "damage", Array{Power, toward_bullet(body)});
        dead();
        return true;
    }
    if (body->is_in_group("Destructible_Tilemap")) {
        // The tilemap is one body, so it is given the tip's position to tell where it was hit.
        call_if_present(body, "damage_single", Array{tip_position(), Power});
        dead();
        return true;
    }
    if (body->is_in_group("Environment")) {
        dead();
        return true;
    }
    return false;
}

Vector2 Bullet::tip_position() const {
    auto* tip = dynamic_cast<const Node2D*>(get_node_or_null("Head_Position"));
    // Falls back to the bullet's own position, which is the same point while Head_Position sits at
    // the origin.
    return tip ? tip->get_global_position() : get_global_position();
}

Vector2 Bullet::toward_bullet(Node* body) const {
    auto* at = dynamic_cast<Node2D*>(body);
    // A body that has no 2D position gives the zero vector, and so no push.
    return at ? (get_global_position() - at->get_global_position()).normalized() : Vector2{};
}

void Bullet::hurt_character(Node* body, int type, double force) {
    // Grounded targets are knocked slightly upward: a flat shot (1, 0) becomes (1, -0.4), y
    // pointing down. Flying enemies keep the true direction.
    if (!body->is_in_group("Fly_Enemy")) Hurt_dir.y = LIFT;
    call_if_present(body, "hurt", Array{Power, Hurt_dir, type, force});
}

void Bullet::_on_Bullet_body_entered(Node* body) {
    // Runs before the null check because it does its own. A body in a passive group as well as one
    // below is handled by both, and a second dead has no effect.
    Bullet_body_entered_Normal(body);
    if (!body) return;
    if (body->is_in_group("Character")) {
        // Characters of the same camp are passed through: no damage and no end.
        if (camp_of(body, Camp) == Camp) return;
        hurt_character(body, 0, 1);
        dead();
    } else if (body->is_in_group("Prop")) {
        // toward_bullet points back at the shot, so the negative factor drives the prop away: hit
        // from the left, it gets (300, 0).
        if (auto* rigid = dynamic_cast<RigidBody*>(body))
            rigid->apply_central_impulse(toward_bullet(body) * -PROP_IMPULSE);
        call_if_present(body, "damage", Array{Power});
        dead();
    } else if (body->is_in_group("Bricks") || body->is_in_group("Machine") || body->is_in_group("Cable_Damage")) {
        call_if_present(body, "damage", Array{Power});
        dead();
    }
}

void Bullet::_on_Bullet_area_entered(Node* area) {
    // The area is only a marker; what takes the hit is its parent, or for a shield the parent's
    // parent.
    Node* body = area ? area->get_parent() : nullptr;
    if (!body) return;
    if (area->is_in_group("Bunker")) hit_bunker(body);
    else if (area->is_in_group("Shield")) hit_shield(enemy_shield(body));
}

// Stopped from the side the cover faces, or square to it; from behind it flies on.
void Bullet::hit_bunker(Node* bunker) {
    // Set before the side test, so even a bunker passed from behind leaves its material on the
    // bullet.
    set_material(bunker);
    if (!from_covered_side(bunker)) return;
    call_if_present(bunker, "damage", Array{Power});
    dead();
}

bool Bullet::from_covered_side(const Node* bunker) const {
    // Cover facing right (1, 0) gives -1 for a bullet flying left, which is stopped, and 1 for one
    // flying right, which passes. A bunker without Direction_V2 gives 0 and stops shots from both
    // sides.
    return direction().dot(vector_of(bunker, "Direction_V2")) <= 0;
}

Node* Bullet::enemy_shield(Node* holder) const {
    Node* shield = holder ? holder->get_parent() : nullptr;
    return shield && camp_of(shield, Camp) != Camp ? shield : nullptr;
}

void Bullet::hit_shield(Node* shield) {
    if (!shield) return;
    call_if_present(shield, "damage", Array{Power});
    // Has to come before dead, which sends Hit_Audio on to the effect and the clients.
    set_material(shield);
    dead();
    push_shield_owner(shield);
}

// Against its facing: a bearer facing right goes left.
void Bullet::push_shield_owner(Node* shield) {
    auto* bearer = dynamic_cast<Character_basics*>(node_member(shield, "Owner"));
    if (!bearer) return;
    // Added to the current velocity, so two quick hits push twice. A shield whose Owner is missing
    // or not a Character_basics pushes nobody.
    bearer->Velocity.x += bearer->is_face_to_right ? -SHIELD_PUSH : SHIELD_PUSH;
}

}  // namespace ff::game
