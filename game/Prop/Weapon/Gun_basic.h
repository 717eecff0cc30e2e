// Gun_basic: the base of every gun a weapon system holds in a slot. It reads
// the gun's statistics from its catalogue row when it enters the weapon
// system, turns its picture to the side it aims at, pushes its owner back,
// and carries the fields of the warhead fitted to it. The weapon system
// (its parent) decides when it fires and reads what it carries.
#pragma once

#include "engine/scene/Node2D.h"

#include <cstdint>

namespace ff::game {

class WeaponSystem;
struct Gun_Kind;

class Gun_basic : public Node2D {
    FF_CLASS(Gun_basic, Node2D)
public:
    static void bind(ClassInfo& c);
    // The gun scenes on this base, "Prop/Weapon/<kind>" as the catalogue spells them.
    static void register_scenes();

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
    // One pull of the trigger the weapon system let through.
    virtual void shoot(Vector2 bullet_pos, Vector2 Aim, double dev);

protected:
    void _ready() override;

private:
    void read_row();
    void set_flip(bool flip);
    void fit_attachment(const String& type);
    void set_warhead_fields(const String& type, int warhead_hp);

    const Gun_Kind* kind_ = nullptr;
    Node2D* own_fire_position_ = nullptr;
};

}  // namespace ff::game
