// The weapon system's start-up, aim, trigger, reload and slot switching.
#include "game/Prop/Weapon/WeaponSystem.h"

#include "engine/audio/AudioStream.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Rng.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/RayCast.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Line2D.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Timer.h"
#include "engine/ui/ProgressBar.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Pickable_Props/Pickable_Weapon/Pickable_Weapon.h"
#include "game/Prop/Weapon/Gun_basic.h"
#include "game/Prop/Weapon/Gunshots_Alert_Area.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Custom_Cursor.h"
#include "game/UI/DeviceUI/DeviceUI.h"

#include <algorithm>
#include <cmath>

namespace ff::game {

// Runs the trigger, spread, reload and slot state of the guns one character carries. A shot goes
// from shoot through real_shoot to the gun in hand, then shot_effects adds spread, noise and a
// cooldown; an empty gun goes to dry_fire and on to reload. Weapon_Available is the gate that
// cooldown and reload close and their timers reopen, while Loading and is_Switching_Weapon say why
// a shot must wait. build creates the child nodes, find_children caches them by the same names,
// and take_owner must follow because it uses those pointers. Signals report the steps to listeners
// outside.
FF_IMPLEMENT_CLASS(WeaponSystem)

namespace {
// The share lost per physics step, 1 - 0.97 = 0.03, since _physics_process subtracts instead of
// multiplying by what is kept.
constexpr double SPREAD_SHRINK = 1 - WeaponSystem::SPREAD_KEPT_PER_STEP;
// The gun points this far ahead of the owner while it may not fire.
constexpr double CEASEFIRE_AHEAD = 64;
constexpr double SHAKE_SECONDS = 0.4;
// Under the owner's feet would hide it: the bar floats over the head.
constexpr Rect2 LOADING_BAR_RECT{-24, -96, 48, 6};
constexpr Vector2 REVEAL_AREA_SIZE{640, 360};
constexpr Color AIM_LINE_COLOR{1, 1, 1, 0.35};
}  // namespace

// The strings are the names outside callers use, so renaming a member here without its string
// keeps them working, and changing a string breaks them. "shoot" and "real_reload" each name both
// a method and a signal.
void WeaponSystem::bind(ClassInfo& c) {
    using W = WeaponSystem;
    c.property("Gun_Scale", &W::Gun_Scale);
    c.property("Max_Weapon_Slot", &W::Max_Weapon_Slot);
    c.property("Aim_Mark_Avaliable", &W::Aim_Mark_Avaliable);
    c.property("Cooldown_fix", &W::Cooldown_fix);
    c.property("Cooldown_fix_m", &W::Cooldown_fix_m);
    c.property("BulletDeviation_fix", &W::BulletDeviation_fix);
    c.property("BulletDeviation_fix_m", &W::BulletDeviation_fix_m);
    c.property("Bullettime_Cooldown_fix", &W::Bullettime_Cooldown_fix);
    c.property("Reload_Time_fix_m", &W::Reload_Time_fix_m);
    c.property("Current_Weapon_Slot", &W::Current_Weapon_Slot);
    c.property("WeaponSlot_1", &W::WeaponSlot_1);
    c.property("WeaponSlot_2", &W::WeaponSlot_2);
    c.property("WeaponSlot_3", &W::WeaponSlot_3);
    c.property("Gun", &W::Gun);
    c.property("Weapon_Available", &W::Weapon_Available);
    c.property("isCooldown", &W::isCooldown);
    c.property("Loading", &W::Loading);
    c.property("is_Switching_Weapon", &W::is_Switching_Weapon);
    c.property("Ceasefire", &W::Ceasefire);
    c.property("has_Weapon", &W::has_Weapon);
    c.property("has_Empty_Slot", &W::has_Empty_Slot);
    c.property("Aim", &W::Aim);
    c.property("B", &W::B);
    c.property("Gun_Pos", &W::Gun_Pos);
    c.property("BulletDeviation_Increment", &W::BulletDeviation_Increment);
    c.property("Magazine_Amount", &W::Magazine_Amount);
    c.property("Magazine_Amount_Limit", &W::Magazine_Amount_Limit);
    c.property("Loading_Increment", &W::Loading_Increment);
    c.property("Owner", &W::Owner);
    c.property("Camp", &W::Camp);
    c.property("isPlayer", &W::isPlayer);
    c.property("Throw_Power", &W::Throw_Power);
    c.property("Enemy_Test", &W::Enemy_Test);
    c.method("update_Aim_position", &W::update_Aim_position, CALL_SCRIPT);
    c.method("shoot", &W::shoot, CALL_SCRIPT);
    c.method("real_shoot", &W::real_shoot, CALL_SCRIPT);
    c.method("play_effect_sound", &W::play_effect_sound, CALL_SCRIPT);
    c.method("reload", &W::reload, CALL_SCRIPT);
    // The host decides reloads, switches, pick-ups and loadouts; clients mirror them.
    c.method("real_reload", &W::real_reload, CALL_FROM_HOST);
    c.method("generate_bullet_network", &W::generate_bullet_network, CALL_FROM_HOST);
    c.method("reload_ammo", &W::reload_ammo, CALL_SCRIPT);
    c.method("stop_reload", &W::stop_reload, CALL_SCRIPT);
    c.method("Switch_Weapon", &W::Switch_Weapon, CALL_SCRIPT);
    c.method("real_switch_weapon", &W::real_switch_weapon, CALL_FROM_HOST);
    c.method("if_has_empty_slot", &W::if_has_empty_slot, CALL_SCRIPT);
    c.method("PickupWeapon", &W::PickupWeapon, CALL_SCRIPT);
    c.method("PickupWeapon_network", &W::PickupWeapon_network, CALL_FROM_HOST);
    c.method("Pickup_Ammo", &W::Pickup_Ammo, CALL_SCRIPT);
    c.method("add_initial_weapon", &W::add_initial_weapon, CALL_SCRIPT);
    c.method("add_initial_weapon_in_slot", &W::add_initial_weapon_in_slot, CALL_FROM_HOST);
    c.method("add_weapon", &W::add_weapon, CALL_SCRIPT);
    c.method("equip_warhead", &W::equip_warhead, CALL_SCRIPT);
    c.method("unload_warhead", &W::unload_warhead, CALL_SCRIPT);
    c.method("remove_warhead", &W::remove_warhead, CALL_SCRIPT);
    c.method("remove_all_warhead", &W::remove_all_warhead, CALL_SCRIPT);
    c.method("throw_weapon", &W::throw_weapon, CALL_SCRIPT);
    c.method("remove_current_weapon", &W::remove_current_weapon, CALL_SCRIPT);
    c.method("clear", &W::clear, CALL_SCRIPT);
    c.method("dead", &W::dead, CALL_SCRIPT);
    c.method("drop_ammo", &W::drop_ammo, CALL_SCRIPT);
    c.method("drop_weapon", &W::drop_weapon, CALL_SCRIPT);
    c.signal("pick_up_weapon", &W::signal_pick_up_weapon);
    c.signal("UI_update_ammo_bar", &W::signal_UI_update_ammo_bar);
    c.signal("UI_consume_ammo", &W::signal_UI_consume_ammo);
    c.signal("UI_display_notification", &W::signal_UI_display_notification);
    c.signal("shoot", &W::signal_shoot);
    c.signal("reload_complete", &W::signal_reload_complete);
    c.signal("ammo_out", &W::signal_ammo_out);
    c.signal("try_to_reload", &W::signal_try_to_reload);
    c.signal("real_reload", &W::signal_real_reload);
    c.signal("try_to_switch_weapon", &W::signal_try_to_switch_weapon);
    c.signal("switch_weapon", &W::signal_switch_weapon);
}

// Returns a raw pointer to a tree that has no parent yet, so the caller takes it over. Child names
// and types must stay in step with find_children: a renamed or retyped child is cached as null and
// its feature falls silent without an error.
Node* WeaponSystem::build() {
    auto* weapons = new WeaponSystem();
    auto* bar_holder = weapons->add_new<Node2D>("LoadingBar");
    auto* bar = bar_holder->add_new<ProgressBar>("Bar");
    bar->set_rect(LOADING_BAR_RECT);
    // The value moves by fractions, for example 100 / 120 = 0.83 a step in a two-second reload, so
    // the bar is given no step to round to.
    bar->set_step(0);
    bar->set_max(LOADING_BAR_MAX);
    bar->set_percent_visible(false);
    auto* mark = weapons->add_new<Node2D>("Joypad_Aim_Mark");
    auto* ray = mark->add_new<RayCast>("Enemy_Test");
    // Enemies in the aiming line, unless a wall stands first.
    ray->collision_mask = Collision_Layers::bit(Collision_Layers::ENEMY) | Collision_Layers::bit(Collision_Layers::GROUND);
    // Off by default; take_owner turns it on only for an owner in the group "Player".
    ray->enabled = false;
    auto* line = mark->add_new<Line2D>("Line2D");
    // A unit-long start value. slot_update stretches the line, like the ray beside it, to the
    // Bullet_Range of a player's gun.
    line->set_points({Vector2{}, Vector2{1, 0}});
    line->set_width(1);
    line->set_default_color(AIM_LINE_COLOR);
    weapons->add_new<Node2D>("Ceasefire_Position");
    weapons->add_child(Gunshots_Alert_Area::build());
    auto* reveal = weapons->add_new<Area>("Invisible_Detect_Area");
    reveal->add_to_group("Invisible_Detect_Area");
    auto* shape = reveal->add_new<CollisionShape>("CollisionShape2D");
    shape->set_shape(Shape2D::rectangle(REVEAL_AREA_SIZE));
    // Starts disabled: reveal enables the shape after a loud shot and the timeout of
    // Invisible_Detect_Timer disables it again.
    shape->set_disabled(true);
    weapons->add_new<Timer>("Invisible_Detect_Timer", REVEAL_SECONDS, true);
    weapons->add_new<Timer>("Cooldown", 0.1, true);
    weapons->add_new<Timer>("LoadTime", 1.0, true);
    // Unlike Cooldown and LoadTime, which get their seconds with each start, this timer is started
    // without an argument, so the wait given here is the one that counts.
    weapons->add_new<Timer>("Switch_Weapon_Timer", SWITCH_SETTLE_SECONDS, true);
    add_positional_player(weapons, "Weapon_Audio");
    // Several players let quick shots overlap, as each sound goes to a free one; Weapon_Audio is a
    // single voice for the owner's own clicks.
    for (const char* name : {"Shoot_Audio", "Shoot_Audio2", "Shoot_Audio3", "Shoot_Audio4"})
        add_positional_player(weapons, name);
    return weapons;
}

WeaponSystem::WeaponSystem() { set_name("WeaponSystem"); }

// ---- start-up ----------------------------------------------------------------------------

// Before the owner's own start-up: children are ready first.
void WeaponSystem::_ready() {
    // find_children has to come before show_aim_mark and take_owner: both skip null pointers, so
    // in another order the mark would stay visible and the alert area would get no owner.
    Node2D::_ready();
    Rng::global().randomize();
    find_children();
    show_loading_bar(false);
    show_aim_mark(false);
    take_owner();
    Current_Weapon_Slot = 1;
}

// Each pointer may be null when a child is absent or has another type, which is why the methods
// below test them before use.
void WeaponSystem::find_children() {
    loading_bar_ = dynamic_cast<ProgressBar*>(get_node_or_null("LoadingBar/Bar"));
    aim_mark_ = dynamic_cast<Node2D*>(get_node_or_null("Joypad_Aim_Mark"));
    aim_line_ = dynamic_cast<Line2D*>(get_node_or_null("Joypad_Aim_Mark/Line2D"));
    Enemy_Test = dynamic_cast<RayCast*>(get_node_or_null("Joypad_Aim_Mark/Enemy_Test"));
    ceasefire_position_ = dynamic_cast<Node2D*>(get_node_or_null("Ceasefire_Position"));
    reveal_area_ = dynamic_cast<Area*>(get_node_or_null("Invisible_Detect_Area"));
    reveal_timer_ = dynamic_cast<Timer*>(get_node_or_null("Invisible_Detect_Timer"));
    cooldown_ = dynamic_cast<Timer*>(get_node_or_null("Cooldown"));
    load_time_ = dynamic_cast<Timer*>(get_node_or_null("LoadTime"));
    switch_timer_ = dynamic_cast<Timer*>(get_node_or_null("Switch_Weapon_Timer"));
    own_audio_ = dynamic_cast<AudioStreamPlayer2D*>(get_node_or_null("Weapon_Audio"));
    Gunshots_Alert = dynamic_cast<Gunshots_Alert_Area*>(get_node_or_null("Gunshots_Alert_Area"));
    Shoot_Audio_List.clear();
    for (const char* name : {"Shoot_Audio", "Shoot_Audio2", "Shoot_Audio3", "Shoot_Audio4"})
        if (auto* p = dynamic_cast<AudioStreamPlayer2D*>(get_node_or_null(name))) Shoot_Audio_List.push_back(p);
    // The end of a cooldown must not free a gun that is being reloaded. Pulling the trigger on an
    // empty gun starts both timers: with a cooldown of 0.2 s and a reload of 2 s, the test on
    // Loading keeps the gate shut for the remaining 1.8 s, and on_load_time_end opens it.
    if (cooldown_) cooldown_->signal_timeout.connect(this, [this] {
        isCooldown = false;
        if (!Loading) Weapon_Available = true;
    });
    if (load_time_) load_time_->signal_timeout.connect(this, &WeaponSystem::on_load_time_end);
    if (switch_timer_) switch_timer_->signal_timeout.connect(this, [this] { is_Switching_Weapon = false; });
    if (reveal_timer_) reveal_timer_->signal_timeout.connect(this, [this] {
        if (reveal_area_)
            if (auto* shape = dynamic_cast<CollisionShape*>(reveal_area_->get_node_or_null("CollisionShape2D")))
                shape->set_disabled(true);
    });
}

// The parent must be a Character_basics. With any other parent the error is logged and the
// defaults stay: no owner, isPlayer false, Camp 0.
void WeaponSystem::take_owner() {
    Character_basics* o = dynamic_cast<Character_basics*>(get_parent());
    if (!o) {
        log_error(cat(get_path(), " 的父节点不是角色，武器系统没有主人"));
        return;
    }
    Owner = o->get_instance_id();
    if (Gunshots_Alert) Gunshots_Alert->Owner = Owner;
    // Copied once at start-up, so a later change of the character's own value does not reach this
    // one by itself.
    Throw_Power = o->Throw_Power;
    if (auto* at = dynamic_cast<Node2D*>(o->get_node_or_null("GunPosition"))) Gun_Pos = at->get_position();
    isPlayer = o->is_in_group("Player");
    if (isPlayer && Enemy_Test) Enemy_Test->enabled = true;
    // Looked up through the class information because Character_basics need not have a "Camp"; a
    // class without that property leaves Camp at 0.
    if (const PropertyInfo* camp = o->get_class_info().find_property("Camp")) Camp = int(camp->get(o).as_int());
}

// The owner is held as an id and resolved on each call, so callers must be ready for null.
Character_basics* WeaponSystem::owner() const { return object_cast<Character_basics>(Owner); }

Character_Player_Basic* WeaponSystem::player_owner() const {
    return isPlayer ? object_cast<Character_Player_Basic>(Owner) : nullptr;
}

DeviceUI* WeaponSystem::device_screen() const {
    Character_Player_Basic* p = player_owner();
    return p ? dynamic_cast<DeviceUI*>(p->get_node_or_null("DeviceUI")) : nullptr;
}

bool WeaponSystem::is_client_owner() const {
    const Character_basics* o = owner();
    return o && o->is_Client_Character;
}

bool WeaponSystem::in_bullet_time() const {
    const Character_Player_Basic* p = player_owner();
    return p && p->isInBulletTime;
}

// Returns the slot itself so that it can be assigned. There is no range check: any number but 1
// and 2 gives slot 3, so validate the number first.
Gun_basic*& WeaponSystem::slot_ref(int slot) {
    return slot == 1 ? WeaponSlot_1 : slot == 2 ? WeaponSlot_2 : WeaponSlot_3;
}

Gun_basic* WeaponSystem::slot_gun(int slot) const {
    if (slot < 1 || slot > SLOT_COUNT) return nullptr;
    return slot == 1 ? WeaponSlot_1 : slot == 2 ? WeaponSlot_2 : WeaponSlot_3;
}

// The guard for slot numbers that come from outside; what names the attempted action in the log.
bool WeaponSystem::valid_slot(int slot, const char* what) const {
    if (slot >= 1 && slot <= SLOT_COUNT) return true;
    log_warning(cat(get_path(), " ", what, "：没有武器槽 ", slot, "，只有 1 到 3"));
    return false;
}

// ---- the physics step --------------------------------------------------------------------

// Counted in steps whatever the time scale; the bar follows game time.
void WeaponSystem::_physics_process(double delta) {
    // Decay is proportional, so it slows as the spread gets small: 0.02 becomes 0.0194 after one
    // step and about 0.0032 after sixty.
    BulletDeviation_Increment -= BulletDeviation_Increment * SPREAD_SHRINK;
    if (Loading && loading_bar_) {
        // Loading_Increment is worked out for normal speed. At a time scale of 0.5 each step adds
        // half of it, which keeps the bar level with the reload timer.
        const double scale = get_tree() ? get_tree()->get_time_scale() : 1.0;
        loading_bar_->set_value(loading_bar_->get_value() + Loading_Increment * scale);
    }
    Node2D::_physics_process(delta);
}

// ---- aim ------------------------------------------------------------------------------------

void WeaponSystem::update_Aim_position(Vector2 point) {
    if (!Gun) return;
    // Only the sign matters later: it picks the facing here and ShootR or ShootL in shot_effects.
    // It follows the requested point even during a ceasefire, when the facing comes from the owner
    // instead.
    B = point.x - get_global_position().x;
    if (Ceasefire && ceasefire_position_) {
        const Character_basics* o = owner();
        const bool right = !o || o->is_face_to_right;
        ceasefire_position_->set_position({right ? CEASEFIRE_AHEAD : -CEASEFIRE_AHEAD, ceasefire_position_->get_position().y});
        right ? Gun->face_to_right() : Gun->face_to_left();
        // Read back after the marker has moved, so Aim is the world position 64 units ahead on the
        // side the owner faces.
        Aim = ceasefire_position_->get_global_position();
    } else {
        B < 0 ? Gun->face_to_left() : Gun->face_to_right();
        Aim = point;
    }
    // The gun and the mark stand at different places, so each gets its own angle to the same
    // target.
    for (Node2D* n : {static_cast<Node2D*>(Gun), aim_mark_}) {
        if (!n) continue;
        const Vector2 d = Aim - n->get_global_position();
        // The angle to the target is measured in the world, while set_rotation is relative, so
        // this node's own turn is taken off. A target 100 right and 100 down lies at 45 degrees;
        // with this node turned by 10, the gun is set to 35.
        n->set_rotation(std::atan2(d.y, d.x) - get_global_rotation());
    }
}

// ---- the trigger ------------------------------------------------------------------------------

double WeaponSystem::spread() const {
    if (!Gun) return 0;
    // The flat parts are summed before the factor applies: a gun of 0.05 with 0.04 gathered and a
    // factor of 0.5 gives 0.045. Negative modifiers can push the result below zero, hence the
    // std::abs at the callers.
    return (Gun->BulletDeviation + BulletDeviation_fix + BulletDeviation_Increment) * BulletDeviation_fix_m;
}

// The local entry to a shot. The deviation is drawn once here and handed to both the signal and
// real_shoot, so listeners learn exactly the shot that is fired.
void WeaponSystem::shoot() {
    if (!Gun || !Weapon_Available || Ceasefire) return;
    if (is_Switching_Weapon) {
        log_info("无法射击因为正在切换武器中");
        return;
    }
    const double s = std::abs(spread());
    const double dev = Rng::global().randf_range(-s, s);
    const Vector2 from = Gun->get_global_position();
    // Emitted before the ammunition check, so pulling the trigger on an empty gun is reported too.
    signal_shoot.emit(from, Aim, dev);
    real_shoot(from, Aim, dev);
}

// A co-op player's shot reaches the host as its own values: the host holds
// its copy to the same gate and spread, and starts it at the gun.
bool WeaponSystem::relayed_shot_allowed(Vector2& shoot_pos, double& dev) {
    // Adjusts shoot_pos and dev in place; false drops the shot. Only a host holding a network
    // player's character checks anything, all other cases pass unchanged. Gun must not be null,
    // which real_shoot tests first.
    const NetWorkManager* net = NetWorkManager::get_online();
    const Character_Player_Basic* p = player_owner();
    if (!net || !net->is_Server || !p || !p->is_Network_Player) return true;
    if (!Weapon_Available || Ceasefire || is_Switching_Weapon) {
        log_info(cat(p->get_name(), " 的射击被拒绝：武器尚未就绪"));
        return false;
    }
    const double s = std::abs(spread());
    // s is an absolute value, so the lower bound cannot exceed the upper one, as std::clamp
    // requires. With a spread of 0.05, a received 0.3 becomes 0.05.
    dev = std::clamp(dev, -s, s);
    if (shoot_pos.distance_to(Gun->get_global_position()) > MAX_RELAYED_START_DISTANCE) {
        log_warning(cat(p->get_name(), " 的射击起点离枪太远，改从枪口射出"));
        shoot_pos = Gun->get_global_position();
    }
    return true;
}

// Does not look at Weapon_Available itself except through the relayed check, so a local caller
// must pass shoot's gate first.
void WeaponSystem::real_shoot(Vector2 shoot_pos, Vector2 aim, double dev) {
    if (!Gun || !relayed_shot_allowed(shoot_pos, dev)) return;
    if (Gun->Current_Ammo <= 0) {
        dry_fire();
        return;
    }
    Gun->shoot(shoot_pos, aim, dev);
    // The shot may have taken the gun away.
    if (!Gun) return;
    // Counted down after the gun has fired, so during Gun->shoot the count still includes this
    // cartridge.
    --Gun->Current_Ammo;
    if (isPlayer) signal_UI_consume_ammo.emit();
    shot_effects();
}

// Needs a gun in hand. The added spread affects the next shot, because this one's deviation was
// drawn before.
void WeaponSystem::shot_effects() {
    BulletDeviation_Increment += SPREAD_PER_SHOT;
    if (const Character_Player_Basic* p = player_owner()) {
        if (!p->is_Network_Player) flash_player_view();
        // Cleared after the increase above, so in bullet time a burst gathers no spread.
        if (p->isInBulletTime) BulletDeviation_Increment = 0;
    }
    if (auto* anim = dynamic_cast<AnimationPlayer*>(Gun->get_node_or_null("AnimationPlayer")))
        anim->play(B > 0 ? "ShootR" : "ShootL");
    // For a gun of 0.2 s with a fix of -0.05 and factors of 0.5 and 1, the wait is (0.2 - 0.05) *
    // 0.5 * 1 = 0.075 s. A fix of -0.2 leaves zero, and start_cooldown then changes nothing.
    start_cooldown((Gun->Cooldown + Cooldown_fix) * Cooldown_fix_m * Bullettime_Cooldown_fix);
    if (!Gun->is_Silenced) {
        if (Gunshots_Alert) Gunshots_Alert->warning();
        reveal();
    }
    play_on_shoot_players(uint32_t(Gun->Fire_Sound_ID));
}

// Meant for the player at this machine: shot_effects skips it for network players, whose shots
// would otherwise shake the local view.
void WeaponSystem::flash_player_view() {
    if (Character_Player_Basic* p = player_owner())
        p->call_part_named("Player_Camera", "screen_shake", Array{SHAKE_SECONDS, Gun->Shake_Power});
    if (Custom_Cursor* cursor = Custom_Cursor::get()) cursor->click();
}

// Game time; modifiers that leave nothing to wait leave the gun free.
void WeaponSystem::start_cooldown(double seconds) {
    if (!cooldown_ || seconds <= 0) return;
    isCooldown = true;
    Weapon_Available = false;
    cooldown_->start(seconds);
}

// For 2 s after the last loud shot the characters standing in the area count as lit.
void WeaponSystem::reveal() {
    if (!reveal_area_ || !reveal_timer_) return;
    if (auto* shape = dynamic_cast<CollisionShape*>(reveal_area_->get_node_or_null("CollisionShape2D")))
        shape->set_disabled(false);
    // Every loud shot starts the wait anew: shots at 0 s and 1.5 s keep the area on until 3.5 s.
    reveal_timer_->start(REVEAL_SECONDS);
}

void WeaponSystem::dry_fire() {
    signal_ammo_out.emit();
    // A worn ammunition bag may have refilled it: nothing left to reload.
    if (Gun && Gun->Current_Ammo > 0) return;
    // The click and its short wait are for players only. The wait paces repeated clicks when
    // reload cannot start for lack of magazines; while a reload runs, neither is repeated.
    if (isPlayer && !Loading) {
        play_own_sound("Sound/SFX/weap/gun/sfx_weap_gun_shot_fail_general.wav");
        start_cooldown(Gun->Cooldown + Cooldown_fix);
    }
    reload();
}

// ---- sounds -----------------------------------------------------------------------------------

void WeaponSystem::play_effect_sound(int64_t index) { play_on_shoot_players(uint32_t(index)); }

void WeaponSystem::generate_bullet_network(int64_t nid, Vector2 aim, Vector2 bullet_pos, double Bullet_Range,
                                           double dev) {
    if (!NetWorkManager::peer_call_in_scene(this, "generate_bullet_network")) return;
    // A bullet from the host can arrive while this copy holds no gun; it is then logged and
    // dropped.
    if (!Gun) {
        log_warning(cat(get_path(), " 手中无枪，无法生成子弹 ", nid));
        return;
    }
    Gun->generate_bullet_network(nid, aim, bullet_pos, Bullet_Range, dev);
}

void WeaponSystem::play_on_shoot_players(uint32_t id) {
    if (SoundUi* sound = SoundUi::get()) play_on_free_player(Shoot_Audio_List, sound->effect_variant(id));
}

void WeaponSystem::play_own_sound(const char* file) {
    // A click still sounding is left to finish, so repeated dry shots do not restart it.
    if (own_audio_ && !own_audio_->is_playing()) play_stream(own_audio_, load_audio_stream(file));
}

// ---- reload -----------------------------------------------------------------------------------

void WeaponSystem::reload() {
    if (!Gun || Loading) return;
    // Emitted before the conditions below, so it reports the wish to reload even when nothing
    // comes of it.
    signal_try_to_reload.emit();
    // Characters other than players reload without magazines, and on_load_time_end charges them
    // none.
    if (!isPlayer) {
        real_reload();
        return;
    }
    // For such an owner the request ends with the signal above; real_reload is registered as a
    // call from the host.
    if (is_client_owner()) return;
    // A player needs a spare magazine and a gun that is not full, otherwise a reload would waste
    // one.
    if (Magazine_Amount > 0 && Gun->Current_Ammo != Gun->Ammo) real_reload();
}

// Starts the reload without checking magazines or a reload already under way; reload makes those
// checks. A duration of zero or less is refused before any state changes, which also keeps the
// division for the bar sound.
void WeaponSystem::real_reload() {
    if (!Gun || !load_time_) return;
    const double seconds = Gun->LoadTime * Reload_Time_fix_m;
    if (seconds <= 0) {
        log_warning(cat(get_path(), " 的装填时间无效：", seconds, "，不装填"));
        return;
    }
    signal_real_reload.emit();
    load_time_->start(seconds);
    play_effect_sound(Gun->Load_Sound_ID);
    Loading = true;
    Weapon_Available = false;
    if (loading_bar_) loading_bar_->set_value(0);
    show_loading_bar(true);
    // Spreads the full bar over the steps of the wait, taking 60 physics steps a second: 2 s gives
    // 100 / 120, about 0.83 a step.
    Loading_Increment = LOADING_BAR_MAX / (seconds * 60);
}

// The magazine is spent only now, so an interrupted reload costs none.
void WeaponSystem::on_load_time_end() {
    if (!Gun) return;
    // Fills whichever gun is in hand at this moment, so a switch has to stop the timer first, as
    // real_switch_weapon does.
    Gun->Current_Ammo = Gun->Ammo;
    Loading = false;
    Weapon_Available = true;
    show_loading_bar(false);
    if (!isPlayer) return;
    Magazine_Amount = std::max(0, Magazine_Amount - 1);
    report_ammo();
    signal_reload_complete.emit();
}

void WeaponSystem::stop_reload() {
    // Without this test, a call outside a reload would open Weapon_Available in the middle of a
    // shot's cooldown.
    if (!Loading) return;
    if (load_time_) load_time_->stop();
    show_loading_bar(false);
    Weapon_Available = true;
    Loading = false;
}

// An instant refill that costs no magazine and leaves a running reload alone.
void WeaponSystem::reload_ammo() {
    if (!Gun) return;
    Gun->Current_Ammo = Gun->Ammo;
    if (isPlayer) report_ammo();
}

void WeaponSystem::show_loading_bar(bool on) {
    if (auto* holder = dynamic_cast<CanvasItem*>(get_node_or_null("LoadingBar"))) holder->set_visible(on);
}

void WeaponSystem::show_aim_mark(bool on) {
    if (aim_mark_) aim_mark_->set_visible(on);
}

// ---- switching --------------------------------------------------------------------------------

void WeaponSystem::Switch_Weapon(bool switch_up) {
    signal_try_to_switch_weapon.emit(switch_up);
    // Slots wrap within the usable ones. With three, going up from 1 gives 0 and so 3, and going
    // down from 3 gives 4 and so 1. With one, the target is the current slot and
    // real_switch_weapon ignores it.
    const int slots = std::clamp(Max_Weapon_Slot, 1, SLOT_COUNT);
    int target = Current_Weapon_Slot + (switch_up ? -1 : 1);
    if (target < 1) target = slots;
    if (target > slots) target = 1;
    // A client has announced the wish through the signal and stops here; the switch itself comes
    // from the host.
    if (NetWorkManager::is_client()) return;
    real_switch_weapon(target);
}

void WeaponSystem::real_switch_weapon(int slot) {
    if (!valid_slot(slot, "切换武器") || slot == Current_Weapon_Slot) return;
    signal_switch_weapon.emit(slot);
    // Must come before slot_update: a reload timer left running would fill the new gun and charge
    // a magazine for it.
    stop_reload();
    show_loading_bar(false);
    // Weapon_Available is opened again below, so this flag is what holds shots back for the 0.25 s
    // of settling.
    is_Switching_Weapon = true;
    if (switch_timer_) switch_timer_->start();
    Current_Weapon_Slot = slot;
    slot_update();
    if (DeviceUI* device = device_screen()) device->show_weapon_slot(slot);
    Weapon_Available = true;
    Loading = false;
    if (Aim_Mark_Avaliable) show_aim_mark(Gun != nullptr);
    const Character_basics* o = owner();
    log_info(cat(o ? o->get_name() : get_name(), "切换武器 ", slot));
}

bool WeaponSystem::if_has_empty_slot() {
    has_Empty_Slot = false;
    // Only usable slots count: with a limit of 2 and both filled, the result is false though slot
    // 3 is empty. The answer is also kept in has_Empty_Slot.
    for (int slot = 1; slot <= std::clamp(Max_Weapon_Slot, 1, SLOT_COUNT); ++slot)
        if (!slot_gun(slot)) has_Empty_Slot = true;
    return has_Empty_Slot;
}

// The local player's gun is drawn before the body and owns the cursor.
void WeaponSystem::slot_update() {
    // The old gun is hidden before Gun is replaced, since the pointer is the only link to it here.
    // An empty slot leaves Gun null, which the other methods take as empty hands.
    if (Gun) Gun->hide();
    Gun = slot_gun(Current_Weapon_Slot);
    const Character_Player_Basic* p = player_owner();
    Custom_Cursor* cursor = p && !p->is_Network_Player ? Custom_Cursor::get() : nullptr;
    if (!Gun) {
        if (isPlayer) report_no_gun();
        if (cursor) cursor->show_system_default_cursor();
        return;
    }
    Gun->show();
    if (Gunshots_Alert) Gunshots_Alert->Influence_Range = Gun->Gunshot_Alert_Range;
    if (!isPlayer) return;
    Gun->set_z_index(1);
    report_ammo();
    if (cursor) cursor->show_crosshair();
    // The ray runs along the mark's own x axis; update_Aim_position turns the mark, so the ray
    // follows the aim and reaches as far as the bullets.
    if (Enemy_Test) Enemy_Test->cast_to = {double(Gun->Bullet_Range), 0};
    if (aim_line_) aim_line_->set_points({Vector2{}, Vector2{double(Gun->Bullet_Range), 0}});
}

// Does not test isPlayer; the callers here do so first, so other characters' guns stay off the
// display.
void WeaponSystem::report_ammo() {
    if (!Gun) return;
    signal_UI_update_ammo_bar.emit(true, Gun->Current_Ammo, Magazine_Amount, Gun->Bullet_UI_Type,
                                   Gun->Warhead_Equipped, Gun->Warhead_HP_UI, Gun->Warhead_Type);
}

// Same signal with false in front and neutral gun values, but the real magazine count, since spare
// magazines stay with the character when the hands are empty.
void WeaponSystem::report_no_gun() { signal_UI_update_ammo_bar.emit(false, 0, Magazine_Amount, 0, false, 0, ""); }

}  // namespace ff::game
