/*
 * Stores the hits its holder takes as charge and spends a full charge on a beam. A charged play
 * starts the fade-in, whose end leads through on_animation_finished to start_attack; from then on
 * the physics step records what the two rays touch, and Hurt_Timer applies the damage to those
 * records. cancel ends it all, whether called on release or by Beam_Timer, and settles the price.
 * Has_Attacked marks a press that must be paid for, while is_Attacking marks the beam itself
 * burning, after the fade-in.
 */
#include "game/Prop/Initiative_Props/Stone_Giant_Relic_Launcher.h"

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/RayCast.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/CPUParticles.h"
#include "engine/render/Light2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Character/Prop_Use_System.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Prop/Weapon/Bullet.h"
#include "game/Sound/Sound_Effect.h"
#include "game/UI/DeviceUI/Equipped_Prop_UI.h"
#include "game/UI/Fade_Animation.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Stone_Giant_Relic_Launcher)

void Stone_Giant_Relic_Launcher::bind(ClassInfo& c) {
    using S = Stone_Giant_Relic_Launcher;
    c.property("Owner", &S::Owner);
    c.property("Prop_Use_System", &S::Prop_Use_System);
    c.property("Power", &S::Power);
    c.property("BulletHit", &S::BulletHit);
    c.property("Max_Recharge_Value", &S::Max_Recharge_Value);
    c.property("Current_Recharge_Value", &S::Current_Recharge_Value);
    c.property("is_Recharged", &S::is_Recharged);
    c.property("is_Attacking", &S::is_Attacking);
    c.property("Has_Attacked", &S::Has_Attacked);
    c.property("Target_A", &S::Target_A);
    c.property("Target_A_Hit_Pos", &S::Target_A_Hit_Pos);
    c.property("Target_B", &S::Target_B);
    c.property("Target_B_Hit_Pos", &S::Target_B_Hit_Pos);
    c.property("Hit_Audio", &S::Hit_Audio);
    c.method("recharge", &S::recharge, CALL_SCRIPT);
    c.method("play", &S::play, CALL_SCRIPT);
    c.method("cancel", &S::cancel, CALL_SCRIPT);
    c.method("interrupt", &S::interrupt, CALL_SCRIPT);
}

namespace {
// The beam's reach; its visible length is the stream's lifetime, 7 s at full reach.
constexpr double RAY_LENGTH = 720;
constexpr double SECONDS_PER_PIXEL = 7.0 / 720.0;
constexpr double MIN_LIFETIME = 0.5, MAX_LIFETIME = 7;
// The two rays run a little above and below the beam's middle.
constexpr double RAY_SPREAD = 4;
constexpr Vector2 AREA_SIZE{RAY_LENGTH, 12};
// A full beam of 3 s at one tick per 0.2 s gives about 15 ticks.
constexpr double HURT_PERIOD = 0.2, BEAM_SECONDS = 3;
// PLAY_SECONDS is also the delay between the press and the first damage, because the attack starts
// when the fade-in ends.
constexpr double PLAY_SECONDS = 0.4, CANCEL_SECONDS = 0.3;
constexpr double SHAKE_POWER = 3;
constexpr int RADIUS = 32;
constexpr Color HIT_COLOR{209 / 255.0, 238 / 255.0, 1, 1};
// What the rays can rest on. Bullets are not among it; the beam's area handles them with a mask of
// its own.
constexpr uint32_t RAY_MASK = Collision_Layers::bit(Collision_Layers::ENEMY) |
                              Collision_Layers::bit(Collision_Layers::GROUND) |
                              Collision_Layers::bit(Collision_Layers::PROP);

RayCast* add_ray(Node2D* beam, const char* name, double y) {
    auto* ray = beam->add_new<RayCast>(name);
    ray->set_position({0, y});
    ray->cast_to = {RAY_LENGTH, 0};
    ray->collision_mask = RAY_MASK;
    // Off until start_attack, so the rays do no work while the relic is idle.
    ray->enabled = false;
    return ray;
}

// The first matching group wins: a body in both "Soil" and "Metal" counts as soil, and one in none
// of the three as stone.
int material_of_target(const Node* body) {
    if (body->is_in_group("Soil")) return Bullet::Soil;
    if (body->is_in_group("Wood")) return Bullet::Wood;
    if (body->is_in_group("Metal")) return Bullet::Metal;
    return Bullet::Stone;
}
}  // namespace

Node* Stone_Giant_Relic_Launcher::build() {
    auto* relic = new Stone_Giant_Relic_Launcher();
    auto* beam = relic->add_new<Node2D>("Beam");
    add_ray(beam, "RayCast2D_A", -RAY_SPREAD);
    add_ray(beam, "RayCast2D_B", RAY_SPREAD);
    auto* picture = beam->add_new<Sprite>("Sprite");
    picture->set_texture_path("Placeholder/Particle.png");
    picture->set_centered(false);
    // The scale is 720 / 8 = 90, which stretches a picture 8 px wide to the full reach. Not being
    // centred, it grows from the holder's side instead of to both sides.
    picture->set_scale({RAY_LENGTH / 8, 1});
    beam->add_new<Light2D>("Light2D")->set_enabled(false);
    beam->add_new<CPUParticles>("Particles2D")->set_emitting(false);
    auto* stream = beam->add_new<CPUParticles>("Particles2D_2");
    stream->set_emitting(false);
    stream->set_lifetime(MAX_LIFETIME);
    auto* area = beam->add_new<Area>("Beam_Area");
    area->set_collision_layer(0);
    area->monitorable = false;
    area->monitoring = false;
    area->set_collision_mask(Collision_Layers::bit(Collision_Layers::ATTACK));
    // Centred at x = 360, the box runs from 0 to 720 along the beam and 6 px to either side, so it
    // encloses both rays at 4 px.
    area->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(AREA_SIZE))
        ->set_position({RAY_LENGTH / 2, 0});
    relic->add_new<Sound_Effect>("Sound_Effect");
    auto* player = relic->add_new<AnimationPlayer>("AnimationPlayer");
    // The names "Play" and "Cancel" matter: on_animation_finished tells the two apart by them.
    player->add_animation("Play", fade_animation("Beam", PLAY_SECONDS, 0, 1));
    player->add_animation("Cancel", fade_animation("Beam", CANCEL_SECONDS, 1, 0));
    relic->add_new<Timer>("Hurt_Timer", HURT_PERIOD);
    relic->add_new<Timer>("Beam_Timer", BEAM_SECONDS, true);
    return relic;
}

Stone_Giant_Relic_Launcher::Stone_Giant_Relic_Launcher() { set_name("Stone_Giant_Relic_Launcher"); }

void Stone_Giant_Relic_Launcher::_ready() {
    Node2D::_ready();
    if (Node* hand = get_parent()) {
        Prop_Use_System = hand->get_instance_id();
        if (hand->get_class_info().find_property("Owner")) Owner = hand->get("Owner").as_object_id();
    }
    beam_ = dynamic_cast<Node2D*>(get_node_or_null("Beam"));
    ray_a_ = dynamic_cast<RayCast*>(get_node_or_null("Beam/RayCast2D_A"));
    ray_b_ = dynamic_cast<RayCast*>(get_node_or_null("Beam/RayCast2D_B"));
    picture_ = dynamic_cast<Sprite*>(get_node_or_null("Beam/Sprite"));
    light_ = dynamic_cast<Light2D*>(get_node_or_null("Beam/Light2D"));
    sparks_ = dynamic_cast<CPUParticles*>(get_node_or_null("Beam/Particles2D"));
    stream_ = dynamic_cast<CPUParticles*>(get_node_or_null("Beam/Particles2D_2"));
    area_ = dynamic_cast<Area*>(get_node_or_null("Beam/Beam_Area"));
    sound_ = dynamic_cast<Sound_Effect*>(get_node_or_null("Sound_Effect"));
    animation_ = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
    hurt_timer_ = dynamic_cast<Timer*>(get_node_or_null("Hurt_Timer"));
    beam_timer_ = dynamic_cast<Timer*>(get_node_or_null("Beam_Timer"));
    if (ray_a_ && ray_b_) {
        // The holder stands inside the beam's start.
        if (Node* body = holder()) {
            ray_a_->add_exception(body);
            ray_b_->add_exception(body);
        }
    }
    if (hurt_timer_) hurt_timer_->signal_timeout.connect(this, &Stone_Giant_Relic_Launcher::hurt_targets);
    // A beam held past its 3 s ends by the same path as a release. The release that follows finds
    // Has_Attacked false and pays nothing more.
    if (beam_timer_) beam_timer_->signal_timeout.connect(this, &Stone_Giant_Relic_Launcher::cancel);
    if (area_) area_->signal_area_entered.connect(this, &Stone_Giant_Relic_Launcher::on_area_entered);
    if (animation_)
        animation_->signal_animation_finished.connect(this, &Stone_Giant_Relic_Launcher::on_animation_finished);
    // Gives the panel's bar the same maximum that recharge compares with.
    if (Equipped_Prop_UI* panel = prop_panel()) panel->set_recharge_bar(Max_Recharge_Value);
    if (auto* player = dynamic_cast<Character_Player_Basic*>(holder()))
        player->signal_Get_Hurt.connect(this, &Stone_Giant_Relic_Launcher::recharge);
    // Brings timers, emitters, light and rays to rest. Nothing is spent here, because Has_Attacked
    // is still false and cancel returns before the payment.
    cancel();
}

Node* Stone_Giant_Relic_Launcher::holder() const { return object_cast<Node>(Owner); }

Equipped_Prop_UI* Stone_Giant_Relic_Launcher::prop_panel() const {
    // The type needs its namespace here, since the member Prop_Use_System hides the class of the
    // same name.
    auto* hand = object_cast<game::Prop_Use_System>(Prop_Use_System);
    return hand ? hand->prop_panel() : nullptr;
}

// The panel and the relic each keep their own sum, so both must be told of every hit. The value is
// not capped: with a maximum of 3, two hits of 2 give 4 and the relic is charged.
void Stone_Giant_Relic_Launcher::recharge(int power) {
    if (Equipped_Prop_UI* panel = prop_panel()) panel->recharge(power);
    Current_Recharge_Value += power;
    if (Current_Recharge_Value >= Max_Recharge_Value) is_Recharged = true;
}

void Stone_Giant_Relic_Launcher::play() {
    if (!is_Recharged) return;
    // Set on the press and not at the beam's start, so a release during the 0.4 s fade-in still
    // costs the charge and one use.
    Has_Attacked = true;
    set_physics_process(true);
    show();
    if (beam_) beam_->show();
    // Bullets are caught from the fade-in on, before the rays start to hurt anything.
    if (area_) area_->set_deferred("monitoring", Variant(true));
    if (animation_) animation_->play("Play");
    if (light_) light_->set_enabled(true);
    if (sound_) sound_->play_sound(FIRE_SOUND);
}

void Stone_Giant_Relic_Launcher::on_animation_finished(String name) {
    // The end of "Cancel" arrives here too and is ignored. Has_Attacked keeps a fade-in from
    // starting the attack once cancel has cleared it.
    if (name == "Play" && Has_Attacked) start_attack();
}

void Stone_Giant_Relic_Launcher::start_attack() {
    if (hurt_timer_) hurt_timer_->start();
    if (beam_timer_) beam_timer_->start();
    shake(true);
    set_rays(true);
    set_emitters(true);
    if (picture_) picture_->show();
    // cancel reads this to decide whether there is a shake to stop.
    is_Attacking = true;
}

void Stone_Giant_Relic_Launcher::_physics_process(double delta) {
    if (const auto* body = dynamic_cast<const Node2D*>(holder()); body && beam_) {
        const Vector2 aim = body->get("Aim").as_vector2();
        // Turning the parent node carries the rays, picture, particles and area along, so they
        // keep one direction.
        beam_->set_rotation((aim - beam_->get_global_position()).angle());
    }
    if (is_Attacking) {
        const bool a = ray_a_ && ray_a_->is_colliding(), b = ray_b_ && ray_b_->is_colliding();
        read_ray(ray_a_, Target_A, Target_A_Hit_Pos);
        read_ray(ray_b_, Target_B, Target_B_Hit_Pos);
        update_beam_length(a || b);
    }
    Node2D::_physics_process(delta);
}

// A ray that meets nothing keeps its last target.
void Stone_Giant_Relic_Launcher::read_ray(RayCast* ray, ObjectId& target, Vector2& point) {
    if (!ray || !ray->is_colliding()) return;
    target = ray->get_collider()->get_instance_id();
    point = ray->get_collision_point();
}

// The stream's particles live as long as they need to reach the hit, so the visible beam ends
// there. With nothing touched they get the full 7 s.
void Stone_Giant_Relic_Launcher::update_beam_length(bool touched) {
    if (!stream_) return;
    if (!touched) {
        stream_->set_lifetime(MAX_LIFETIME);
        return;
    }
    const Vector2 a = ray_a_->get_global_position(), b = ray_b_->get_global_position();
    // The farther hit decides. With hits at 300 and 360 px, d is 360 and the lifetime 360 * 7 /
    // 720 = 3.5 s; a hit at 30 px would give 0.29 s and is raised to 0.5 s.
    const double d = std::max(a.distance_to(Target_A_Hit_Pos), b.distance_to(Target_B_Hit_Pos));
    stream_->set_lifetime(std::clamp(d * SECONDS_PER_PIXEL, MIN_LIFETIME, MAX_LIFETIME));
}

// Each ray deals its own damage: a target under both takes Power twice per tick, 4 + 4 = 8.
void Stone_Giant_Relic_Launcher::hurt_targets() {
    hurt_target(Target_A, Target_A_Hit_Pos);
    hurt_target(Target_B, Target_B_Hit_Pos);
}

void Stone_Giant_Relic_Launcher::hurt_target(ObjectId target, Vector2 point) {
    Node* body = object_cast<Node>(target);
    // A target destroyed since the ray recorded it no longer resolves, and then neither damage nor
    // a hit effect follows.
    if (!body) return;
    Hit_Audio = material_of_target(body);
    // The branches exclude each other, so a body in both "Enemy" and "Prop" is hurt as an enemy
    // only. A body in none of these groups takes no damage but still shows the hit effect.
    if (body->is_in_group("Enemy")) {
        if (auto* enemy = dynamic_cast<Character_basics*>(body)) enemy->hurt(Power, {0, 0}, 0, 1);
    } else if (body->is_in_group("Prop") || body->is_in_group("Bricks") || body->is_in_group("Machine")) {
        if (body->has_method("damage")) body->call("damage", Array{int64_t(Power)});
    } else if (body->is_in_group("Destructible_Tilemap")) {
        // A tilemap is one body with many tiles, so it also gets the hit point and a radius of 32
        // to tell which part is struck.
        if (body->has_method("damage")) body->call("damage", Array{point, int64_t(Power), int64_t(RADIUS)});
    }
    Global* global = Global::get();
    Node* effect = global ? global->instance_effect(BulletHit, point) : nullptr;
    if (!effect) return;
    // Colour and material are set before play, so they are in place when the effect starts. The
    // helpers allow for effects without these members.
    Bullet::set_if_present(effect, "modulate", Variant(HIT_COLOR));
    Bullet::set_if_present(effect, "Hit_Audio", Variant(int64_t(Hit_Audio)));
    Bullet::call_if_present(effect, "play");
}

void Stone_Giant_Relic_Launcher::on_area_entered(Node* area) {
    if (!area || !area->is_in_group("Bullet")) return;
    const Node* body = holder();
    // The fallbacks differ, -1 and -2, so a bullet without a camp and a holder without one do not
    // pass for allies.
    if (Bullet::camp_of(area, -1) == Bullet::camp_of(body, -2)) return;
    if (area->has_method("dead")) area->call("dead");
}

// Runs in two parts: the first stops everything and may be repeated freely, the second charges for
// a fired beam. The flags are cleared only after the steps that read them.
void Stone_Giant_Relic_Launcher::cancel() {
    if (hurt_timer_) hurt_timer_->stop();
    if (beam_timer_) beam_timer_->stop();
    if (area_) area_->set_deferred("monitoring", Variant(false));
    if (animation_) animation_->stop();
    if (picture_) picture_->hide();
    if (light_) light_->set_enabled(false);
    set_emitters(false);
    // The stop above comes first, so a fade-in still running gives way to the fade-out. A cancel
    // with no charged press before it plays nothing.
    if (animation_ && Has_Attacked) animation_->play("Cancel");
    if (sound_) sound_->stop();
    if (is_Attacking) shake(false);
    set_rays(false);
    set_physics_process(false);
    is_Attacking = false;
    // Has_Attacked is cleared right below, so one press pays once however often cancel is called.
    if (!Has_Attacked) return;
    is_Recharged = false;
    Has_Attacked = false;
    if (Equipped_Prop_UI* panel = prop_panel()) panel->clear_recharge_bar();
    Current_Recharge_Value = 0;
    // The use is taken last, when the relic's own charge and flags are already reset.
    if (Node* hand = object_cast<Node>(Prop_Use_System); hand && hand->has_method("reduce_prop_HP"))
        hand->call("reduce_prop_HP", Array{int64_t(1)});
}

void Stone_Giant_Relic_Launcher::interrupt() {}

void Stone_Giant_Relic_Launcher::set_rays(bool on) {
    for (RayCast* ray : {ray_a_, ray_b_})
        if (ray) ray->enabled = on;
}

void Stone_Giant_Relic_Launcher::set_emitters(bool on) {
    for (CPUParticles* emitter : {sparks_, stream_})
        if (emitter) emitter->set_emitting(on);
}

// Needs a Character_Player_Basic as holder; with another one nothing shakes. Start and stop must
// stay paired, on in start_attack and off in cancel.
void Stone_Giant_Relic_Launcher::shake(bool on) {
    auto* player = dynamic_cast<Character_Player_Basic*>(holder());
    if (!player) return;
    if (on)
        player->call_part_named("Player_Camera", "screen_shake_II", Array{SHAKE_POWER});
    else
        player->call_part_named("Player_Camera", "stop_screen_shake_II");
}

}  // namespace ff::game
