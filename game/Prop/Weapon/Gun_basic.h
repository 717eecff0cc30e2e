// Gun_basic: the base of every gun a weapon system holds in a slot; the six
// kinds (Pistol, SMG, Shotgun, Sniper_Rifle, Revolver, RPG) extend it with
// their bullet scenes and sounds. It reads the gun's statistics from its
// catalogue row when it enters the weapon system, turns its picture to the
// side it aims at, makes the bullets, pushes its owner back, and carries the
// fields of the warhead fitted to it. The weapon system (its parent) decides
// when it fires and reads what it carries. Online the host makes the bullets
// and the clients their mirrors.
#pragma once

#include "engine/scene/Node2D.h"

#include <cstdint>

namespace ff {
class Line2D;
class RayCast;
}  // namespace ff

namespace ff::game {

class Bullet;
class WeaponSystem;

class Gun_basic : public Node2D {
    FF_CLASS(Gun_basic, Node2D)
public:
    static void bind(ClassInfo& c);
    // The gun scenes on this base, "Prop/Weapon/<kind>" as the catalogue spells them.
    static void register_scenes();
    // What every gun scene holds, given to `gun`: its picture (two for the
    // shotgun), muzzle, shot animations, warhead attachment, muzzle light
    // and, for the guns with one, the laser sight.
    static Gun_basic* build_into(Gun_basic* gun, int sprites, bool laser_sight);
    // The flash scene `path` at `at`, turned toward `Aim`, played and freeing
    // itself; mounted guns fire it too.
    static void play_muzzle_flash(const String& path, Vector2 at, Vector2 Aim);

    // The gun lies along +x from its grip, the weapon system's gun position.
    static constexpr double GUN_LENGTH = 40;
    static constexpr double LASER_MIN = 40;

    Gun_basic();

    // ---- the scene's values ----
    // Base of the gun's node name in the weapon system: Pistol1 is a pistol in slot 1.
    String Weapon_name = "Pistol";
    // The gun's catalogue row.
    String Weapon_Index;
    // Which cartridge icon the display draws.
    int Bullet_UI_Type = 1;
    // What a thrown or dropped gun becomes.
    String Weapon_Pickable = "Prop/Pickable_Props/Pickable_Weapon/Pistol_pick";
    double Recoil_Strength = 200;
    double Shake_Power = 3;
    // The child that carries the warhead attachment.
    String Warhead_Path = "Warhead";
    bool Silencer_Availabled = true;
    // The shot and reload sounds the weapon system plays for this gun.
    int64_t Fire_Sound_ID = 0;
    int64_t Load_Sound_ID = 0;
    // The kind's bullet scene per warhead, and its muzzle flash.
    String Original_Bullet_Path = "Prop/Weapon/Bullet";
    String AP_Bullet_Path = "Prop/Weapon/Warhead/AP_Bullet";
    String Fire_Bullet_Path = "Prop/Weapon/Warhead/Fire_Bullet";
    String Ice_Bullet_Path = "Prop/Weapon/Warhead/Ice_Bullet";
    String EMP_Bullet_Path = "Prop/Weapon/Warhead/EMP_Bullet";
    String GunFire_Path = "Effects/Gunfire";

    // ---- from the catalogue row ----
    int Ammo = 0;
    int Current_Ammo = 0;
    int Power = 0;
    double LoadTime = 0;
    int Bullet_Range = 0;
    int Gunshot_Alert_Range = 0;
    double Cooldown = 0;
    double BulletDeviation = 0;

    // ---- the warhead ----
    String Bullet_Path;
    double Recoil_Strength_Fixed = 0;
    Node2D* Warhead = nullptr;
    bool Warhead_Equipped = false;
    String Warhead_Type = "Original";
    int Warhead_HP = 1;
    int Warhead_HP_UI = 1;
    Node2D* Fire_Position = nullptr;
    bool is_Silenced = false;

    WeaponSystem* Weapon_System = nullptr;
    int Current_Slot = 0;
    Node* Weapon_Fire_Light = nullptr;

    void face_to_right();
    void face_to_left();
    // Sets the gun up for a warhead type; an unknown type changes only Warhead_Type.
    virtual void change_bullet_type(const String& type, int warhead_hp);
    void exert_recoil();
    void remove_warhead();
    void reduce_flashlight_HP(int value);
    // One pull of the trigger the weapon system let through; the kinds fire.
    virtual void shoot(Vector2 bullet_pos, Vector2 Aim, double dev);
    // One bullet of Bullet_Path toward Aim turned by dev, flying bullet_range;
    // null, logged, when that scene is not made yet or there is no scene.
    Bullet* generate_bullet(Vector2 Aim, Vector2 bullet_pos, double bullet_range, double dev);
    // The host's bullet `nid` mirrored here; refused unless its values are sane.
    void generate_bullet_network(int64_t nid, Vector2 Aim, Vector2 bullet_pos, double bullet_range, double dev);

protected:
    void _ready() override;
    void _process(double delta) override;

    // The kind's sounds that the warhead table picks from.
    int64_t Shot_Sound_ID = 0;
    int64_t Silenced_Sound_ID = 0;
    int64_t Fire_Warhead_Sound_ID = 1409894467;
    int64_t Ice_Warhead_Sound_ID = 1594371516;
    int64_t EMP_Warhead_Sound_ID = 3837806081;
    // The shotgun marks a fifth of a warhead's HP: its shells hold five pellets.
    int Warhead_HP_UI_Divisor = 1;

    // The pistol's shot, which most kinds fire: a bullet (its speed changed
    // when `speed` is above 0), the flash, the push, the warhead's sound, the light.
    Bullet* fire_one(Vector2 bullet_pos, Vector2 Aim, double dev, double speed);
    bool makes_bullets() const;
    void muzzle_flash(Vector2 at, Vector2 Aim);
    void play_warhead_sound();
    void play_fire_light();
    int owner_power_fix() const;

private:
    void read_row();
    void set_flip(bool flip);
    void fit_attachment(const String& type);
    void set_plain_fields(const String& type);
    void set_warhead_fields(const String& type, int warhead_hp);
    const String* bullet_path_of(const String& type) const;
    Bullet* place_bullet(const String& name, Vector2 Aim, Vector2 bullet_pos, double bullet_range, double dev);
    void follow_laser_sight();

    Node2D* own_fire_position_ = nullptr;
    // The laser sight's ray and line; null on guns without one.
    RayCast* laser_ray_ = nullptr;
    Line2D* laser_line_ = nullptr;
};

}  // namespace ff::game
