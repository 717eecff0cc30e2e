/*
 * Assembles the turret, seats its gunner and runs its life from first activation to breaking.
 * _ready caches the children, seats and connects the gunner, turns the parts to the chosen side
 * and calls activate; when that timer ends the operator is checked again and physics steps begin.
 * deactivate undoes this and reopens the seat. Operator is an object id looked up at each use and
 * tested for null, since its character may be gone. Hits run from damage through damage_real to
 * dead, whose two tasks show the break effect and free the turret.
 */
#include "game/Building/Trap/Gatling_Turret.h"

#include "engine/core/Log.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/ColorRect2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Building/Trap/Cable_Parts.h"
#include "game/Building/Trap/Machine_HP.h"
#include "game/Character/AI/AI_Character.h"
#include "game/Character/Visual.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Weapon/Gunshots_Alert_Area.h"
#include "game/UI/Emoji_System.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Gatling_Turret)

namespace L = Collision_Layers;

namespace {
constexpr Vector2 BODY_SIZE{64, 40};
constexpr Vector2 GUN_AT{0, -24};
constexpr double SIDE_OFFSET = 32;
constexpr double GUN_SPRITE_SHIFT = 4;
constexpr double BLINK_SECONDS = 0.2;
constexpr Vector2 BELT_BAR{3, 10};
// A pixel between cartridges, so the belt reads as rounds left.
constexpr double BELT_PITCH = BELT_BAR.x + 1;
// The 36 matches the default Max_Ammo, which build_belt uses for its count. At a pitch of 4 the
// belt is 144 wide and starts at x -72, so changing one number without the other puts it off
// centre.
constexpr double BELT_WIDTH = 36 * BELT_PITCH;
constexpr Vector2 BELT_AT{-BELT_WIDTH / 2, -64};

template <class T>
T* child(const Node* node, const char* path) {
    // Null means either no such child or one of another type, so callers test the result.
    return dynamic_cast<T*>(node->get_node_or_null(path));
}

void set_x(Node* node, double x) {
    if (auto* n = dynamic_cast<Node2D*>(node)) n->set_position({x, n->get_position().y});
}

void mirror(Node* node, bool on) {
    if (auto* n = dynamic_cast<Node2D*>(node)) n->set_scale({on ? -1.0 : 1.0, 1.0});
}

// Drawn facing left (side 1); -1 mirrors the points, which keeps the shape's winding sound.
Shape2D body_polygon(double side) {
    return Shape2D::convex_polygon({{-32 * side, 20}, {24 * side, 20}, {32 * side, -20}, {-20 * side, -20}});
}

// The fire and aim points are children of the gun and swing with it: at 180 degrees the muzzle's
// (40, 0) lies at (-40, 0) from the pivot. Aim_Pointer shares the pivot but not the parent, so it
// can turn apart from the gun.
void add_gun(Node* turret) {
    auto* gun = turret->add_new<Node2D>("Gun");
    gun->set_position(GUN_AT);
    gun->add_new<Sprite>("Gun_Sprite")->set_texture_path("Picture/Building/Trap/Gatling_Turret_Gun.png");
    gun->add_new<Node2D>("Fire_Position")->set_position({40, 0});
    gun->add_new<Node2D>("Aim_Position")->set_position({100, 0});
    turret->add_new<Node2D>("Aim_Pointer")->set_position(GUN_AT);
}

void add_loading_parts(Node* turret) {
    turret->add_new<Node2D>("Ammo_Belt")->set_position(BELT_AT);
    auto* bar = turret->add_new<ProgressBar>("Loading_Bar");
    bar->set_rect({BELT_AT.x, BELT_AT.y, BELT_WIDTH, BELT_BAR.y});
    bar->set_max(Gatling_Turret::LOAD_FULL);
    bar->set_percent_visible(false);
    bar->set_visible(false);
    auto* label = turret->add_new<Label>("Loading_Label");
    label->set_text("K_Gatling_Loading");
    label->set_rect({BELT_AT.x, BELT_AT.y - 18, BELT_WIDTH, 16});
    label->set_visible(false);
}

// free_after_dead picks "dead" or "dead_L" by facing, so both names must exist even though they
// blink alike.
AnimationPlayer* add_blinks(Node* turret) {
    auto* blinker = turret->add_new<AnimationPlayer>("AnimationPlayer");
    blinker->add_animation("damage", Cable_Parts::blink("modulate", BLINK_SECONDS));
    blinker->add_animation("dead", Cable_Parts::blink("modulate", BLINK_SECONDS * 3));
    blinker->add_animation("dead_L", Cable_Parts::blink("modulate", BLINK_SECONDS * 3));
    return blinker;
}
}  // namespace

// Of the hit methods only damage_real is open to the host; a client reaches dead by lowering its
// own Health there.
void Gatling_Turret::bind(ClassInfo& c) {
    using G = Gatling_Turret;
    c.property("Face_Right", &G::Face_Right);
    c.property("isEnemy", &G::isEnemy);
    c.property("Health", &G::Health);
    c.property("Camp", &G::Camp);
    c.property("Enemy_Camp", &G::Enemy_Camp);
    c.property("Interactive_Project", &G::Interactive_Project);
    c.property("Network_Player_Available", &G::Network_Player_Available);
    c.property("Operator", &G::Operator);
    c.property("Mode", &G::Mode);
    c.property("Activated", &G::Activated);
    c.property("in_Dizzy", &G::in_Dizzy);
    c.property("Current_Warm_Up", &G::Current_Warm_Up);
    c.property("Current_Ammo", &G::Current_Ammo);
    c.property("is_Loading", &G::is_Loading);
    c.method("interact", &G::interact, CALL_SCRIPT);
    c.method("activate", &G::activate, CALL_SCRIPT);
    c.method("deactivate", &G::deactivate, CALL_SCRIPT);
    c.method("operator_change_state", &G::operator_change_state, CALL_SCRIPT);
    // Peers' aims and shots are checked by the receivers themselves.
    c.method("rotate_gun", &G::rotate_gun, CALL_SCRIPT | CALL_REMOTE);
    c.method("generate_bullet", &G::generate_bullet, CALL_SCRIPT | CALL_REMOTE);
    c.method("shoot", &G::shoot, CALL_SCRIPT);
    c.method("damage", &G::damage, CALL_SCRIPT);
    c.method("damage_real", &G::damage_real, CALL_FROM_HOST);
    c.method("dead", &G::dead, CALL_SCRIPT);
    c.method("seat_request", &G::seat_request, CALL_SCRIPT | CALL_REMOTE);
}

Node* Gatling_Turret::build() {
    auto* turret = new Gatling_Turret();
    turret->add_new<Sprite>("Sprite")->set_texture_path("Picture/Building/Trap/Gatling_Turret.png");
    turret->add_new<CollisionShape>("CollisionPolygon2D", body_polygon(1));
    turret->add_new<Node2D>("Seat")->set_position({-SIDE_OFFSET, 0});
    add_gun(turret);
    auto* sight = Visual::build(L::bit(L::PLAYER) | L::bit(L::NETWORK_PLAYER) | L::bit(L::ENEMY));
    sight->is_Turret = true;
    // The cone stays on the turret's side; only the gun swings.
    sight->Lock_VisionArea = true;
    sight->set_position({SIDE_OFFSET, GUN_AT.y});
    turret->add_child(sight);
    turret->add_child(Emoji_System::build({0, -56}));
    Fixture_Parts::add_interaction_area(turret, {96, 64});
    turret->add_new<Timer>("Activate_Timer", ACTIVATE_SECONDS, true);
    turret->add_new<Timer>("Cooldown_Timer", COOLDOWN_SECONDS, true);
    add_blinks(turret);
    // Held apart: an area right under an "Interactive_Building" is taken for its offer.
    turret->add_new<Node2D>("Gunshots_Alert")->add_child(Gunshots_Alert_Area::build());
    Machine_HP* hp = Machine_HP::build(BODY_SIZE.x);
    hp->set_position({0, -BODY_SIZE.y / 2 - 10});
    turret->add_child(hp);
    add_loading_parts(turret);
    return turret;
}

Gatling_Turret::Gatling_Turret() {
    set_name("Gatling_Turret");
    add_to_group("Interactive_Building");
    add_to_group("Cable_Damage");
    add_to_group("Metal");
    // Bullets and blasts find it; nobody walks on it.
    set_collision_layer(L::bit(L::CABLE));
    set_collision_mask(0);
}

// The order matters. Physics goes off first, so no step runs before activation; the child pointers
// are cached before seat_gunner and activate use them; and the gunner is seated before face_parts,
// which also turns him.
void Gatling_Turret::_ready() {
    StaticBody::_ready();
    set_physics_process(false);
    visual_ = child<Visual>(this, "Visual");
    activate_timer_ = child<Timer>(this, "Activate_Timer");
    cooldown_timer_ = child<Timer>(this, "Cooldown_Timer");
    if (activate_timer_) activate_timer_->signal_timeout.connect(this, &Gatling_Turret::on_activate_timeout);
    if (cooldown_timer_) cooldown_timer_->signal_timeout.connect(this, [this] { isCooldown = false; });
    seat_gunner();
    Fixture_Parts::set_area_enabled_deferred(get_node_or_null("Interaction_Area"), false);
    Mode = AI;
    face_parts();
    if (auto* gunner = object_cast<AI_Character>(Operator)) gunner->aim_default();
    if (auto* bar = child<Machine_HP>(this, "Machine_HP")) bar->set_HP(Health);
    build_belt();
    activate();
    Cable_Parts::night_tint(this, "Sprite");
    Cable_Parts::night_tint(this, "Gun/Gun_Sprite");
}

void Gatling_Turret::seat_gunner() {
    const char* path = isEnemy ? ENEMY_GUNNER : CHICK_GUNNER;
    Node* seat = get_node_or_null("Seat");
    auto* gunner = SceneRegistry::get().instance_as<AI_Character>(path);
    // Until add_child the loaded gunner belongs to nobody, so it is deleted here if the seat is
    // missing.
    if (!seat || !gunner) {
        log_warning(cat(get_name(), " 机枪炮台没有炮手：", path));
        delete gunner;
        return;
    }
    if (!isEnemy) {
        Camp = GameData::Ally;
        Enemy_Camp = Array{int64_t(GameData::Enemy), int64_t(GameData::Bat)};
        if (visual_) visual_->Camp = Camp;
    }
    // Set before add_child, so the gunner already has his role and direction when he enters the
    // tree.
    gunner->In_Operation = true;
    gunner->Direction = Face_Right ? 1 : -1;
    seat->add_child(gunner);
    Operator = gunner->get_instance_id();
    // Its own shots must not turn the gunner away from the gun.
    if (auto* alert = dynamic_cast<Gunshots_Alert_Area*>(get_node_or_null("Gunshots_Alert/Gunshots_Alert_Area")))
        alert->Owner = Operator;
    // Must follow the assignment to Operator, which connect_operator reads to find its man.
    connect_operator(true);
}

// The collision polygon is drawn facing left; everything else is drawn facing right.
void Gatling_Turret::face_parts() {
    const double side = Face_Right ? 1 : -1;
    set_x(visual_, side * SIDE_OFFSET);
    if (visual_ && !Face_Right) visual_->face_to_left();
    set_x(get_node_or_null("Seat"), -side * SIDE_OFFSET);
    if (auto* gun_sprite = child<Sprite>(this, "Gun/Gun_Sprite")) {
        // Facing left the gun is turned 180 degrees, which would show it upside down, so the
        // texture is flipped back. The turn also reverses local y: a shift of -4 ends up 4 down,
        // the same as facing right.
        gun_sprite->set_flip_v(!Face_Right);
        gun_sprite->set_position({0, Face_Right ? GUN_SPRITE_SHIFT : -GUN_SPRITE_SHIFT});
    }
    if (auto* body = child<Sprite>(this, "Sprite")) body->set_scale({2 * side, 2});
    if (auto* shape = child<CollisionShape>(this, "CollisionPolygon2D")) shape->set_shape(body_polygon(-side));
    mirror(get_node_or_null("Interaction_Area"), !Face_Right);
    // Each start angle lies inside its facing's aiming range: 0 within -40 to 35, and 180 within
    // 140 to 215.
    const double start = Face_Right ? 0 : 180;
    for (const char* name : {"Gun", "Aim_Pointer"})
        if (auto* n = child<Node2D>(this, name)) n->set_rotation(start * PI / 180);
    if (auto* gunner = object_cast<Character_basics>(Operator)) gunner->Direction = int(side);
}

void Gatling_Turret::build_belt() {
    auto* belt = child<Node2D>(this, "Ammo_Belt");
    if (!belt) return;
    // Bars are named by index, Bar0 to Bar35 for a full belt of 36, the last one at x 35 * 4 =
    // 140.
    for (int i = 0; i < Max_Ammo; ++i) {
        auto* bar = belt->add_new<ColorRect2D>(cat("Bar", i), BELT_BAR, Color{});
        bar->set_position({i * BELT_PITCH, 0});
    }
    show_belt(false);
}

// ---- who mans it ------------------------------------------------------------------

void Gatling_Turret::activate() {
    // Only starts the countdown; Activated and physics steps wait for on_activate_timeout, and an
    // empty seat starts nothing.
    if (!object_from_id(Operator) || !activate_timer_) return;
    activate_timer_->start();
}

void Gatling_Turret::on_activate_timeout() {
    auto* man = object_cast<Character_basics>(Operator);
    if (!man || man->is_Dead) {
        // Its gunner fell while it warmed up: the seat is free again.
        log_warning(cat(get_name(), " 机枪炮台的操作者已失效，不激活"));
        Operator = ObjectId{};
        Fixture_Parts::set_area_enabled_deferred(get_node_or_null("Interaction_Area"), true);
        return;
    }
    set_physics_process(true);
    Activated = true;
    in_Dizzy = false;
    Fixture_Parts::set_area_enabled_deferred(get_node_or_null("Interaction_Area"), false);
    log_info("机枪炮台已激活");
}

void Gatling_Turret::connect_operator(bool on) {
    auto* man = object_cast<Character_basics>(Operator);
    // Operator must still hold the id when disconnecting; cleared earlier, this would return and
    // leave the signals attached. A player has only the death signal, since quitting is signalled
    // by AI gunners.
    if (!man) return;
    auto* gunner = dynamic_cast<AI_Character*>(man);
    if (on) {
        man->signal_character_dead.connect(this, &Gatling_Turret::deactivate);
        if (gunner) gunner->signal_quit_operation.connect(this, &Gatling_Turret::operator_change_state);
        return;
    }
    man->signal_character_dead.disconnect(this, &Gatling_Turret::deactivate);
    if (gunner) gunner->signal_quit_operation.disconnect(this, &Gatling_Turret::operator_change_state);
}

// Also while the activation timer still runs: a gunner that falls in that
// second frees the seat at once.
void Gatling_Turret::deactivate() {
    // With nobody seated and nothing running there is nothing to undo, so a second call, such as
    // the one from free_after_dead, ends here.
    if (!Activated && !object_from_id(Operator)) return;
    // A pending activation must not go off for a seat that has just been emptied.
    if (activate_timer_) activate_timer_->stop();
    if (Mode == Player) {
        release_player();
    } else {
        if (auto* man = object_cast<Character_basics>(Operator)) man->In_Operation = false;
        connect_operator(false);
    }
    // Cleared only after the branch above, because connect_operator(false) finds the gunner
    // through it.
    Operator = ObjectId{};
    Fixture_Parts::set_area_enabled_deferred(get_node_or_null("Interaction_Area"), true);
    Activated = false;
    set_physics_process(false);
    log_info("机枪炮台已关闭");
}

void Gatling_Turret::operator_change_state() {
    auto* gunner = object_cast<AI_Character>(Operator);
    // A stunned gunner keeps his seat and the turret stays Activated, with in_Dizzy set until the
    // next activation; any other reason to quit frees the seat.
    if (gunner && gunner->in_Dizzy) in_Dizzy = true;
    else deactivate();
}

// ---- hits ------------------------------------------------------------------------------

// Clients show the host's hits only.
void Gatling_Turret::damage(int power) {
    if (NetWorkManager::is_client()) return;
    damage_real(power);
}

void Gatling_Turret::damage_real(int power) {
    if (power < 1 || power > MAX_POWER) {
        log_warning(cat(get_name(), " 机枪炮台收到无效的伤害 ", power, "，丢弃"));
        return;
    }
    // broken_ is tested first, so a wreck's hits are not mirrored. Both sides then run the lines
    // below on their own Health: with 40, hits of 15 leave 25, 10 and -5, and the third calls
    // dead.
    if (broken_ || !NetWorkManager::mirror_from_host(this, "damage_real", Array{power})) return;
    Health -= power;
    if (auto* blinker = child<AnimationPlayer>(this, "AnimationPlayer")) blinker->play("damage");
    if (auto* bar = child<Machine_HP>(this, "Machine_HP")) bar->reduce_HP(power);
    if (Health <= 0) dead();
}

void Gatling_Turret::dead() {
    if (broken_) return;
    broken_ = true;
    // Deferred, so the shape is not switched off in the middle of the collision handling that may
    // have brought the hit.
    if (Node* shape = get_node_or_null("CollisionPolygon2D")) shape->call_deferred("set_disabled", Array{true});
    // The two tasks run side by side: the effect appears on the next frame while the turret is
    // still blinking.
    spawn(break_later());
    spawn(free_after_dead());
}

Task Gatling_Turret::break_later() {
    co_await next_frame();
    if (Global* global = Global::get())
        global->instance_effect(BREAK_EFFECT, get_global_position() + Vector2{0, -BREAK_LIFT});
}

Task Gatling_Turret::free_after_dead() {
    auto* blinker = child<AnimationPlayer>(this, "AnimationPlayer");
    if (blinker) {
        // damage_real has just started the "damage" blink, so it is stopped before the death blink
        // plays. Without an AnimationPlayer the turret is freed with no wait.
        blinker->stop();
        blinker->play(Face_Right ? "dead" : "dead_L");
        co_await animation_finished(*blinker);
    }
    // Comes before queue_free so that whoever mans the gun is released and disconnected while the
    // turret still exists.
    deactivate();
    queue_free();
}

}  // namespace ff::game
