// The squad chick's hits, stuns and death: back-stabs cost a point more,
// armour takes normal and melee hits, a talisman spends itself instead of the
// chick's life, and a dead chick leaves its gun, its magazine and a corpse.
#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/physics/CollisionShape.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/AI/Character_AI/AI.h"
#include "game/Character/Character_Chick.h"
#include "game/Character/DeadBody.h"
#include "game/Character/Enemy/NPC_Equip_Manager.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Equipment/Equipment_Basic.h"
#include "game/Sound/Sound_Character.h"
#include "game/UI/Emoji_System.h"
#include "game/UI/NPC_HP.h"

#include <algorithm>

namespace ff::game {

namespace {
// Only the kinds treated differently here have names; a hit of any other type goes straight to the
// chick's health.
constexpr int NORMAL_HIT = 0;
constexpr int ELECTRIC_HIT = 1;
constexpr int MELEE_HIT = 3;
constexpr double FALLEN_FRICTION = 0.02;
constexpr double FALL_DIZZY_SECONDS = 3;
constexpr double TRAMPLE_DIZZY_SECONDS = 2;

// Gives 0 for 0, so a hit with no sideways travel never matches a Direction of 1 or -1 and is no
// back-stab.
int sign(double v) { return (v > 0) - (v < 0); }
}  // namespace

void Character_Chick::hurt(int Power, Vector2 Direction, int type, double force) {
    if (is_Dead) return;
    // Hurt_Fix is added only here, so real_hurt must be given the adjusted power.
    Hurt_Power = Power + Hurt_Fix;
    signal_under_attack.emit(Hurt_Power, Direction, type, force);
    // A client only announces the hit; its copy loses health when the host calls real_hurt on it.
    if (!NetWorkManager::is_client()) real_hurt(Hurt_Power, Direction, type, force);
}

void Character_Chick::real_hurt(int Power, Vector2 direction, int type, double force) {
    if (is_Dead || !NetWorkManager::peer_call_in_scene(this, "real_hurt")) return;
    // Other machines can call this method, so the numbers are checked before any state changes.
    if (!hit_is_sane(Power, direction, type, force)) return;
    // Hurt_Power is the working value that backstab raises, a melee hit on armour caps and
    // reduce_health takes off; Power stays as it arrived.
    Hurt_Power = Power;
    Deadimpulse.x = DEAD_IMPULSE_X * direction.x;
    // Comes before hit_by_type so the extra point counts: an unarmoured chick hit from behind with
    // 2 loses 3.
    backstab(Power, direction);
    hit_by_type(Power, type);
    if (blink_player_) blink_player_->play("blink");
    // Not clamped here, so a counter with 30 ticks left goes to -20.
    Discover_Time_Left -= HIT_TICKS;
    if (in_Dizzy) Dizzy_Time_Left -= HIT_TICKS;
    call_part(Temperature_System, "unfreeze");
    // Negative y is up: a level hit of (1, 0) pushes along (1, -0.8).
    recoil_force({direction.x, direction.y - HIT_LIFT}, Force_Strength * force);
    enter_stiff(HIT_STIFF_SECONDS);
}

// A hit travelling the way the chick faces came from behind: it turns to the
// attacker unless busy, and a real blow costs a point more.
bool Character_Chick::backstab(int Power, Vector2 direction) {
    if (sign(Direction) != sign(direction.x)) return false;
    // Looks back along the hit's path: a chick at x 300 hit with direction.x 1 aims at 200, and
    // facing_step then turns it left.
    if (!is_see_enemy && !in_Special_Status) Aim.x = get_global_position().x - BACKSTAB_TURN * direction.x;
    // A blow without power may still have turned the chick, but it adds no point.
    if (Power <= 0) return false;
    ++Hurt_Power;
    if (Emoji) Emoji->show_fight_information("K_Backstab");
    return true;
}

// Armour takes the blow itself (the back-stab point does not reach it); a
// worn flag with no armour left is stale and the chick's health pays.
void Character_Chick::hit_by_type(int Power, int type) {
    auto* armour = (type == NORMAL_HIT || type == MELEE_HIT) && is_Armed ? dynamic_cast<Equipment_Basic*>(first_armour())
                                                                         : nullptr;
    if (armour) {
        // Melee wears armour by one point at most, so a blow of 3 costs it 1, while a normal hit
        // passes on its full Power.
        if (type == MELEE_HIT) Hurt_Power = std::min(1, Power);
        armour->hurt(type == MELEE_HIT ? Hurt_Power : Power);
        return;
    }
    if (type == ELECTRIC_HIT && Metal_Level >= 1 && Emoji) Emoji->show_fight_information("K_EMP_Hit");
    reduce_health(type);
}

Node* Character_Chick::first_armour() const { return Equip_Manager ? Equip_Manager->first_armour_on_head() : nullptr; }

Node* Character_Chick::first_talisman() const { return Equip_Manager ? Equip_Manager->first_named("Talisman") : nullptr; }

// A talisman flag with no talisman left is stale: it saves nothing.
void Character_Chick::reduce_health(int type) {
    Current_Health -= Hurt_Power;
    if (Current_Health <= 0) {
        if (auto* talisman = has_Talisman ? dynamic_cast<Equipment_Basic*>(first_talisman()) : nullptr) {
            // Gives the whole loss back: with 2 health a blow of 3 leads to -1, then to 2 again,
            // and the talisman pays 1.
            Current_Health += Hurt_Power;
            talisman->hurt(1);
        } else {
            Dead();
        }
    } else {
        if (HP_Bar) HP_Bar->show();
        hurt_sound(type);
    }
    // Runs for all outcomes, so the bar also follows a death or a talisman's rescue.
    if (HP_Bar) HP_Bar->update_HP(Current_Health);
}

void Character_Chick::hurt_sound(int type) {
    // Hurt_Power already holds the back-stab point, so a normal blow of 1 from behind counts as 2
    // here.
    if (type == MELEE_HIT) play_knife_hurt_sound();
    else if (Hurt_Power > 1) play_bleeding_sound_back();
    else play_bleeding_sound();
}

void Character_Chick::restore_health(int value) {
    // A negative value counts as 0, and the sum stops at Health.
    Current_Health = std::min(Health, Current_Health + std::max(0, value));
    if (HP_Bar) HP_Bar->update_HP(Current_Health);
}

// ---- stuns ----------------------------------------------------------------------------

void Character_Chick::get_dizzy(double time) {
    if (Emoji) Emoji->fade_out();
    // Only announces the daze; in_Dizzy is not set here, so the stun depends on a listener.
    signal_get_dizzy.emit(time);
}

void Character_Chick::EMP_shock(double time) {
    get_dizzy(time);
    call_part(Electromagnetic, "play");
    if (blink_player_) blink_player_->play("EMP");
}

void Character_Chick::fall_down() {
    if (!on_Floor || in_Fall_Down) return;
    in_Fall_Down = true;
    if (fall_player_) fall_player_->play("Fall_Down");
    get_dizzy(FALL_DIZZY_SECONDS);
    Friction_strength = FALLEN_FRICTION;
}

void Character_Chick::trampled(Node*) {
    if (in_Trampled) return;
    get_dizzy(TRAMPLE_DIZZY_SECONDS);
    in_Trampled = true;
    if (!trample_player_) {
        // No animation means no end_trample to clear the flag, so it is cleared here; the daze
        // stays.
        in_Trampled = false;
        return;
    }
    trample_player_->play("Trampled");
    spawn(end_trample());
}

Task Character_Chick::end_trample() {
    co_await animation_finished(*trample_player_);
    in_Trampled = false;
}

// ---- death ----------------------------------------------------------------------------

void Character_Chick::Dead() {
    if (is_Dead || !NetWorkManager::peer_call_in_scene(this, "Dead")) return;
    // A client's copy that runs out of health waits for the host's call, so the host decides on
    // the death.
    if (NetWorkManager::is_client() && !NetWorkManager::in_peer_call()) return;
    if (NetWorkManager* net = NetWorkManager::get_online(); net && net->is_Server) net->puppet_rpc(this, "Dead", Array());
    // Set before the calls below, so one that leads back to Dead or hurt returns at once.
    is_Dead = true;
    if (Global* global = Global::get()) global->chick_dead(Troop_Player, Troop_Num);
    stop_for_death();
    signal_character_dead.emit();
    quit_Follow_state();
    call_part(Gun, "dead");
    if (Equip_Manager) Equip_Manager->throw_all_prop();
    play_bleeding_sound();
    leave_corpse();
    spawn(free_after_death());
}

void Character_Chick::stop_for_death() {
    if (AI) AI->deactivate();
    hide();
    if (Node* node = get_node_or_null("CollisionShape2D")) {
        const ObjectId shape = node->get_instance_id();
        // Switched off from the queue, not in the middle of the current call. The lambda keeps the
        // id and looks the shape up again, so one freed meanwhile is skipped.
        MessageQueue::get().push(shape, [shape] {
            if (auto* s = object_cast<CollisionShape>(shape)) s->set_disabled(true);
        });
    }
    set_physics_process(false);
}

// Handed to the scene first, so the corpse's voice waits for its ready.
void Character_Chick::leave_corpse() {
    const Vector2 at = get_global_position();
    auto* corpse = dynamic_cast<DeadBody*>(Global::spawn_in_scene(DeadBody_Path, at, Deadimpulse, true, this));
    if (corpse) corpse->set_deadbody(Deadbody_Tex, Audio_System ? Audio_System->Die_Voice_ID : 0);
    if (SceneRegistry::get().has(Enemy_Hit)) Global::spawn_in_scene(Enemy_Hit, at, Vector2(), true, this);
}

Task Character_Chick::free_after_death() {
    // The chick is already hidden, so the half second is not seen, while the rest of real_hurt and
    // the queued shape change still find the node.
    co_await wait(FREE_AFTER_DEATH);
    queue_free();
}

}  // namespace ff::game
