/*
 * Builds the node tree the gun kinds share and runs it: the picture, muzzle, attachment, light and
 * optional laser sight are found again by node name in _ready, so both places must agree on the
 * names. A shot enters through a kind's shoot, goes to fire_one, and from there through
 * generate_bullet to place_bullet, which puts the bullet in the current scene. Warhead changes go
 * through change_bullet_type, which rewrites the shared fields (Bullet_Path, Fire_Position,
 * recoil, sound) that the next shot reads. On the network the server names each bullet by number
 * and sends it on, and generate_bullet_network checks what arrives before placing it.
 */
#include "game/Prop/Weapon/Gun_basic.h"

#include "engine/core/Log.h"
#include "engine/physics/RayCast.h"
#include "engine/render/Light2D.h"
#include "engine/render/Line2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/physics/TileMap.h"
#include "game/Character/Character_basics.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Weapon/Bullet.h"
#include "game/Prop/Weapon/Pistol.h"
#include "game/Prop/Weapon/RPG.h"
#include "game/Prop/Weapon/Revolver.h"
#include "game/Prop/Weapon/SMG.h"
#include "game/Prop/Weapon/Shotgun.h"
#include "game/Prop/Weapon/Sniper_Rifle.h"
#include "game/Prop/Weapon/Warhead/Warhead.h"
#include "game/Prop/Weapon/WeaponSystem.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Gun_basic)

namespace {
constexpr double KICK = 4;
constexpr double KICK_SECONDS = 0.15;
constexpr double FLASH_SECONDS = 0.06;
constexpr int RECOIL_BONUS_AP = 50;
constexpr Color LASER_COLOR{1, 0.1, 0.1, 0.6};
// The attachment sits at the barrel's end; its own muzzle moves with it.
constexpr double WARHEAD_AT = Gun_basic::GUN_LENGTH - 16;

// The picture jumps back at once and slides home: x is 16 at the start and 20 after 0.15 seconds.
// The last key must equal the rest position set in add_picture, or the picture would stay shifted
// after a shot.
AnimationRef kick_animation() {
    auto anim = std::make_shared<Animation>();
    anim->length = KICK_SECONDS;
    const int track = anim->add_value_track("Sprite", "position");
    anim->insert_value_key(track, 0, Variant(Vector2{Gun_basic::GUN_LENGTH / 2 - KICK, 0}));
    anim->insert_value_key(track, KICK_SECONDS, Variant(Vector2{Gun_basic::GUN_LENGTH / 2, 0}));
    return anim;
}

// The track is discrete because a bool has no values in between: the light is on from the first
// key and off at the last one. Without that last key it would stay lit after the shot.
AnimationRef flash_animation() {
    auto anim = std::make_shared<Animation>();
    anim->length = FLASH_SECONDS;
    const int track = anim->add_value_track(".", "enabled", Animation::UPDATE_DISCRETE);
    anim->insert_value_key(track, 0, Variant(true));
    anim->insert_value_key(track, FLASH_SECONDS, Variant(false));
    return anim;
}

// The sprite is centred on its own position, so placing it at half the gun's length puts the grip
// end at the node's origin. The texture is found by Weapon_name, which the kind's constructor must
// have set before this runs.
void add_picture(Gun_basic* gun, const String& name) {
    auto* sprite = gun->add_new<Sprite>(name);
    sprite->set_texture_path(cat("Picture/Prop/Weapon/", gun->Weapon_name, ".png"));
    sprite->set_centered(true);
    sprite->set_position({Gun_basic::GUN_LENGTH / 2, 0});
}

void add_laser_sight(Gun_basic* gun) {
    auto* ray = gun->add_new<RayCast>("RayCast2D");
    ray->collision_mask = Collision_Layers::BULLET_MASK;
    // A starting length only; follow_laser_sight replaces it with the gun's Bullet_Range.
    ray->cast_to = {1000, 0};
    auto* line = gun->add_new<Line2D>("Infrared_Sight");
    line->set_points({Vector2{}, Vector2{Gun_basic::GUN_LENGTH, 0}});
    line->set_width(1);
    line->set_default_color(LASER_COLOR);
}

bool is_loaded_warhead(const String& type) {
    return type == "AP_Warhead" || type == "Fire_Warhead" || type == "Ice_Warhead" || type == "EMP_Warhead";
}

// Gives 0 for a scene that is null or not a Node2D, so place_bullet can subtract the result in any
// case.
double scene_rotation(const Node* scene) {
    const auto* at = dynamic_cast<const Node2D*>(scene);
    return at ? at->get_global_rotation() : 0;
}

// Silencer and Flashlight are accepted as types of their own, but they fire the plain bullet; the
// four in is_loaded_warhead have bullet scenes of their own.
bool is_known_type(const String& type) {
    return type == "Original" || type == "Flashlight" || type == "Silencer" || is_loaded_warhead(type);
}
}  // namespace

void Gun_basic::register_scenes() {
    SceneRegistry& r = SceneRegistry::get();
    r.add("Prop/Weapon/Pistol", &Pistol::build);
    r.add("Prop/Weapon/SMG", &SMG::build);
    r.add("Prop/Weapon/Shotgun", &Shotgun::build);
    r.add("Prop/Weapon/Sniper_Rifle", &Sniper_Rifle::build);
    r.add("Prop/Weapon/Revolver", &Revolver::build);
    r.add("Prop/Weapon/RPG", &RPG::build);
}

// Gives back the same gun it was handed, so a kind's build can return the result directly. The gun
// owns all the nodes added here as children.
Gun_basic* Gun_basic::build_into(Gun_basic* gun, int sprites, bool laser_sight) {
    gun->set_name(gun->Weapon_name);
    add_picture(gun, "Sprite");
    if (sprites > 1) add_picture(gun, "Sprite2");
    gun->add_new<Node2D>("Fire_Position")->set_position({GUN_LENGTH, 0});
    auto* player = gun->add_new<AnimationPlayer>("AnimationPlayer");
    player->add_animation("ShootR", kick_animation());
    player->add_animation("ShootL", kick_animation());
    if (sprites > 1) player->add_animation("Load", kick_animation());
    // The full name is needed because inside Gun_basic the plain word Warhead means the member
    // pointer, not the class.
    auto* warhead = new ::ff::game::Warhead();
    gun->add_child(warhead);
    warhead->set_position({WARHEAD_AT, 0});
    auto* light = gun->add_new<Light2D>("Weapon_Fire_Light");
    light->set_texture_path("Placeholder/Light.png");
    light->set_position({GUN_LENGTH, 0});
    // Dark until play_fire_light runs the "Fire" animation, which switches it on and off again.
    light->set_enabled(false);
    light->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Fire", flash_animation());
    if (laser_sight) add_laser_sight(gun);
    return gun;
}

void Gun_basic::bind(ClassInfo& c) {
    using G = Gun_basic;
    c.property("Weapon_name", &G::Weapon_name);
    c.property("Weapon_Index", &G::Weapon_Index);
    c.property("Bullet_UI_Type", &G::Bullet_UI_Type);
    c.property("Weapon_Pickable", &G::Weapon_Pickable);
    c.property("Recoil_Strength", &G::Recoil_Strength);
    c.property("Shake_Power", &G::Shake_Power);
    c.property("Warhead_Path", &G::Warhead_Path);
    c.property("Silencer_Availabled", &G::Silencer_Availabled);
    c.property("Fire_Sound_ID", &G::Fire_Sound_ID);
    c.property("Load_Sound_ID", &G::Load_Sound_ID);
    c.property("Ammo", &G::Ammo);
    c.property("Current_Ammo", &G::Current_Ammo);
    c.property("Power", &G::Power);
    c.property("LoadTime", &G::LoadTime);
    c.property("Bullet_Range", &G::Bullet_Range);
    c.property("Gunshot_Alert_Range", &G::Gunshot_Alert_Range);
    c.property("Cooldown", &G::Cooldown);
    c.property("BulletDeviation", &G::BulletDeviation);
    c.property("Bullet_Path", &G::Bullet_Path);
    c.property("Recoil_Strength_Fixed", &G::Recoil_Strength_Fixed);
    c.property("Warhead_Equipped", &G::Warhead_Equipped);
    c.property("Warhead_Type", &G::Warhead_Type);
    c.property("Warhead_HP", &G::Warhead_HP);
    c.property("Warhead_HP_UI", &G::Warhead_HP_UI);
    c.property("is_Silenced", &G::is_Silenced);
    c.property("Current_Slot", &G::Current_Slot);
    c.method("face_to_right", &G::face_to_right, CALL_SCRIPT);
    c.method("face_to_left", &G::face_to_left, CALL_SCRIPT);
    c.method("change_bullet_type", &G::change_bullet_type, CALL_SCRIPT);
    c.method("exert_recoil", &G::exert_recoil, CALL_SCRIPT);
    c.method("remove_warhead", &G::remove_warhead, CALL_SCRIPT);
    c.method("shoot", &G::shoot, CALL_SCRIPT);
    c.method("reduce_flashlight_HP", &G::reduce_flashlight_HP, CALL_SCRIPT);
    c.method("generate_bullet", &G::generate_bullet, CALL_SCRIPT);
    c.method("generate_bullet_network", &G::generate_bullet_network, CALL_SCRIPT);
}

Gun_basic::Gun_basic() = default;

// The order matters. The muzzle must be found before change_bullet_type, which copies
// own_fire_position_ into Fire_Position, and read_row must run before Current_Ammo is filled from
// Ammo, or the gun would start empty.
void Gun_basic::_ready() {
    Node2D::_ready();
    Weapon_System = dynamic_cast<WeaponSystem*>(get_parent());
    Warhead = dynamic_cast<Node2D*>(get_node_or_null(Warhead_Path));
    // The attachment keeps the gun's instance id, not a pointer to it.
    if (auto* attachment = dynamic_cast<::ff::game::Warhead*>(Warhead)) attachment->Gun = get_instance_id();
    own_fire_position_ = dynamic_cast<Node2D*>(get_node_or_null("Fire_Position"));
    Fire_Position = own_fire_position_;
    Weapon_Fire_Light = get_node_or_null("Weapon_Fire_Light");
    laser_ray_ = dynamic_cast<RayCast*>(get_node_or_null("RayCast2D"));
    laser_line_ = dynamic_cast<Line2D*>(get_node_or_null("Infrared_Sight"));
    // The ray starts inside the owner's body.
    if (laser_ray_ && Weapon_System) laser_ray_->add_exception(object_cast<Node>(Weapon_System->Owner));
    // Guns built without a laser sight have neither node, so they take no per-frame call.
    set_process(laser_ray_ && laser_line_);
    read_row();
    Current_Ammo = Ammo;
    change_bullet_type("Original", 0);
    if (Warhead) Warhead->hide();
}

// A row without "Ammo" is taken as not being a gun's: the error is logged and the statistics keep
// their defaults of 0. A missing GameData ends the same way, since it gives an empty row.
void Gun_basic::read_row() {
    GameData* data = GameData::get();
    const Dictionary row = data ? data->get_prop_row(Weapon_Index) : Dictionary();
    if (!row.has("Ammo")) {
        log_error(cat(get_name(), " 的道具索引 ", Weapon_Index, " 不是枪械，属性保持为 0"));
        return;
    }
    Ammo = int(row.get("Ammo").as_int());
    Power = int(row.get("Power", 0).as_int());
    LoadTime = row.get("Load_Time").as_float();
    Bullet_Range = int(row.get("Bullet_Range").as_int());
    Gunshot_Alert_Range = int(row.get("Gunshot_Alert_Range").as_int());
    Cooldown = row.get("Cool_Down").as_float();
    BulletDeviation = row.get("Bullet_Deviation").as_float();
}

// ---- facing ----------------------------------------------------------------------------

void Gun_basic::face_to_right() { set_flip(false); }

void Gun_basic::face_to_left() { set_flip(true); }

// Flips the picture across the barrel's axis and not end to end, so the muzzle, light and
// attachment at +x still fit it. Single-picture guns have no "Sprite2", and the lookup skips it.
void Gun_basic::set_flip(bool flip) {
    for (const char* name : {"Sprite", "Sprite2"})
        if (auto* sprite = dynamic_cast<Sprite*>(get_node_or_null(name))) sprite->set_flip_v(flip);
}

// ---- warheads --------------------------------------------------------------------------

// A warhead over another starts from the plain gun, so nothing of the old one stays.
void Gun_basic::change_bullet_type(const String& type, int warhead_hp) {
    // Going from AP_Warhead to Fire_Warhead, the plain step first takes the extra recoil from 50
    // back to 0; set_warhead_fields sets that value for AP alone and would otherwise leave it. The
    // silenced flag and sound are undone in the same way.
    if (is_known_type(type)) {
        if (type != "Original") {
            set_plain_fields("Original");
            is_Silenced = false;
        }
        // Before the attachment lights: the light's strength follows this HP.
        if (type == "Flashlight") Warhead_HP = warhead_hp;
        // Flashlight shares the plain branch because it changes neither bullet, recoil nor sound.
        if (type == "Original" || type == "Flashlight") set_plain_fields(type);
        else set_warhead_fields(type, warhead_hp);
        Warhead_Type = type;
        return;
    }
    // A type no gun knows (a save, a peer): the attachment says so, the bullets stay.
    fit_attachment(type);
}

// Points into this gun's own strings, so the result is good only while the gun lives and must not
// be freed. Silencer falls through to the original bullet.
const String* Gun_basic::bullet_path_of(const String& type) const {
    if (type == "AP_Warhead") return &AP_Bullet_Path;
    if (type == "Fire_Warhead") return &Fire_Bullet_Path;
    if (type == "Ice_Warhead") return &Ice_Bullet_Path;
    if (type == "EMP_Warhead") return &EMP_Bullet_Path;
    return &Original_Bullet_Path;
}

void Gun_basic::set_plain_fields(const String& type) {
    Bullet_Path = Original_Bullet_Path;
    // Read again from the row so that a Power changed since then is put back. If the row has no
    // "Power", the present value stays.
    if (GameData* data = GameData::get()) Power = int(data->get_prop_row(Weapon_Index).get("Power", Power).as_int());
    Fire_Position = own_fire_position_;
    // A flashlight counts as equipped although its bullets are plain.
    Warhead_Equipped = type != "Original";
    Recoil_Strength_Fixed = 0;
    Fire_Sound_ID = Shot_Sound_ID;
    fit_attachment(type);
}

void Gun_basic::set_warhead_fields(const String& type, int warhead_hp) {
    Bullet_Path = *bullet_path_of(type);
    Warhead_Equipped = true;
    Warhead_HP = warhead_hp;
    // Whole-number division: with a divisor of 5, 30 HP shows as 6 marks and 3 HP as 0. The max
    // keeps a divisor of 0 or less from being used.
    Warhead_HP_UI = warhead_hp / std::max(1, Warhead_HP_UI_Divisor);
    if (type == "AP_Warhead") Recoil_Strength_Fixed = RECOIL_BONUS_AP;
    if (type == "Silencer") {
        is_Silenced = true;
        Fire_Sound_ID = Silenced_Sound_ID;
    }
    fit_attachment(type);
    // From here the flash and the recoil start at the attachment's own muzzle. If it has none,
    // Fire_Position keeps the gun's muzzle, set by the plain step before.
    if (Warhead) {
        Warhead->show();
        if (auto* muzzle = dynamic_cast<Node2D*>(Warhead->get_node_or_null("Fire_Position"))) Fire_Position = muzzle;
    }
}

void Gun_basic::fit_attachment(const String& type) {
    if (auto* attachment = dynamic_cast<::ff::game::Warhead*>(Warhead)) attachment->set_warhead(type);
}

// The gun's fields go back to plain before the weapon system is told, so it finds the gun already
// reset when it clears the slot.
void Gun_basic::remove_warhead() {
    change_bullet_type("Original", 0);
    if (Weapon_System) Weapon_System->remove_warhead(Current_Slot);
    Warhead_Equipped = false;
    // change_bullet_type leaves this flag alone when the type is "Original", so a used-up silencer
    // has to be cleared here.
    is_Silenced = false;
    log_info("弹头耗尽");
}

// The HP falls by value but the display by one mark a call. With 2 HP and a value of 1, the first
// call leaves 1 and the second reaches 0 and removes the flashlight.
void Gun_basic::reduce_flashlight_HP(int value) {
    Warhead_HP -= value;
    --Warhead_HP_UI;
    if (Warhead_HP <= 0) remove_warhead();
}

// ---- firing ----------------------------------------------------------------------------

// Straight back from the muzzle, through the grip.
void Gun_basic::exert_recoil() {
    // The owner is looked up by id at each shot, so one that is gone gives null and no push. For a
    // gun pointing along +x the direction is (-1, 0); a pistol with an AP warhead pushes with 200
    // + 50 = 250.
    auto* owner = Weapon_System ? dynamic_cast<Character_basics*>(object_from_id(Weapon_System->Owner)) : nullptr;
    if (!owner || !Fire_Position) return;
    const Vector2 dir = (Fire_Position->get_global_position() - get_global_position()).normalized() * -1;
    owner->recoil_force(dir, Recoil_Strength + Recoil_Strength_Fixed);
}

void Gun_basic::shoot(Vector2, Vector2, double) {}

// The host makes a client character's bullets and sends their mirrors.
bool Gun_basic::makes_bullets() const {
    // A gun with no weapon system or no owner makes its own bullets.
    const auto* owner = Weapon_System ? object_cast<Character_basics>(Weapon_System->Owner) : nullptr;
    return !owner || !owner->is_Client_Character;
}

int Gun_basic::owner_power_fix() const {
    const auto* owner = Weapon_System ? object_cast<Character_basics>(Weapon_System->Owner) : nullptr;
    return owner ? owner->Power_Fix : 0;
}

// Null means no bullet was made here, either because makes_bullets said no or because placing it
// failed. The flash, push, sound and light still run, so callers must check the result before
// using it.
Bullet* Gun_basic::fire_one(Vector2 bullet_pos, Vector2 Aim, double dev, double speed) {
    Bullet* bullet = makes_bullets() ? generate_bullet(Aim, bullet_pos, Bullet_Range, dev) : nullptr;
    // A speed of 0 or less keeps the one the bullet's scene was built with.
    if (bullet && speed > 0) bullet->Speed = speed;
    muzzle_flash(Fire_Position ? Fire_Position->get_global_position() : bullet_pos, Aim);
    exert_recoil();
    play_warhead_sound();
    play_fire_light();
    return bullet;
}

void Gun_basic::muzzle_flash(Vector2 at, Vector2 Aim) { play_muzzle_flash(GunFire_Path, at, Aim); }

void Gun_basic::play_muzzle_flash(const String& path, Vector2 at, Vector2 Aim) {
    Global* global = Global::get();
    auto* flash = global ? dynamic_cast<Node2D*>(global->instance_effect(path, at)) : nullptr;
    if (!flash) return;
    // Turned by the line from the muzzle to the target: from (0, 0) to (10, 0) the angle is 0.
    flash->set_rotation((Aim - at).angle());
    Bullet::set_if_present(flash, "Destroy", Variant(true));
    Bullet::call_if_present(flash, "play");
}

// Comes on top of the gun's Fire_Sound_ID. AP, silencer, flashlight and plain shots add nothing
// here.
void Gun_basic::play_warhead_sound() {
    if (!Weapon_System) return;
    if (Warhead_Type == "Fire_Warhead") Weapon_System->play_effect_sound(Fire_Warhead_Sound_ID);
    else if (Warhead_Type == "Ice_Warhead") Weapon_System->play_effect_sound(Ice_Warhead_Sound_ID);
    else if (Warhead_Type == "EMP_Warhead") Weapon_System->play_effect_sound(EMP_Warhead_Sound_ID);
}

void Gun_basic::play_fire_light() {
    auto* anim = Weapon_Fire_Light ? dynamic_cast<AnimationPlayer*>(Weapon_Fire_Light->get_node_or_null("AnimationPlayer")) : nullptr;
    if (!anim) return;
    // Stopped first so that a shot fired within the 0.06 seconds of the last flash starts a full
    // new one.
    anim->stop();
    anim->play("Fire");
}

// ---- bullets ---------------------------------------------------------------------------

Bullet* Gun_basic::place_bullet(const String& name, Vector2 Aim, Vector2 bullet_pos, double bullet_range, double dev) {
    Global* global = Global::get();
    // Both failures end in the same warning, whose last words tell a missing scene for the bullet
    // from a missing current scene.
    Node* scene = global ? global->get_current_scene() : nullptr;
    if (!scene || !SceneRegistry::get().has(Bullet_Path)) {
        log_warning(cat(get_name(), " 无法生成子弹 ", Bullet_Path, "：", scene ? "场景尚未制作" : "没有当前场景"));
        return nullptr;
    }
    auto* bullet = SceneRegistry::get().instance_as<Bullet>(Bullet_Path);
    if (!bullet) return nullptr;
    // Named before it joins the scene, so it enters the tree under its network name. An empty name
    // leaves the one its scene gave it.
    if (!name.empty()) bullet->set_name(name);
    scene->add_child(bullet);
    bullet->set_global_position(bullet_pos);
    // The aim angle is global but the rotation is relative to the scene, so the scene's own turn
    // is taken off: an angle of 0.5 with dev 0.1 in a scene turned by 0.2 gives 0.4.
    bullet->set_rotation((Aim - bullet_pos).angle() + dev - scene_rotation(scene));
    // Range and power are filled in before shoot launches the bullet.
    bullet->Bullet_Range = bullet_range;
    bullet->Power = Power + owner_power_fix();
    bullet->shoot(Weapon_System ? Weapon_System->Camp : 0);
    bullet->Destroy = true;
    return bullet;
}

Bullet* Gun_basic::generate_bullet(Vector2 Aim, Vector2 bullet_pos, double bullet_range, double dev) {
    NetWorkManager* net = NetWorkManager::get_online();
    // The number is 0 offline and on a client; the bullet then keeps its scene's name and nothing
    // is sent. On the server a number such as 7 gives "Bullet7", the same name the mirror gets in
    // generate_bullet_network.
    const int64_t nid = net && net->is_Server ? net->new_nid() : 0;
    Bullet* bullet = place_bullet(nid ? cat("Bullet", nid) : String(), Aim, bullet_pos, bullet_range, dev);
    if (bullet && nid && Weapon_System)
        net->puppet_rpc(Weapon_System, "generate_bullet_network", Array{nid, Aim, bullet_pos, bullet_range, dev});
    return bullet;
}

void Gun_basic::generate_bullet_network(int64_t nid, Vector2 Aim, Vector2 bullet_pos, double bullet_range, double dev) {
    // Tested apart from the limits below because a NaN makes every comparison false and would pass
    // them all.
    const bool finite =
        Aim.is_finite() && bullet_pos.is_finite() && std::isfinite(bullet_range) && std::isfinite(dev);
    // The range may not exceed this gun's own: with a Bullet_Range of 600, 600 is accepted and 601
    // is dropped.
    if (nid <= 0 || !finite || std::abs(dev) > PI || bullet_range < 0 || bullet_range > Bullet_Range) {
        log_warning(cat(get_name(), " 收到无效的子弹：编号 ", nid, "，射程 ", bullet_range, "，偏差 ", dev, "，丢弃"));
        return;
    }
    place_bullet(cat("Bullet", nid), Aim, bullet_pos, bullet_range, dev);
}

// ---- the laser sight -------------------------------------------------------------------

void Gun_basic::_process(double delta) {
    follow_laser_sight();
    Node2D::_process(delta);
}

// Only what would stop the shot shortens the line; an own-camp body leaves it as it was.
void Gun_basic::follow_laser_sight() {
    RayCast* ray = laser_ray_;
    Line2D* line = laser_line_;
    if (!ray || !line) return;
    // Set at each call, so the sight follows a Bullet_Range that changes.
    ray->cast_to = {double(Bullet_Range), 0};
    CollisionObject* hit = ray->get_collider();
    if (!hit) {
        line->set_points({Vector2{}, Vector2{double(Bullet_Range), 0}});
        return;
    }
    const int camp = Weapon_System ? Weapon_System->Camp : 0;
    const bool stops = dynamic_cast<TileMap*>(hit) || hit->is_in_group("Prop") || hit->is_in_group("Bricks") ||
                       (hit->is_in_group("Character") && Bullet::camp_of(hit, camp) != camp);
    if (!stops) return;
    // The hit point is turned into the gun's own space, where the line runs along x. A wall 300
    // away gives a line of 300; one at 25 still gives 40, so the line never ends inside the
    // barrel.
    const double x = get_global_transform().affine_inverse().xform(ray->get_collision_point()).x;
    line->set_points({Vector2{}, Vector2{std::max(x, LASER_MIN), 0}});
}

}  // namespace ff::game
