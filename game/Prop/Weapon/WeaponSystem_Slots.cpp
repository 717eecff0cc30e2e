// The weapon system's guns coming and going: placing guns in slots, pick-ups,
// warheads, throwing, dropping and clearing.
#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Rng.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Pickable_Props/Pickable_Weapon/Pickable_Weapon.h"
#include "game/Prop/Weapon/Gun_basic.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/UI/DeviceUI/DeviceUI.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ff::game {

namespace {
constexpr Vector2 ABOVE{0, -32};
constexpr Vector2 WARHEAD_PUSH{0, -450};
constexpr Vector2 MAGAZINE_PUSH{0, -500};
constexpr Vector2 DROPPED_GUN_PUSH{0, -300};
// Share of Throw_Power that goes into a thrown gun. throw_weapon multiplies a unit vector by it,
// so a power of 1000 gives a push of length 600.
constexpr double THROW_SHARE = 0.6;
constexpr uint32_t THROW_SOUND = 556613458;
constexpr const char* PICK_SOUND = "Sound/SFX/bdcation/sfx_bdaction_gun_pick_general.wav";
// The margin comes off the bullet range, the gap goes on top of the owner's minimum, and the
// maximum caps both; see set_keep_distance.
constexpr double KEEP_DISTANCE_MARGIN = 30;
constexpr double KEEP_DISTANCE_GAP = 20;
constexpr double KEEP_DISTANCE_MAX = 460;

// Each warhead type and the catalogue row of its pick-up.
struct Warhead_Row {
    const char* type;
    const char* index;
};
constexpr Warhead_Row WARHEAD_ROWS[] = {{"Flashlight", "W20"},  {"AP_Warhead", "L0"},   {"Fire_Warhead", "L1"},
                                        {"Ice_Warhead", "L2"}, {"EMP_Warhead", "L3"}, {"Silencer", "W17"}};

// Doubles as the validity test for warhead types: equip_warhead refuses a type that gets nullptr
// here. The match is exact.
const char* warhead_row_of(const String& type) {
    for (const Warhead_Row& w : WARHEAD_ROWS)
        if (type == w.type) return w.index;
    return nullptr;
}

// Finds a member of the owner by name through its class info, so the owner's exact type need not
// be known here. A null object and a missing member both give nullptr.
const PropertyInfo* property_of(const Object* o, const char* name) {
    return o ? o->get_class_info().find_property(name) : nullptr;
}
}  // namespace

// ---- placing guns ------------------------------------------------------------------------

// Rows from saves, loadouts and peers are outside text: only a gun with a
// scene of its own goes into a slot.
Dictionary WeaponSystem::gun_row(const String& index) const {
    const GameData* data = GameData::get();
    const Dictionary row = data ? data->get_prop_row(index) : Dictionary();
    const String path = row.get("Path", "").as_string();
    // With no game data the row is empty, its Prop_Type reads as "" and the same test refuses it.
    // Callers recognise a refusal by the empty dictionary.
    if (row.get("Prop_Type", "").as_string() != "Gun" || !SceneRegistry::get().has(path)) {
        log_warning(cat(get_path(), " 拒绝装备 ", index, "：不是可用的枪械"));
        return Dictionary();
    }
    return row;
}

void WeaponSystem::add_weapon(const String& weapon_path, int ammo, bool has_warhead, const String& warhead_type,
                              int warhead_hp, int slot) {
    // Both ways out come before the old gun is discarded, so an invalid slot or a scene that is
    // not a gun leaves the slot as it was. Callers run slot_update and set has_Weapon themselves.
    if (!valid_slot(slot, "放置武器")) return;
    auto* gun = SceneRegistry::get().instance_as<Gun_basic>(weapon_path);
    if (!gun) return;
    // A gun still in the slot would be orphaned, and its name would push the new one's aside.
    if (Gun_basic* old = slot_gun(slot)) discard(old);
    // The slot number keeps two guns of one kind apart among the children: a Weapon_name of
    // "Rifle" in slot 2 becomes "Rifle2".
    gun->set_name(cat(gun->Weapon_name, slot));
    add_child(gun);
    gun->set_position(Gun_Pos);
    gun->set_scale(gun->get_scale() * Gun_Scale);
    gun->hide();
    // The inner max keeps the upper bound from going below zero, which std::clamp does not allow.
    // With a magazine of 30, 45 rounds become 30 and -5 become 0.
    gun->Current_Ammo = std::clamp(ammo, 0, std::max(gun->Ammo, 0));
    gun->Current_Slot = slot;
    if (Aim_Mark_Avaliable) {
        if (aim_mark_) aim_mark_->set_position(Gun_Pos);
        show_aim_mark(true);
    }
    // The slot must be filled before the warhead goes on, because equip_warhead finds the gun
    // through its slot.
    slot_ref(slot) = gun;
    if (has_warhead) equip_warhead(warhead_type, warhead_hp, slot);
}

// Every pointer this system holds to the gun is cleared before it is freed, so none is left
// dangling. The parameter is a copy of the pointer, so discard(Gun) still works after Gun itself
// has been set to null. Leaving the tree at once also frees the gun's name for a successor.
void WeaponSystem::discard(Gun_basic* gun) {
    if (!gun) return;
    empty_slot_of(gun);
    if (Gun == gun) Gun = nullptr;
    if (gun->get_parent() == this) remove_child(gun);
    gun->queue_free();
}

void WeaponSystem::empty_slot_of(Gun_basic* gun) {
    for (int slot = 1; slot <= SLOT_COUNT; ++slot)
        if (slot_ref(slot) == gun) slot_ref(slot) = nullptr;
}

// Gives the first free slot in order, or the last allowed one when all are taken: with
// Max_Weapon_Slot 2 and both slots full the answer is 2, and add_weapon then replaces that gun.
// When add_initial_weapon has just discarded the first gun, the answer is 1.
int WeaponSystem::initial_slot() const {
    if (Max_Weapon_Slot <= 1) return 1;
    if (!WeaponSlot_1) return 1;
    if (Max_Weapon_Slot == 2 || !WeaponSlot_2) return 2;
    return 3;
}

int WeaponSystem::pick_up_slot() const {
    // The clamp keeps the loop inside the real slots, whatever Max_Weapon_Slot has been set to.
    const int slots = std::clamp(Max_Weapon_Slot, 1, SLOT_COUNT);
    for (int slot = 1; slot <= slots; ++slot)
        if (!slot_gun(slot)) return slot;
    // Reached only when each usable slot holds a gun; add_weapon then replaces the one in the
    // current slot.
    return Current_Weapon_Slot;
}

void WeaponSystem::add_initial_weapon(const String& Weapon_index, bool has_warhead, const String& warhead_type,
                                      int warhead_hp) {
    // Checked before room is made, so an unusable index does not cost the owner the gun in slot 1.
    if (gun_row(Weapon_index).empty()) return;
    if (!if_has_empty_slot()) {
        discard(WeaponSlot_1);
        log_info("移除武器1");
    }
    spawn(place_initial_weapon(Weapon_index, has_warhead, warhead_type, warhead_hp, initial_slot()));
}

// The slot is chosen before the wait; a second call in the same frame takes
// the same slot and its gun replaces the first.
Task WeaponSystem::place_initial_weapon(String index, bool has_warhead, String warhead_type, int warhead_hp, int slot) {
    // The strings are taken by value because the caller's may be gone when the coroutine resumes.
    // The row is looked up again after the wait from the index alone.
    co_await next_frame();
    const Dictionary row = gun_row(index);
    if (row.empty()) co_return;
    // The card first: the gun's own warhead marks it as the gun goes in.
    DeviceUI* device = isPlayer ? device_screen() : nullptr;
    if (device) device->add_weapon(index, slot);
    place_row_gun(row, has_warhead, warhead_type, warhead_hp, slot);
    if (device) device->show_weapon_slot(slot);
    // Runs after the gun is placed, since the distance is worked out from Gun and nothing is
    // changed while Gun is null.
    if (!isPlayer) set_keep_distance();
}

void WeaponSystem::place_row_gun(const Dictionary& row, bool has_warhead, const String& warhead_type, int warhead_hp,
                                 int slot) {
    // The row must already have passed gun_row: Path and Ammo are read without a fallback.
    add_weapon(row.get("Path").as_string(), int(row.get("Ammo").as_int()), has_warhead, warhead_type, warhead_hp, slot);
    slot_update();
    has_Weapon = true;
}

// Only the host tells the clients; a received call runs here and goes no further.
void WeaponSystem::add_initial_weapon_in_slot(const String& Weapon_index, bool has_warhead, const String& warhead_type,
                                              int warhead_hp, int slot) {
    if (!valid_slot(slot, "装备武器")) return;
    const Dictionary row = gun_row(Weapon_index);
    if (row.empty()) return;
    // Comes after both checks, so a bad slot or index is not passed on to the clients.
    if (NetWorkManager* net = NetWorkManager::get_online(); net && net->is_Server)
        net->puppet_rpc(this, "add_initial_weapon_in_slot", Array{Weapon_index, has_warhead, warhead_type, warhead_hp, slot});
    DeviceUI* device = device_screen();
    if (device) device->add_weapon(Weapon_index, slot);
    place_row_gun(row, has_warhead, warhead_type, warhead_hp, slot);
    if (device) device->show_weapon_slot(slot);
    const Character_Player_Basic* p = player_owner();
    log_info(cat("玩家：Player", p ? p->Player_Num : 0, "装备武器", row.get("Name").as_string(), slot));
}

// An AI owner stays within its gun's reach, and not closer than its own minimum allows.
void WeaponSystem::set_keep_distance() {
    Character_basics* o = owner();
    const PropertyInfo* max = property_of(o, "Max_Keep_Distance");
    const PropertyInfo* min = property_of(o, "Min_Keep_Distance");
    if (!Gun || !max || !min) return;
    // With a Bullet_Range of 500, a maximum of 400 and a minimum of 100, reach is min(470, 400) =
    // 400, low is 120, and 400 is kept. With a range of 100, reach is only 70 and the low bound
    // lifts it to 120.
    const double reach = std::min(Gun->Bullet_Range - KEEP_DISTANCE_MARGIN, max->get(o).as_float());
    const double low = min->get(o).as_float() + KEEP_DISTANCE_GAP;
    // The inner min keeps the lower bound from passing the upper one, as std::clamp requires: a
    // minimum of 500 gives a low of 520, which is cut to 460.
    const double kept = std::clamp(reach, std::min(low, KEEP_DISTANCE_MAX), KEEP_DISTANCE_MAX);
    // A whole-pixel member refuses a real number, which would leave the old distance standing.
    const Variant value = max->type == Variant::INT ? Variant(int64_t(std::lround(kept))) : Variant(kept);
    if (!max->set(o, value)) log_warning(cat(o->get_name(), " 的保持距离无法设置"));
}

// ---- pick-ups ------------------------------------------------------------------------------

// The current slot does not change: with every slot full the gun in hand is
// thrown and the new one takes its place.
void WeaponSystem::PickupWeapon(Pickable_Weapon* Weapon) {
    if (!Weapon) {
        log_warning(cat(get_path(), " 拾取的枪械已不存在"));
        return;
    }
    signal_pick_up_weapon.emit(Weapon);
    has_Weapon = true;
    // Throwing empties the slot of the gun in hand, and pick_up_slot then finds it: with three
    // full slots and slot 2 in hand, the new gun goes into slot 2.
    if (!if_has_empty_slot()) throw_weapon();
    const int slot = pick_up_slot();
    DeviceUI* device = device_screen();
    if (device) device->add_weapon(Weapon->Weapon_Index, slot);
    add_weapon(Weapon->Weapon_Path, Weapon->Ammo, Weapon->has_Warhead, Weapon->Warhead_Type, Weapon->Warhead_HP, slot);
    if (device) device->show_weapon_slot(slot);
    slot_update();
    // Called only once the path, rounds and warhead have been read from the lying gun and a gun
    // has been made from them.
    Weapon->picked_up();
    play_own_sound(PICK_SOUND);
}

// The path is a peer's: only a lying gun inside the current scene answers.
void WeaponSystem::PickupWeapon_network(const String& gun_path) {
    const Global* global = Global::get();
    Node* scene = global ? global->get_current_scene() : nullptr;
    // The ".." test stops a path from climbing out of the scene by name; the parent test on the
    // next line catches a path that leads outside in another way.
    Node* node = scene && gun_path.find("..") == String::npos ? scene->get_node_or_null(gun_path) : nullptr;
    if (node && node != scene && !scene->is_a_parent_of(node)) node = nullptr;
    auto* gun = dynamic_cast<Pickable_Weapon*>(node);
    if (!gun) {
        log_warning(cat(get_path(), " 联机拾取失败：当前场景中没有枪械 ", gun_path));
        return;
    }
    PickupWeapon(gun);
}

void WeaponSystem::Pickup_Ammo(int Ammunition) {
    if (Ammunition < 0) {
        log_warning(cat(get_path(), " 忽略无效的弹匣数量 ", Ammunition));
        return;
    }
    // Magazines above the limit are lost: holding 4 and picking up 3 with a limit of 5 leaves 5.
    Magazine_Amount = std::min(Magazine_Amount + Ammunition, Magazine_Amount_Limit);
    slot_update();
}

// ---- warheads -----------------------------------------------------------------------------

void WeaponSystem::notify(const char* key, const String& extra) { signal_UI_display_notification.emit(key, extra, "White"); }

// Returns whether the warhead went on. Each refusal returns before the gun is touched, so a false
// result leaves the fitted warhead in place.
bool WeaponSystem::equip_warhead(const String& type, int num, int slot) {
    // A fitted warhead starts at this value, whatever count the caller passes.
    num = FITTED_WARHEAD_HP;
    log_info(cat("装备弹头 ", type));
    if (!warhead_row_of(type)) {
        log_warning(cat(get_path(), " 未知的弹头类型 ", type));
        return false;
    }
    Gun_basic* gun = valid_slot(slot, "装备弹头") ? slot_gun(slot) : nullptr;
    if (!gun) {
        if (isPlayer) notify("K_No_Weapon", "");
        return false;
    }
    // Before anything comes off: a gun that cannot take a silencer keeps what it has.
    if (type == "Silencer" && !gun->Silencer_Availabled) {
        notify("K当前武器无法使用消音器", "");
        return false;
    }
    // A player's old warhead drops as a pick-up and makes way for the new one; any other owner
    // keeps the old one and the new one is refused.
    if (gun->Warhead_Equipped) {
        if (!isPlayer) return false;
        unload_warhead(gun->Warhead_Type);
        remove_warhead(slot);
    }
    gun->change_bullet_type(type, num);
    if (!isPlayer) return true;
    notify("K_Equipped_Warhead", type);
    DeviceUI* device = device_screen();
    if (device) device->add_warhead(type, slot);
    signal_UI_update_ammo_bar.emit(true, gun->Current_Ammo, Magazine_Amount, gun->Bullet_UI_Type, true,
                                   gun->Warhead_HP_UI, type);
    // The warhead may have gone onto a gun that is not in hand, so the screen is turned back to
    // the current slot.
    if (device) device->show_weapon_slot(Current_Weapon_Slot);
    return true;
}

// Makes the pick-up in the world and nothing more; the gun and the device screen keep their state.
// An unknown type or missing game data drops nothing.
void WeaponSystem::unload_warhead(const String& type) {
    const char* index = warhead_row_of(type);
    const GameData* data = GameData::get();
    if (!index || !data) return;
    const Vector2 at = get_global_position() + ABOVE;
    Node* body = spawn_pick_up(data->get_prop_row(index).get("Pick_Path", "").as_string(), at, WARHEAD_PUSH, false);
    if (body) name_for_network(body, "instance_node", Array{index, at});
}

// Clears the warhead from the device screen only. The gun's own remove_warhead, which
// remove_all_warhead calls, is a different method.
void WeaponSystem::remove_warhead(int slot) {
    if (DeviceUI* device = device_screen()) device->remove_warhead(slot);
}

void WeaponSystem::remove_all_warhead() {
    for (int slot = 1; slot <= SLOT_COUNT; ++slot)
        if (Gun_basic* gun = slot_gun(slot)) gun->remove_warhead();
}

// ---- letting go --------------------------------------------------------------------------

void WeaponSystem::throw_weapon() {
    stop_reload();
    if (!Gun) return;
    play_on_shoot_players(THROW_SOUND);
    // On a client owner no pick-up is created here, but the gun still leaves its slot below.
    if (!is_client_owner()) {
        const Character_basics* o = owner();
        const auto* hand = o ? dynamic_cast<const Node2D*>(o->get_node_or_null("GunPosition")) : nullptr;
        const Vector2 from = hand ? hand->get_global_position() : Gun->get_global_position();
        // Only the direction to Aim counts, not its distance: an aim 300 across and 400 down gives
        // (0.6, 0.8), which a power of 1000 turns into (360, 480).
        const Vector2 push = (Aim - from).normalized() * (THROW_SHARE * Throw_Power);
        auto* pick = dynamic_cast<Pickable_Weapon*>(spawn_pick_up(Gun->Weapon_Pickable, from, push, false));
        if (pick) {
            name_for_network(pick, "instance_gun",
                             Array{Gun->Weapon_Index, Gun->Current_Ammo, Gun->Warhead_Type, Gun->Warhead_HP, from});
            // The thrown gun keeps exactly the rounds it had left, unlike drop_weapon, which hands
            // out half a magazine.
            pick->Ammo = Gun->Current_Ammo;
            if (Gun->Warhead_Equipped) pick->set_warhead(Gun->Warhead_Type, Gun->Warhead_HP);
            if (Gun->Current_Ammo == 0) pick->exhausted();
        }
    }
    // Noted before the gun goes, so that the screen is told the slot it was in.
    const int slot = Current_Weapon_Slot;
    discard(Gun);
    report_no_gun();
    if (DeviceUI* device = device_screen()) device->throw_weapon(slot);
    if_has_empty_slot();
    if (!WeaponSlot_1 && !WeaponSlot_2 && !WeaponSlot_3) has_Weapon = false;
}

void WeaponSystem::remove_current_weapon() {
    // Empties all slots, not just the current one, and drops nothing into the world. The discard
    // after the loop catches a gun in hand that sat in no slot; otherwise Gun is null by then and
    // the call does nothing.
    for (int slot = 1; slot <= SLOT_COUNT; ++slot) discard(slot_gun(slot));
    discard(Gun);
    has_Weapon = false;
    const Character_basics* o = owner();
    log_info(cat(o ? o->get_name() : get_name(), "移除所有枪械"));
}

void WeaponSystem::clear() {
    DeviceUI* device = device_screen();
    for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
        Gun_basic* gun = slot_gun(slot);
        if (!gun) continue;
        // Unlike remove_current_weapon, this tells the device screen about each slot it empties.
        if (device) device->throw_weapon(slot);
        discard(gun);
    }
    discard(Gun);
    has_Weapon = false;
    has_Empty_Slot = true;
}

// A squad chick leaves its guns and a magazine; everyone else a magazine one
// time in four, without losing it.
void WeaponSystem::dead() {
    stop_reload();
    // Only this branch takes the guns away; a player and owners of other camps keep theirs in the
    // slots.
    if (Camp == GameData::Ally && !isPlayer) {
        drop_ammo();
        for (int slot = 1; slot <= SLOT_COUNT; ++slot) drop_weapon(slot_gun(slot));
        discard(Gun);
        has_Empty_Slot = true;
        return;
    }
    if (Rng::global().randi() % 4 == 0) drop_ammo();
}

void WeaponSystem::drop_ammo() {
    if (is_client_owner()) return;
    const Vector2 at = get_global_position() + ABOVE;
    if (Node* magazine = spawn_pick_up("Prop/Magazine", at, MAGAZINE_PUSH, true))
        name_for_network(magazine, "instance_node", Array{"R9", at});
}

// Half the gun's full magazine, whatever it had left; the warhead goes with it.
void WeaponSystem::drop_weapon(Gun_basic* gun) {
    if (!gun) return;
    if (!is_client_owner()) {
        const Vector2 at = get_global_position() + ABOVE;
        // A full magazine of 30 leaves 15 rounds even if the gun had 2. Integer division turns a
        // magazine of 1 into 0, and the pick-up is then marked exhausted.
        const int ammo = gun->Ammo / 2;
        if (auto* pick = dynamic_cast<Pickable_Weapon*>(spawn_pick_up(gun->Weapon_Pickable, at, DROPPED_GUN_PUSH, true))) {
            name_for_network(pick, "instance_gun", Array{gun->Weapon_Index, ammo, gun->Warhead_Type, gun->Warhead_HP, at});
            pick->Ammo = ammo;
            if (gun->Warhead_Equipped) pick->set_warhead(gun->Warhead_Type, gun->Warhead_HP);
            if (ammo == 0) pick->exhausted();
        }
    }
    discard(gun);
    has_Empty_Slot = true;
}

// ---- spawns ---------------------------------------------------------------------------------

Node* WeaponSystem::spawn_pick_up(const String& scene, Vector2 at, Vector2 impulse, bool deferred) {
    const Character_basics* o = owner();
    // The cast gives both branches of the conditional one pointer type. Without an owner the
    // weapon system itself is passed.
    return Global::spawn_in_scene(scene, at, impulse, deferred, o ? static_cast<const Node*>(o) : this);
}

// The order of the values belongs to the message: "instance_node" carries index and position,
// "instance_gun" carries index, rounds, warhead type, warhead hit points and position.
void WeaponSystem::name_for_network(Node* body, const char* message, const Array& values) {
    NetWorkManager::announce_node(body, message, values);
}

}  // namespace ff::game
