#include "game/Prop/Weapon/Gun_basic.h"

#include "engine/core/Log.h"
#include "engine/physics/RayCast.h"
#include "engine/render/Light2D.h"
#include "engine/render/Line2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_basics.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Prop/Weapon/WeaponSystem.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Gun_basic)

// What tells one kind of gun from another until each kind has its own script.
struct Gun_Kind {
    const char* name;
    const char* index;
    const char* pick;
    int ui_type;
    bool takes_silencer;
    double recoil;
    double shake;
    int64_t shot_sound;
    int64_t silenced_sound;
    int64_t load_sound;
    bool fires_missiles;
    // The shotgun marks a fifth of a warhead's HP: its shells hold five pellets.
    int warhead_hp_ui_divisor;
    // The revolver's ice rounds freeze and do no harm.
    bool ice_keeps_power;
    bool laser_sight;
};

namespace {
// The shotgun and the RPG have no barrel a silencer fits.
const Gun_Kind GUN_KINDS[] = {
    {"Pistol", "W0", "Prop/Pickable_Props/Pickable_Weapon/Pistol_pick", 1, true, 200, 3,
     3211720519, 76101323, 704649876, false, 1, true, false},
    {"SMG", "W1", "Prop/Pickable_Props/Pickable_Weapon/SMG_pick", 1, true, 150, 2,
     38915427, 1461691991, 648726752, false, 1, true, false},
    {"Shotgun", "W2", "Prop/Pickable_Props/Pickable_Weapon/Shotgun_Pick", 2, false, 400, 6,
     2610365468, 2872269058, 2221112099, false, 5, true, false},
    {"Sniper_Rifle", "W3", "Prop/Pickable_Props/Pickable_Weapon/Sniper_Rifle_Pick", 3, true, 500, 8,
     2561611938, 3535766784, 2898930097, false, 1, true, true},
    {"Revolver", "W18", "Prop/Pickable_Props/Pickable_Weapon/Revolver_pick", 1, true, 300, 4,
     3977122819, 2245556151, 2650310016, false, 1, false, false},
    {"RPG", "W19", "Prop/Pickable_Props/Pickable_Weapon/RPG_Pick", 4, false, 600, 10,
     1487954851, 3535766784, 1845659396, true, 1, true, true},
};

const Gun_Kind* kind_named(const String& name) {
    for (const Gun_Kind& k : GUN_KINDS)
        if (name == k.name) return &k;
    return nullptr;
}

// The gun lies along +x from its grip, the weapon system's gun position.
constexpr double GUN_LENGTH = 40;
constexpr Vector2 WARHEAD_MUZZLE{6, 0};
constexpr double KICK = 4;
constexpr double KICK_SECONDS = 0.15;
constexpr int RECOIL_BONUS_AP = 50;
constexpr Color LASER_COLOR{1, 0.1, 0.1, 0.6};

String picture_of(const Gun_Kind& k) { return cat("Picture/Prop/Weapon/", k.name, ".png"); }

AnimationRef kick_animation() {
    auto anim = std::make_shared<Animation>();
    anim->length = KICK_SECONDS;
    const int track = anim->add_value_track("Sprite", "position");
    anim->insert_value_key(track, 0, Variant(Vector2{GUN_LENGTH / 2 - KICK, 0}));
    anim->insert_value_key(track, KICK_SECONDS, Variant(Vector2{GUN_LENGTH / 2, 0}));
    return anim;
}

void add_picture(Gun_basic* gun, const Gun_Kind& k, const String& name) {
    auto* sprite = gun->add_new<Sprite>(name);
    sprite->set_texture_path(picture_of(k));
    sprite->set_centered(true);
    sprite->set_position({GUN_LENGTH / 2, 0});
}

void add_laser_sight(Gun_basic* gun) {
    auto* ray = gun->add_new<RayCast>("RayCast2D");
    ray->enabled = false;
    auto* line = gun->add_new<Line2D>("Infrared_Sight");
    line->set_points({Vector2{}, Vector2{GUN_LENGTH, 0}});
    line->set_width(1);
    line->set_default_color(LASER_COLOR);
}

Node* build_gun(const Gun_Kind& k) {
    auto* gun = new Gun_basic();
    gun->set_name(k.name);
    gun->Weapon_name = k.name;
    gun->Weapon_Index = k.index;
    gun->Weapon_Pickable = k.pick;
    gun->Bullet_UI_Type = k.ui_type;
    gun->Silencer_Availabled = k.takes_silencer;
    gun->Recoil_Strength = k.recoil;
    gun->Shake_Power = k.shake;
    gun->Load_Sound_ID = k.load_sound;
    add_picture(gun, k, "Sprite");
    if (k.warhead_hp_ui_divisor > 1) add_picture(gun, k, "Sprite2");
    gun->add_new<Node2D>("Fire_Position")->set_position({GUN_LENGTH, 0});
    auto* player = gun->add_new<AnimationPlayer>("AnimationPlayer");
    player->add_animation("ShootR", kick_animation());
    player->add_animation("ShootL", kick_animation());
    if (k.warhead_hp_ui_divisor > 1) player->add_animation("Load", kick_animation());
    auto* warhead = gun->add_new<Node2D>("Warhead");
    warhead->set_position({GUN_LENGTH, 0});
    warhead->add_new<Node2D>("Fire_Position")->set_position(WARHEAD_MUZZLE);
    auto* light = gun->add_new<Light2D>("Weapon_Fire_Light");
    light->set_texture_path("Placeholder/Light.png");
    light->set_enabled(false);
    if (k.laser_sight) add_laser_sight(gun);
    return gun;
}

const char* bullet_scene(const Gun_Kind* k, const String& type) {
    const bool missile = k && k->fires_missiles;
    if (type == "AP_Warhead") return missile ? "Prop/Weapon/Warhead/AP_RPG_Missile" : "Prop/Weapon/Warhead/AP_Bullet";
    if (type == "Fire_Warhead") return missile ? "Prop/Weapon/Warhead/Fire_RPG_Missile" : "Prop/Weapon/Warhead/Fire_Bullet";
    if (type == "Ice_Warhead") return missile ? "Prop/Weapon/Warhead/Ice_RPG_Missile" : "Prop/Weapon/Warhead/Ice_Bullet";
    if (type == "EMP_Warhead") return missile ? "Prop/Weapon/Warhead/EMP_RPG_Missile" : "Prop/Weapon/Warhead/EMP_Bullet";
    return missile ? "Prop/Weapon/RPG_Missile" : "Prop/Weapon/Bullet";
}

bool is_loaded_warhead(const String& type) {
    return type == "AP_Warhead" || type == "Fire_Warhead" || type == "Ice_Warhead" || type == "EMP_Warhead";
}
}  // namespace

void Gun_basic::register_scenes() {
    for (const Gun_Kind& k : GUN_KINDS)
        SceneRegistry::get().add(cat("Prop/Weapon/", k.name), [&k] { return build_gun(k); });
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
}

Gun_basic::Gun_basic() = default;

void Gun_basic::_ready() {
    Node2D::_ready();
    kind_ = kind_named(Weapon_name);
    Weapon_System = dynamic_cast<WeaponSystem*>(get_parent());
    Warhead = dynamic_cast<Node2D*>(get_node_or_null(Warhead_Path));
    own_fire_position_ = dynamic_cast<Node2D*>(get_node_or_null("Fire_Position"));
    Fire_Position = own_fire_position_;
    Weapon_Fire_Light = get_node_or_null("Weapon_Fire_Light");
    read_row();
    Current_Ammo = Ammo;
    change_bullet_type("Original", 0);
    if (Warhead) Warhead->hide();
}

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

void Gun_basic::set_flip(bool flip) {
    for (const char* name : {"Sprite", "Sprite2"})
        if (auto* sprite = dynamic_cast<Sprite*>(get_node_or_null(name))) sprite->set_flip_v(flip);
}

// ---- warheads --------------------------------------------------------------------------

void Gun_basic::change_bullet_type(const String& type, int warhead_hp) {
    set_warhead_fields(type, warhead_hp);
    Warhead_Type = type;
}

void Gun_basic::set_warhead_fields(const String& type, int warhead_hp) {
    const bool plain = type == "Original" || type == "Flashlight";
    if (!plain && !is_loaded_warhead(type) && type != "Silencer") return;
    Bullet_Path = bullet_scene(kind_, type);
    Warhead_Equipped = type != "Original";
    if (Warhead_Equipped) Warhead_HP = warhead_hp;
    if (plain) {
        if (GameData* data = GameData::get()) Power = int(data->get_prop_row(Weapon_Index).get("Power", Power).as_int());
        Fire_Position = own_fire_position_;
        Recoil_Strength_Fixed = 0;
        if (kind_) Fire_Sound_ID = kind_->shot_sound;
        fit_attachment(type);
        return;
    }
    if (type == "Ice_Warhead" && kind_ && !kind_->ice_keeps_power) Power = 0;
    if (type == "AP_Warhead") Recoil_Strength_Fixed = RECOIL_BONUS_AP;
    else if (type != "Silencer") Recoil_Strength_Fixed = 0;
    Warhead_HP_UI = warhead_hp / (kind_ ? kind_->warhead_hp_ui_divisor : 1);
    if (type == "Silencer") {
        is_Silenced = true;
        if (kind_) Fire_Sound_ID = kind_->silenced_sound;
    }
    fit_attachment(type);
    if (Warhead) {
        Warhead->show();
        if (auto* muzzle = dynamic_cast<Node2D*>(Warhead->get_node_or_null("Fire_Position"))) Fire_Position = muzzle;
    }
}

// The attachment's own look comes with its script; until then only its shape shows.
void Gun_basic::fit_attachment(const String& type) {
    if (!Warhead) return;
    if (type == "Original") {
        Warhead->hide();
        return;
    }
    if (Warhead->has_method("set_warhead")) Warhead->call("set_warhead", Array{type});
}

void Gun_basic::remove_warhead() {
    change_bullet_type("Original", 0);
    if (Weapon_System) Weapon_System->remove_warhead(Current_Slot);
    Warhead_Equipped = false;
    is_Silenced = false;
    log_info("弹头耗尽");
}

// ---- firing ----------------------------------------------------------------------------

// Straight back from the muzzle, through the grip.
void Gun_basic::exert_recoil() {
    auto* owner = Weapon_System ? dynamic_cast<Character_basics*>(object_from_id(Weapon_System->Owner)) : nullptr;
    if (!owner || !Fire_Position) return;
    const Vector2 dir = (Fire_Position->get_global_position() - get_global_position()).normalized() * -1;
    owner->recoil_force(dir, Recoil_Strength + Recoil_Strength_Fixed);
}

// The bullets come with their own scenes; the shot already pushes its owner back.
void Gun_basic::shoot(Vector2, Vector2, double) { exert_recoil(); }

}  // namespace ff::game
