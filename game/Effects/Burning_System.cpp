/*
 * Runs a fire as a small node tree: a picture with flames and light, warming particles, a heat
 * area, a reveal area, two timers and a looping sound. build() makes the children, _ready() finds
 * them by name and connects their signals, and start_burning() and stop_burning() switch them
 * together. Area signals keep Burning_Array up to date whether or not the fire burns, and the
 * spread timer then heats what the array holds. The second timer drives the harm to the owner, two
 * levels up the tree.
 */
#include "game/Effects/Burning_System.h"

#include "engine/audio/AudioStream.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/MessageQueue.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/CPUParticles.h"
#include "engine/render/Light2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Timer.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Weapon/Bullet.h"
#include "game/Sound/Sound_UI.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Burning_System)

namespace {
constexpr double FIRE_ENERGY = 0.8;
constexpr Color FIRE_COLOR{1, 0.55, 0.15, 1};
constexpr Vector2 REVEAL_SIZE{96, 96};
// The fire's own hit: a small upward blow with a weak knock.
constexpr int SELF_POWER = 1;
constexpr Vector2 SELF_DIRECTION{0, -1};
constexpr double SELF_FORCE = 0.7;
constexpr int SPREAD_HEAT = 1;
// The flames rise from the owner's feet, its origin.
constexpr double FIRE_HALF_HEIGHT = 20;

// Gives null both for a null area and for one without the named shape child, so callers need a
// single test.
CollisionShape* shape_of(Node* area) {
    return area ? dynamic_cast<CollisionShape*>(area->get_node_or_null("CollisionShape2D")) : nullptr;
}

// Both particle sets come from here with emission off, so a new fire shows nothing. The box
// emission shape is what makes the extents set later take effect.
CPUParticles* add_particles(Node* parent, const String& name, Color color) {
    auto* p = parent->add_new<CPUParticles>(name);
    p->set_amount(16);
    p->set_lifetime(0.6);
    p->direction = {0, -1};
    p->gravity = {0, -60};
    p->initial_velocity = 30;
    p->color = color;
    p->scale_amount = 3;
    p->emission_shape = CPUParticles::EmissionShape::BOX;
    p->set_emitting(false);
    return p;
}
}  // namespace

void Burning_System::bind(ClassInfo& c) {
    using B = Burning_System;
    c.property("is_Burning", &B::is_Burning);
    c.method("start_burning", &B::start_burning, CALL_SCRIPT);
    c.method("stop_burning", &B::stop_burning, CALL_SCRIPT);
    c.method("set_particle_shape", &B::set_particle_shape, CALL_SCRIPT);
    c.method("set_burning_shape", &B::set_burning_shape, CALL_SCRIPT);
}

Node* Burning_System::build(double spread_seconds, double hurt_seconds) {
    namespace L = Collision_Layers;
    auto* fire = new Burning_System();
    auto* picture = fire->add_new<Sprite>("Fire01");
    picture->set_texture_path(FIRE_PICTURE);
    picture->set_centered(true);
    // The picture is centred on its position, so it is lifted by 20 to stand above the origin
    // instead of straddling it.
    picture->set_position({0, -FIRE_HALF_HEIGHT});
    picture->hide();
    add_particles(picture, "Particles", FIRE_COLOR);
    auto* light = picture->add_new<Light2D>("Light2D");
    light->set_color(FIRE_COLOR);
    light->set_energy(FIRE_ENERGY);
    light->set_enabled(false);
    add_particles(fire, "Heating_Up", Color{1, 0.8, 0.4, 0.6});
    auto* area = fire->add_new<Area>("Burning_Area");
    // With no layer of its own the area only looks for others; the mask decides what it notices.
    area->set_collision_layer(0);
    area->set_collision_mask(L::BLAST_MASK | L::bit(L::BULLET_STOP));
    // No shape is passed here; set_burning_shape() supplies the capsule that fits the owner.
    area->add_new<CollisionShape>("CollisionShape2D");
    auto* reveal = fire->add_new<Area>("Invisible_Detect_Area");
    reveal->add_to_group("Invisible_Detect_Area");
    auto* reveal_shape = reveal->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(REVEAL_SIZE));
    // Disabled until start_burning() queues the switch, so a fire that is not lit reveals nobody.
    reveal_shape->set_disabled(true);
    fire->add_new<Timer>("Timer", spread_seconds);
    fire->add_new<Timer>("Hurt_Timer", hurt_seconds);
    fire->add_new<AudioStreamPlayer2D>("Fire_Sound");
    return fire;
}

Burning_System::Burning_System() { set_name("Burning_System"); }

// The names looked up here must match those given in build(). A child that is not found leaves its
// pointer null, and the later uses test for that.
void Burning_System::_ready() {
    Node2D::_ready();
    fire_area_ = dynamic_cast<Area*>(get_node_or_null("Burning_Area"));
    fire_particles_ = dynamic_cast<CPUParticles*>(get_node_or_null("Fire01/Particles"));
    sound_ = dynamic_cast<AudioStreamPlayer2D*>(get_node_or_null("Fire_Sound"));
    spread_timer_ = dynamic_cast<Timer*>(get_node_or_null("Timer"));
    hurt_timer_ = dynamic_cast<Timer*>(get_node_or_null("Hurt_Timer"));
    if (spread_timer_) spread_timer_->signal_timeout.connect(this, [this] { spread(); });
    if (hurt_timer_) hurt_timer_->signal_timeout.connect(this, [this] { self_damage(); });
    if (fire_area_) {
        fire_area_->signal_body_entered.connect(this, [this](Node* body) { collect_body(body); });
        fire_area_->signal_body_exited.connect(this, [this](Node* body) { forget(body); });
        fire_area_->signal_area_entered.connect(this, [this](Node* area) { collect_area(area); });
        // The list holds the parents of areas, not the areas themselves, so leaving must be
        // translated to the parent just as collect_area() does on entry.
        fire_area_->signal_area_exited.connect(this, [this](Node* area) { forget(area ? area->get_parent() : nullptr); });
    }
}

void Burning_System::_exit_tree() {
    if (sound_) sound_->stop();
    Node2D::_exit_tree();
}

// The direct parent is the temperature node, so the burning thing is the grandparent. Null when
// either level is missing.
Node* Burning_System::owner() const {
    Node* temperature = get_parent();
    return temperature ? temperature->get_parent() : nullptr;
}

// ---- the fire ------------------------------------------------------------------------

void Burning_System::start_burning() {
    // A repeated call while burning must not restart the timers or the loop, or frequent calls
    // could keep putting off the next tick.
    if (is_Burning) return;
    is_Burning = true;
    if (fire_particles_) {
        // The flames take their extents at ignition, from the value that set_particle_shape() last
        // stored.
        fire_particles_->emission_box_extents = particle_shape_;
    }
    set_fire_shown(true);
    if (spread_timer_) spread_timer_->start();
    if (sound_) play_stream(sound_, load_audio_stream(FIRE_LOOP, true));
    set_reveal_deferred(true);
    // A client shows the fire but never starts this timer, so the owner's harm is decided in one
    // place.
    if (hurt_timer_ && !NetWorkManager::is_client()) hurt_timer_->start();
}

// Does not test is_Burning first; on an unlit fire it merely sets the same off states again.
// Burning_Array is kept, because the bodies are still standing there and would not send a new
// enter signal for the next fire.
void Burning_System::stop_burning() {
    is_Burning = false;
    set_fire_shown(false);
    if (spread_timer_) spread_timer_->stop();
    if (hurt_timer_) hurt_timer_->stop();
    if (sound_) sound_->stop();
    set_reveal_deferred(false);
}

void Burning_System::set_fire_shown(bool on) {
    // Each part is switched on its own as well as through the picture: hiding the picture does not
    // stop emission.
    if (auto* picture = dynamic_cast<CanvasItem*>(get_node_or_null("Fire01"))) picture->set_visible(on);
    if (fire_particles_) fire_particles_->set_emitting(on);
    if (auto* light = dynamic_cast<Light2D*>(get_node_or_null("Fire01/Light2D"))) light->set_enabled(on);
}

// Areas change only between physics steps.
void Burning_System::set_reveal_deferred(bool on) {
    // The shape is looked up when the queued call runs, not when it is queued. is_Burning
    // therefore changes at once, while the reveal area follows later.
    MessageQueue::get().push(get_instance_id(), [this, on] {
        if (CollisionShape* shape = shape_of(get_node_or_null("Invisible_Detect_Area"))) shape->set_disabled(!on);
    });
}

void Burning_System::set_heating(bool on) {
    if (auto* heating = dynamic_cast<CPUParticles*>(get_node_or_null("Heating_Up"))) heating->set_emitting(on);
}

// The warming particles change immediately, but the flames use the new extents from the next
// start_burning() on.
void Burning_System::set_particle_shape(Vector2 shape) {
    particle_shape_ = shape;
    if (auto* heating = dynamic_cast<CPUParticles*>(get_node_or_null("Heating_Up"))) heating->emission_box_extents = shape;
}

// The height is the straight part between the two round ends: 0 is a circle.
void Burning_System::set_burning_shape(int radius, int height) {
    // The capsule's full height includes both round ends, hence the added diameter. Radius 10 with
    // height 30 gives 50 in all; with height 0 it gives 20, just the circle.
    if (CollisionShape* shape = shape_of(fire_area_)) shape->set_shape(Shape2D::capsule(radius, height + 2.0 * radius));
}

// ---- what stands in it -----------------------------------------------------------------

void Burning_System::collect_body(Node* body) {
    // The owner stands in its own fire and must not be heated by it through spread(); its harm
    // comes from self_damage().
    if (!body || body == owner()) return;
    if (!body->is_in_group("Character") && !body->is_in_group("Combustible")) return;
    const ObjectId id = body->get_instance_id();
    // A body can arrive both directly and through a child area. Keeping one entry per id means it
    // is heated once per tick.
    if (std::find(Burning_Array.begin(), Burning_Array.end(), id) == Burning_Array.end()) Burning_Array.push_back(id);
}

void Burning_System::collect_area(Node* area) {
    Node* body = area ? area->get_parent() : nullptr;
    // Areas count only for combustible parents, so a character is not collected through an area it
    // carries.
    if (body && body->is_in_group("Combustible")) collect_body(body);
}

void Burning_System::forget(Node* body) {
    if (!body) return;
    std::erase(Burning_Array, body->get_instance_id());
}

// Heating may free a neighbour; the list is walked by id.
void Burning_System::spread() {
    // Ids of freed objects are dropped first, as they no longer resolve to anything.
    std::erase_if(Burning_Array, [](ObjectId id) { return object_from_id(id) == nullptr; });
    // The loop walks a copy because heating a body can free or move it, and the exit signal would
    // then erase from Burning_Array in the middle of the walk.
    for (ObjectId id : std::vector<ObjectId>(Burning_Array)) {
        // Each id is resolved just before use, so a neighbour freed by an earlier step of this
        // same loop is skipped.
        Node* body = object_cast<Node>(id);
        if (body && body->is_inside_tree()) Bullet::call_if_present(body, "increase_temperature", Array{int64_t(SPREAD_HEAT)});
    }
}

void Burning_System::self_damage() {
    Node* o = owner();
    if (!o) return;
    // Character is tested first, so an owner in both groups takes only the "hurt" call. A
    // character receives a direction and force as well as the power; a combustible receives the
    // power alone.
    if (o->is_in_group("Character"))
        Bullet::call_if_present(o, "hurt", Array{int64_t(SELF_POWER), SELF_DIRECTION, int64_t(0), SELF_FORCE});
    else if (o->is_in_group("Combustible"))
        Bullet::call_if_present(o, "damage", Array{int64_t(SELF_POWER)});
}

}  // namespace ff::game
