// The enemy's fighting half: burst fire on the weapon timer, stiffness, the
// hurt chain (back-stab, armour, talisman) and its death with corpse, kill
// count, beast cards and loot. Bullets, blasts and props call hurt; the
// behaviour tree calls shoot and reads in_Stiff.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Rng.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Character/AI/Character_AI/AI.h"
#include "game/Character/Character_Enemy.h"
#include "game/Character/DeadBody.h"
#include "game/Character/Enemy/NPC_Equip_Manager.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Equipment/Equipment_Basic.h"
#include "game/Sound/Sound_Character.h"
#include "game/UI/Emoji_System.h"
#include "game/UI/NPC_HP.h"

namespace ff::game {

namespace {
constexpr int NORMAL_HIT = 0;
constexpr int ELECTRIC_HIT = 1;
constexpr int MELEE_HIT = 3;
// A hit hastens discovery and shortens a daze by this many AI ticks.
constexpr double DISCOVER_TICKS_PER_HIT = 40;
constexpr double DIZZY_TICKS_PER_HIT = 30;
// A hit lifts the knock-back this much, and a back-stab turns it toward
// a point this far back along the blow.
constexpr double HIT_LIFT = 0.4;
constexpr double BACKSTAB_TURN = 100;
// Melee loses this much on armour, never below 1.
constexpr int MELEE_ARMOUR_LOSS = 2;
constexpr double FREE_AFTER_DEATH = 0.5;
// Loot: one death in five drops, half of them a coin, half a blood bottle.
constexpr double LOOT_CHANCE = 0.2;
constexpr const char* COIN = "R7";
constexpr const char* BLOOD_BOTTLE = "R10";
constexpr double LOOT_LIFT = 32;
constexpr Vector2 LOOT_IMPULSE{0, -500};

int sign(double v) { return (v > 0) - (v < 0); }
}  // namespace

// ---- burst fire ----------------------------------------------------------------------

void Character_Enemy::make_weapon_timer() {
    Weapon_Timer = add_new<Timer>("Weapon_Timer", Shoot_Duration, true);
    Weapon_Timer->signal_timeout.connect(this, &Character_Enemy::on_weapon_timeout);
}

// One timer runs both phases: a burst, then the pause; the tree keeps calling.
void Character_Enemy::shoot() {
    if (in_Stiff || is_Rolling || is_Dead || !Weapon_Timer) return;
    if (allow_Shoot) {
        AI_Character::shoot();
        if (is_Shooting) return;
        is_Shooting = true;
        Weapon_Timer->start(Shoot_Duration);
    } else if (!in_Shoot_Coodown) {
        in_Shoot_Coodown = true;
        Weapon_Timer->start(Shoot_Cooldown * Shoot_Cooldown_fix_m);
    }
}

void Character_Enemy::on_weapon_timeout() {
    if (in_Shoot_Coodown) {
        in_Shoot_Coodown = false;
        allow_Shoot = true;
    } else {
        is_Shooting = false;
        allow_Shoot = false;
    }
}

// ---- stiffness -----------------------------------------------------------------------

void Character_Enemy::enter_stiff(int frames) {
    Stiff_Time += frames;
    in_Stiff = true;
}

void Character_Enemy::quit_stiff() {
    in_Stiff = false;
    Stiff_Time = 0;
}

void Character_Enemy::stiff_step() {
    if (!in_Stiff) return;
    if (--Stiff_Time <= 0) quit_stiff();
}

// ---- the hurt chain ------------------------------------------------------------------

// The host applies the same power + fix it sends, so every copy loses alike.
void Character_Enemy::hurt(int Power, Vector2 Direction, int type, double force) {
    if (is_Dead) return;
    Hurt_Power = Power + Hurt_Fix;
    signal_under_attack.emit(Hurt_Power, Direction, type, force);
    if (!NetWorkManager::is_client()) real_hurt(Hurt_Power, Direction, type, force);
}

// A relayed hit must come from the host to this scene, with sane values.
bool Character_Enemy::relayed_hit_allowed(int Power, Vector2 Direction, int type, double force) const {
    if (!NetWorkManager::in_peer_call()) return true;
    return NetWorkManager::peer_call_in_scene(this, "real_hurt") && hit_is_sane(Power, Direction, type, force);
}

void Character_Enemy::real_hurt(int Power, Vector2 Direction, int type, double force) {
    if (relayed_hit_allowed(Power, Direction, type, force)) hurt_normal(Power, Direction, type, force);
}

// Game code's mistakes do nothing: an unknown type, a negative power or a broken direction.
bool Character_Enemy::hit_is_usable(int Power, Vector2 Direction, int type) const {
    const bool known = type >= NORMAL_HIT && type <= MELEE_HIT;
    if (known && Power >= 0 && Direction.is_finite()) return true;
    log_warning(cat(get_name(), " 收到无效伤害：力度 ", Power, " 类型 ", type, "，已忽略"));
    return false;
}

void Character_Enemy::hurt_normal(int Power, Vector2 Direction, int type, double force) {
    if (is_Dead || !hit_is_usable(Power, Direction, type)) return;
    invisible_show();
    if (Audio_System) Audio_System->play_hurt_voice();
    Hurt_Power = Power;
    hide_speech();
    Deadimpulse.x = DEAD_IMPULSE_X * Direction.x;
    backstab(Power, Direction);
    hit_by_type(Power, type);
    if (is_Dead) return;
    after_hit(Direction, force, DISCOVER_TICKS_PER_HIT, DIZZY_TICKS_PER_HIT);
    enter_stiff(STIFF_STEPS_PER_POWER * Power);
}

void Character_Enemy::after_hit(Vector2 dir, double force, double discover_ticks, double dizzy_ticks) {
    Discover_Time_Left -= discover_ticks;
    if (in_Dizzy) Dizzy_Time_Left -= dizzy_ticks;
    call_part(Temperature_System, "unfreeze");
    recoil_force({dir.x, dir.y - HIT_LIFT}, Force_Strength * force);
}

// A hit travelling the way it faces came from behind; one with no
// horizontal part never is.
bool Character_Enemy::hit_from_behind(Vector2 dir) const { return sign(dir.x) != 0 && sign(dir.x) == sign(Direction); }

// Unless it is busy with a target or a reaction, it turns toward the blow.
void Character_Enemy::turn_to_blow(Vector2 dir) {
    if (!is_see_enemy && !in_Special_Status) Aim.x = get_global_position().x - BACKSTAB_TURN * dir.x;
}

// From behind it turns, and a real blow costs a point more.
bool Character_Enemy::backstab(int Power, Vector2 dir, const String& info) {
    if (!hit_from_behind(dir)) return false;
    turn_to_blow(dir);
    if (Power <= 0) return false;
    ++Hurt_Power;
    if (Emoji) Emoji->show_fight_information(info);
    return true;
}

// Armour takes normal and melee blows itself (the back-stab point does not
// reach it); an armed body without armour takes nothing from them.
void Character_Enemy::hit_by_type(int Power, int type) {
    switch (type) {
    case NORMAL_HIT:
    case MELEE_HIT:
        if (is_Armed) {
            if (type == MELEE_HIT) Hurt_Power = std::max(1, Power - MELEE_ARMOUR_LOSS);
            if (auto* armour = dynamic_cast<Equipment_Basic*>(first_armour()))
                armour->hurt(type == MELEE_HIT ? Hurt_Power : Power);
            return;
        }
        reduce_health(type);
        return;
    case ELECTRIC_HIT:
        if (Metal_Level >= 1 && Emoji) Emoji->show_fight_information("k电击伤害");
        reduce_health(type);
        return;
    default:
        reduce_health(type);
    }
}

Node* Character_Enemy::first_armour() const { return Equip_Manager ? Equip_Manager->first_armour_on_head() : nullptr; }

Node* Character_Enemy::first_talisman() const { return Equip_Manager ? Equip_Manager->first_named("Talisman") : nullptr; }

// A talisman gives a killing hit back and spends itself; a talisman flag
// with no talisman worn saves nothing.
void Character_Enemy::reduce_health(int type) {
    Current_Health -= Hurt_Power;
    if (Current_Health <= 0) {
        auto* talisman = has_Talisman ? dynamic_cast<Equipment_Basic*>(first_talisman()) : nullptr;
        if (has_Talisman && !talisman) log_warning(cat(get_name(), " 标记戴着护身符，却找不到护身符"));
        if (talisman) {
            Current_Health += Hurt_Power;
            talisman->hurt(1);
        } else {
            Dead();
        }
    } else if (Hurt_Power > 0) {
        hurt_feedback(type);
    }
    if (HP_UI) HP_UI->update_HP(Current_Health);
}

void Character_Enemy::hurt_feedback(int type) {
    if (auto* blink = dynamic_cast<AnimationPlayer*>(get_node_or_null("Blink_AnimationPlayer"))) blink->play("blink");
    if (HP_UI) HP_UI->show();
    if (type == MELEE_HIT) play_knife_hurt_sound();
    else if (Hurt_Power > 1) play_bleeding_sound_back();
    else play_bleeding_sound();
}

void Character_Enemy::restore_health(int value) {
    Current_Health = std::min(Health, Current_Health + std::max(0, value));
    if (HP_UI) HP_UI->update_HP(Current_Health);
}

// ---- death ---------------------------------------------------------------------------

void Character_Enemy::Dead() {
    if (is_Dead) return;
    is_Dead = true;
    WeaponAvailable = false;
    signal_character_dead.emit();
    sleep_for_good();
    set_physics_process(false);
    play_bleeding_sound();
    if (Body_Sprite) Body_Sprite->set_shader_param("active", Variant(false));
    frighten_watchers();
    leave_corpse();
    if (Has_Weapon_System && !is_Client_Character) call_part(Gun, "dead");
    if (Equip_Manager) Equip_Manager->throw_all_prop();
    dead_drop();
    stop_for_death();
    if (GameData* data = GameData::get()) {
        data->add_kill_num(1);
        data->add_beast_card_num(Enemy_Level);
    }
    if (SceneRegistry::get().has(Enemy_Hit)) Global::spawn_in_scene(Enemy_Hit, get_global_position(), {}, false, this);
    spawn(free_after_death());
}

// Its comrades that had it in sight lose heart; the gone and the dead are skipped.
void Character_Enemy::frighten_watchers() {
    for (const Variant& v : Feal_Effect_Array) {
        auto* watcher = object_cast<Character_Enemy>(v.as_object_id());
        if (watcher && watcher != this && !watcher->is_Dead && watcher->Camp == Camp) watcher->increase_feal(1);
    }
}

// Handed to the scene first, so the corpse's voice waits for its ready.
void Character_Enemy::leave_corpse() {
    auto* corpse = dynamic_cast<DeadBody*>(
        Global::spawn_in_scene(DeadBody_Path, get_global_position(), Deadimpulse, true, this));
    if (!corpse) return;
    corpse->set_deadbody(Deadbody_Tex, Audio_System ? Audio_System->Die_Voice_ID : 0);
}

// The host's loot reaches the clients under one new id; a client copy drops none.
void Character_Enemy::dead_drop() {
    if (is_Client_Character || NetWorkManager::is_client()) return;
    Rng& rng = Rng::global();
    if (rng.randf() >= LOOT_CHANCE) return;
    const String index = rng.randf() < 0.5 ? COIN : BLOOD_BOTTLE;
    const GameData* data = GameData::get();
    const String scene = data ? data->get_prop_row(index).get("Pick_Path", "").as_string() : String();
    const Vector2 at = get_global_position() - Vector2{0, LOOT_LIFT};
    Node* loot = scene.empty() ? nullptr : Global::spawn_in_scene(scene, at, LOOT_IMPULSE, true, this);
    if (!loot) {
        log_warning(cat(get_name(), " 的掉落物 ", index, " 无法生成"));
        return;
    }
    NetWorkManager::announce_node(loot, "instance_node", Array{index, at});
}

void Character_Enemy::stop_for_death() {
    if (Node* node = get_node_or_null("CollisionShape2D")) {
        const ObjectId shape = node->get_instance_id();
        MessageQueue::get().push(shape, [shape] {
            if (auto* s = object_cast<CollisionShape>(shape)) s->set_disabled(true);
        });
    }
    hide();
}

void Character_Enemy::dead_truly() { queue_free(); }

Task Character_Enemy::free_after_death() {
    co_await wait(FREE_AFTER_DEATH);
    dead_truly();
}

}  // namespace ff::game
