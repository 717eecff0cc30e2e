// WeaponSystem: the guns a character carries (scene "Prop/Weapon/WeaponSystem",
// the character's child "WeaponSystem", kept as its member Gun). Up to three
// slots; the gun in hand turns to the aim point and fires with a spread that
// grows with each shot and shrinks each physics step. It counts cartridges
// and spare magazines, reloads, switches slots, fits and unloads warheads,
// throws and drops guns, and reports every change through its signals: the
// local player's display and device screen, the network control node and
// the AI read them. Online the host decides switches, reloads and spawns.
#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/scene/Node2D.h"

#include <array>
#include <cstdint>
#include <vector>

namespace ff {
class Area;
class AudioStreamPlayer2D;
class Line2D;
class ProgressBar;
class RayCast;
class Timer;
}  // namespace ff

namespace ff::game {

class Character_basics;
class Character_Player_Basic;
class DeviceUI;
class Gun_basic;
class Gunshots_Alert_Area;
class Pickable_Weapon;

class WeaponSystem : public Node2D {
    FF_CLASS(WeaponSystem, Node2D)
public:
    static void bind(ClassInfo& c);
    // The scene "Prop/Weapon/WeaponSystem".
    static Node* build();

    static constexpr int SLOT_COUNT = 3;
    // Settling after a switch before the new gun fires.
    static constexpr double SWITCH_SETTLE_SECONDS = 0.25;
    static constexpr double LOADING_BAR_MAX = 100;
    static constexpr double REVEAL_SECONDS = 2;
    static constexpr double SPREAD_PER_SHOT = 0.02;
    static constexpr double SPREAD_KEPT_PER_STEP = 0.97;
    // A relayed shot starting farther than this from the gun starts at the gun.
    static constexpr double MAX_RELAYED_START_DISTANCE = 64;
    static constexpr int FITTED_WARHEAD_HP = 60;

    WeaponSystem();

    // ---- the scene's values ----
    double Gun_Scale = 1;
    // Usable slots, 1 to 3; the player counts 2 until its slot upgrade.
    int Max_Weapon_Slot = 1;
    bool Aim_Mark_Avaliable = false;

    // ---- modifiers others write ----
    double Cooldown_fix = 0;
    double Cooldown_fix_m = 1;
    double BulletDeviation_fix = 0;
    double BulletDeviation_fix_m = 1;
    double Bullettime_Cooldown_fix = 1;
    double Reload_Time_fix_m = 1;

    // ---- slots and the gun in hand ----
    int Current_Weapon_Slot = 1;
    Gun_basic* WeaponSlot_1 = nullptr;
    Gun_basic* WeaponSlot_2 = nullptr;
    Gun_basic* WeaponSlot_3 = nullptr;
    Gun_basic* Gun = nullptr;

    // ---- state ----
    bool Weapon_Available = true;
    bool isCooldown = false;
    bool Loading = false;
    bool is_Switching_Weapon = false;
    bool Ceasefire = false;
    bool has_Weapon = false;
    bool has_Empty_Slot = true;

    // ---- aim, spread, ammunition ----
    Vector2 Aim;
    double B = 0;
    Vector2 Gun_Pos;
    double BulletDeviation_Increment = 0;
    int Magazine_Amount = 0;
    int Magazine_Amount_Limit = 20;
    double Loading_Increment = 0.1;

    // ---- the owner ----
    ObjectId Owner;
    int Camp = 0;
    bool isPlayer = false;
    double Throw_Power = 1400;

    // ---- children ----
    RayCast* Enemy_Test = nullptr;
    // The circle an unsilenced shot switches on; its radius is the gun in hand's.
    Gunshots_Alert_Area* Gunshots_Alert = nullptr;
    std::vector<AudioStreamPlayer2D*> Shoot_Audio_List;

    // ---- aim and fire ----
    void update_Aim_position(Vector2 point);
    void shoot();
    void real_shoot(Vector2 shoot_pos, Vector2 aim, double dev);
    void play_effect_sound(int64_t index);
    // The host's bullet, mirrored by the gun in hand.
    void generate_bullet_network(int64_t nid, Vector2 aim, Vector2 bullet_pos, double Bullet_Range, double dev);
    // ---- reload ----
    void reload();
    void real_reload();
    void reload_ammo();
    void stop_reload();
    // ---- slots ----
    void Switch_Weapon(bool switch_up);
    void real_switch_weapon(int slot);
    bool if_has_empty_slot();
    void PickupWeapon(Pickable_Weapon* Weapon);
    void PickupWeapon_network(const String& gun_path);
    void Pickup_Ammo(int Ammunition);
    void add_initial_weapon(const String& Weapon_index, bool has_warhead, const String& warhead_type, int warhead_hp);
    void add_initial_weapon_in_slot(const String& Weapon_index, bool has_warhead, const String& warhead_type,
                                    int warhead_hp, int slot);
    void add_weapon(const String& weapon_path, int ammo, bool has_warhead, const String& warhead_type,
                    int warhead_hp, int slot);
    // ---- warheads ----
    bool equip_warhead(const String& type, int num, int slot);
    void unload_warhead(const String& type);
    void remove_warhead(int slot);
    void remove_all_warhead();
    // ---- letting go ----
    void throw_weapon();
    void remove_current_weapon();
    void clear();
    void dead();
    void drop_ammo();
    void drop_weapon(Gun_basic* gun);

    // The gun of a slot; null for an empty slot and for any number but 1 to 3.
    Gun_basic* slot_gun(int slot) const;

    Signal<Node*> signal_pick_up_weapon;
    Signal<bool, int, int, int, bool, int, String> signal_UI_update_ammo_bar;
    Signal<> signal_UI_consume_ammo;
    Signal<String, String, String> signal_UI_display_notification;
    Signal<Vector2, Vector2, double> signal_shoot;
    Signal<> signal_reload_complete;
    Signal<> signal_ammo_out;
    Signal<> signal_try_to_reload;
    Signal<> signal_real_reload;
    Signal<bool> signal_try_to_switch_weapon;
    Signal<int> signal_switch_weapon;

    // Spawns into the current scene, also for the owner's backpack: online
    // named by a new network id before the creation message.
    Node* spawn_pick_up(const String& scene, Vector2 at, Vector2 impulse, bool deferred);
    void name_for_network(Node* body, const char* message, const Array& values);

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    void find_children();
    void take_owner();
    Character_basics* owner() const;
    Character_Player_Basic* player_owner() const;
    ::ff::game::DeviceUI* device_screen() const;
    bool is_client_owner() const;
    bool in_bullet_time() const;
    Gun_basic*& slot_ref(int slot);
    bool valid_slot(int slot, const char* what) const;

    // Fire.
    double spread() const;
    bool relayed_shot_allowed(Vector2& shoot_pos, double& dev);
    void shot_effects();
    void start_cooldown(double seconds);
    void dry_fire();
    void reveal();
    void flash_player_view();
    // Reload.
    void on_load_time_end();
    void show_loading_bar(bool on);
    // Slots.
    void slot_update();
    void report_ammo();
    void report_no_gun();
    void discard(Gun_basic* gun);
    void empty_slot_of(Gun_basic* gun);
    void place_row_gun(const Dictionary& row, bool has_warhead, const String& warhead_type, int warhead_hp, int slot);
    int initial_slot() const;
    int pick_up_slot() const;
    Dictionary gun_row(const String& index) const;
    Task place_initial_weapon(String index, bool has_warhead, String warhead_type, int warhead_hp, int slot);
    void show_aim_mark(bool on);
    void set_keep_distance();
    // Warheads.
    void notify(const char* key, const String& extra);
    // Sounds.
    void play_own_sound(const char* file);
    void play_on_shoot_players(uint32_t id);

    ProgressBar* loading_bar_ = nullptr;
    Node2D* aim_mark_ = nullptr;
    Line2D* aim_line_ = nullptr;
    Node2D* ceasefire_position_ = nullptr;
    Area* reveal_area_ = nullptr;
    Timer* reveal_timer_ = nullptr;
    Timer* cooldown_ = nullptr;
    Timer* load_time_ = nullptr;
    Timer* switch_timer_ = nullptr;
    AudioStreamPlayer2D* own_audio_ = nullptr;
};

}  // namespace ff::game
