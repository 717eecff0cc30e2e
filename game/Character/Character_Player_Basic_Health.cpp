// The player's health, its answers to the hit protocol, death into its
// corpse, reset and revival, bullet time, the squad, upgrades and skins.
#include "game/Character/Character_Player_Basic.h"

#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/AnimationTree.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Equipment/Equipment_Basic.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/Backpack/Backpack_Field.h"

#include <algorithm>
#include <cmath>

namespace ff::game {

namespace L = Collision_Layers;

namespace {
using P = Character_Player_Basic;

// A fallen player slides.
constexpr double FALL_FRICTION = 0.02;
// Only these two hit types can be taken by armour. real_hurt sends every other type straight to
// health, even when armour is worn.
constexpr int NORMAL_HIT = 0;
constexpr int MELEE_HIT = 3;
constexpr double SHAKE_SECONDS = 0.5;
constexpr double SHAKE_POWER = 5;
constexpr double HIT_LIFT = 0.4;
// get_dizzy turns seconds into steps with this: a trampling of 0.6 s gives 36 steps, a fall of 2 s
// gives 120, and the cap of 180 is reached at 3 s.
constexpr double DIZZY_STEPS_PER_SECOND = 60;
constexpr int START_HEALTH = 5;
constexpr double CEASEFIRE_AFTER_REVIVAL = 0.2;
// The weapon system's cooldown factor while bullet time lasts; quit_bullet_time puts it back to 1.
constexpr double BULLET_TIME_COOLDOWN_FIX = 0.5;
constexpr uint32_t DEATH_SOUND = 402459782;
constexpr uint32_t BULLET_TIME_ON_SOUND = 3147378755;
constexpr uint32_t BULLET_TIME_OFF_SOUND = 3813161057;
// update_upgrade_state clamps the slot count into this range, so a stored 0 becomes 1 and a stored
// 7 becomes 3.
constexpr int MIN_WEAPON_SLOTS = 1;
constexpr int MAX_WEAPON_SLOTS = 3;

NetWorkManager* online_host() {
    NetWorkManager* net = NetWorkManager::get_online();
    // Not null only on the server, and only while no rpc sender stands behind the current call.
    // reset and set_skin pass themselves on to the other machines only then, so a call that came
    // from a peer is not sent out again.
    return net && net->is_Server && net->rpc_sender() == 0 ? net : nullptr;
}

void play_ui_sound(uint32_t id) {
    if (SoundUi* sound = SoundUi::get()) sound->play_UI_sound(id);
}

// A missing or non-int value counts as not bought.
bool bought(const Dictionary& upgrades, const char* key) {
    const Variant v = upgrades.get(key, Variant());
    return v.type() == Variant::INT && v.as_int() > 0;
}

// A skin's picture names its sheet: the strips sit beside it.
String sheet_of(const String& picture) {
    // "Red.png" has 7 characters and gives "Red"; a name with another ending is passed through
    // unchanged.
    return picture.ends_with(".png") ? picture.substr(0, picture.size() - 4) : picture;
}
}  // namespace

// The strings are the names that calls by name use. reset and set_skin relay themselves under
// theirs, and real_hurt, Dead_real, reset and set_skin also hand theirs to peer_call_in_scene, so
// a name changed here must change there too.
void Character_Player_Basic::bind_health(ClassInfo& c) {
    c.property("Excess_Health", &P::Excess_Health);
    c.property("has_Talisman", &P::has_Talisman);
    c.property("Hurt_Direction", &P::Hurt_Direction);
    c.property("DeadBody", &P::DeadBody);
    c.property("FollowerList", &P::FollowerList);
    c.property("Follower", &P::Follower);
    c.property("Buff_List", &P::Buff_List);
    c.property("Rum_Level", &P::Rum_Level);
    c.property("Max_Weapon_Slot", &P::Max_Weapon_Slot);
    c.property("Alloy_Resource_Pack_Aviliable", &P::Alloy_Resource_Pack_Aviliable);
    c.property("Herb_Resource_Pack_Aviliable", &P::Herb_Resource_Pack_Aviliable);
    c.property("Chip_Resource_Pack_Aviliable", &P::Chip_Resource_Pack_Aviliable);
    c.property("Alloy_Stored_Num", &P::Alloy_Stored_Num);
    c.property("Herb_Stored_Num", &P::Herb_Stored_Num);
    c.property("Chip_Stored_Num", &P::Chip_Stored_Num);
    c.property("Diamond_Obtained", &P::Diamond_Obtained);
    c.property("Diamond_Spent", &P::Diamond_Spent);
    c.property("Platform_ID", &P::Platform_ID);
    c.property("Team", &P::Team);
    // hurt is the entry for whoever deals a hit, while real_hurt applies it and is therefore bound
    // as a call from the host. Dead and Dead_real are split in the same way.
    c.method("hurt", &P::hurt, CALL_SCRIPT);
    c.method("real_hurt", &P::real_hurt, CALL_FROM_HOST);
    c.method("restore_health", &P::restore_health, CALL_SCRIPT);
    c.method("restore_all_health", &P::restore_all_health, CALL_SCRIPT);
    c.method("restore_health_excess", &P::restore_health_excess, CALL_SCRIPT);
    c.method("increase_max_health", &P::increase_max_health, CALL_SCRIPT);
    c.method("reset_health", &P::reset_health, CALL_SCRIPT);
    c.method("get_dizzy", &P::get_dizzy, CALL_SCRIPT);
    c.method("fall_down", &P::fall_down, CALL_SCRIPT);
    c.method("EMP_shock", &P::EMP_shock, CALL_SCRIPT);
    c.method("trampled", &P::trampled, CALL_SCRIPT);
    c.method("clear_buff", &P::clear_buff, CALL_SCRIPT);
    c.method("Dead", &P::Dead, CALL_SCRIPT);
    c.method("Dead_real", &P::Dead_real, CALL_FROM_HOST);
    c.method("reset", &P::reset, CALL_FROM_HOST);
    c.method("revive", &P::revive, CALL_SCRIPT);
    c.method("revive_with_parachute", &P::revive_with_parachute, CALL_SCRIPT);
    c.method("enter_bullet_time", &P::enter_bullet_time, CALL_SCRIPT);
    c.method("enter_bullet_time_real", &P::enter_bullet_time_real, CALL_SCRIPT);
    c.method("quit_bullet_time", &P::quit_bullet_time, CALL_SCRIPT);
    // The host tells the clients' copies of the commander of each joining chick.
    c.method("chick_join_team", &P::chick_join_team, CALL_FROM_HOST);
    c.method("follower_jump", &P::follower_jump, CALL_SCRIPT);
    c.method("update_follower_list", &P::update_follower_list, CALL_SCRIPT);
    c.method("update_upgrade_state", &P::update_upgrade_state, CALL_SCRIPT);
    c.method("set_skin", &P::set_skin, CALL_FROM_HOST);
    c.method("change_character", &P::change_character, CALL_SCRIPT);
    c.method("choose_team", &P::choose_team, CALL_FROM_HOST);
    c.method("hide_team", &P::hide_team, CALL_SCRIPT);
    c.signal("before_hurt", &P::signal_before_hurt);
    c.signal("Get_Hurt", &P::signal_Get_Hurt);
    c.signal("update_health", &P::signal_update_health);
    c.signal("set_health", &P::signal_set_health);
    c.signal("screen_shake", &P::signal_screen_shake);
    c.signal("restore_HP", &P::signal_restore_HP);
    c.signal("restore_HP_Ex", &P::signal_restore_HP_Ex);
    // Some signals, such as this one, follower_jump and enter_bullet_time, carry the same name as
    // a bound method, so a name alone does not tell which of the two is meant.
    c.signal("get_dizzy", &P::signal_get_dizzy);
    c.signal("hide_UI", &P::signal_hide_UI);
    c.signal("quit_follow_state", &P::signal_quit_follow_state);
    c.signal("follower_jump", &P::signal_follower_jump);
    c.signal("chick_join_team", &P::signal_chick_join_team);
    c.signal("enter_bullet_time", &P::signal_enter_bullet_time);
    c.signal("quit_bullet_time", &P::signal_quit_bullet_time);
    c.signal("revive_with_parachute", &P::signal_revive_with_parachute);
    c.signal("launch_airdrop", &P::signal_launch_airdrop);
    c.signal("UI_update_resources_amount", &P::signal_UI_update_resources_amount);
}

// ---- small helpers -------------------------------------------------------------------

void Character_Player_Basic::call_child(const char* path, const char* method, const Array& args) {
    // A missing child and a child without the method are both passed over without a word, so a
    // scene can do without parts such as Prop_Use_System or Network_Player_UI.
    if (Node* part = get_node_or_null(path); part && part->has_method(method)) part->call(method, args);
}

// Looked up from the id at each call; every caller has to allow for null.
Node* Character_Player_Basic::backpack() const { return object_cast<Node>(Backpack); }

// ---- hits ----------------------------------------------------------------------------

void Character_Player_Basic::hurt(int Power, Vector2 Direction, int type, double force) {
    // A hit on a dead or invincible player ends before under_attack goes out, so listeners never
    // hear of it.
    if (is_Dead) return;
    if (is_Invincible) {
        log_info(cat(get_name(), " 是无敌的"));
        return;
    }
    // Hurt_Fix is added here and nowhere later in the chain: a Power of 2 with a Hurt_Fix of 1
    // reaches real_hurt as 3, and real_hurt must not add it again.
    Hurt_Power = Power + Hurt_Fix;
    signal_under_attack.emit(Hurt_Power, Direction, type, force);
    // A client only announces the hit. The damage is left to the side that is not a client.
    if (!NetWorkManager::is_client()) real_hurt(Hurt_Power, Direction, type, force);
}

// The knock-back direction is taken first, so a killing hit's corpse flies
// along that hit, not the one before.
void Character_Player_Basic::real_hurt(int Power, Vector2 Direction, int type, double force) {
    // Death is tested again because real_hurt can be reached by its bound name without passing
    // through hurt.
    if (is_Dead || !NetWorkManager::peer_call_in_scene(this, "real_hurt")) return;
    // Checked before any field is written, so a refused hit leaves the player untouched.
    if (!hit_is_sane(Power, Direction, type, force)) return;
    // Hurt_Power is the running amount that hit_armour and reduce_health read and lower; both
    // expect it to be set before they are called.
    Hurt_Power = Power;
    signal_before_hurt.emit(Power);
    invisible_show();
    // A level hit of (1, 0) is stored as (1, -0.4). If it kills, make_corpse multiplies that by
    // 350 and the corpse gets (350, -140).
    Hurt_Direction = Vector2(Direction.x, Direction.y - HIT_LIFT);
    // Armour takes the whole hit or none of it: nothing left over from hit_armour is passed on to
    // reduce_health.
    if ((type == NORMAL_HIT || type == MELEE_HIT) && is_Armed && first_armour())
        hit_armour(type == MELEE_HIT);
    else
        reduce_health(type);
    // A hit breaks a freeze. If it killed the player, Dead_real has already set the state to DEAD,
    // so this branch is skipped and the dead player is not put back to NORMAL.
    if (state == FREEZE) {
        call_part(Temperature_System, "unfreeze");
        change_state(NORMAL);
    }
    // The remaining daze is replaced, not reduced: 120 steps become 5, about a twelfth of a
    // second, so a hit soon wakes a dizzy player.
    if (in_Dizzy) Dizzy_Time_Left = DIZZY_STEPS_AFTER_HIT;
    recoil_force(Hurt_Direction, Force_Strength * force);
}

// A worn flag with no armour in the list is stale: the hit goes to health.
Node* Character_Player_Basic::first_armour() const {
    const auto* pack = dynamic_cast<const BackpackUI*>(backpack());
    if (!pack) return nullptr;
    // The first armour in list order wins; entries that are empty or some other equipment fail the
    // cast or the type test and are skipped.
    for (int64_t i = 0; i < pack->Helmet_Prop_List.size(); ++i) {
        auto* item = dynamic_cast<Equipment_Basic*>(pack->Helmet_Prop_List[i].as_object());
        if (item && item->Equipment_Type == Equipment_Basic::Armor) return item;
    }
    return nullptr;
}

void Character_Player_Basic::hit_armour(bool melee) {
    // The cast and the call below rely on first_armour finding something, which real_hurt has just
    // tested. Do not call this without that test.
    auto* armour = static_cast<Equipment_Basic*>(first_armour());
    // Melee wears armour by 1 at most: a hit of 4 counts as 1, and one of 0 stays 0.
    if (melee) Hurt_Power = std::min(1, Hurt_Power);
    armour->hurt(Hurt_Power);
    if (!melee) signal_screen_shake.emit(SHAKE_SECONDS, SHAKE_POWER);
}

// The hit type plays no part here; the amount comes from Hurt_Power. At zero or below nothing
// happens and no signal goes out.
void Character_Player_Basic::reduce_health(int) {
    if (Hurt_Power <= 0) return;
    if (Excess_Health > 0) {
        // Excess health is spent first. With 2 excess and a hit of 3, it absorbs 2 and Get_Hurt
        // reports 2; the remaining 1 goes to Current_Health and is reported by a second Get_Hurt
        // below.
        const int absorbed = std::min(Excess_Health, Hurt_Power);
        Excess_Health -= absorbed;
        Hurt_Power -= absorbed;
        signal_Get_Hurt.emit(absorbed);
    }
    bool saved = false;
    if (Hurt_Power > 0) {
        Current_Health -= Hurt_Power;
        if (Current_Health <= 0) {
            if (has_Talisman && first_talisman()) {
                // The rescue gives back exactly what was taken: health 2 minus 3 is -1, and adding
                // 3 returns it to 2. Excess health already absorbed stays spent.
                Current_Health += Hurt_Power;
                talisman_spends_itself();
                // Keeps the second Get_Hurt and the hurt look from playing for a hit the talisman
                // took; update_health still goes out.
                saved = true;
            } else {
                log_info("生命值归零，玩家死亡");
                // Runs at once, so the player may already be dead when the signals below go out.
                // On a client Dead does nothing, and death waits for Dead_real.
                Dead();
            }
        }
    }
    if (!saved) {
        signal_Get_Hurt.emit(Hurt_Power);
        hurt_look(Hurt_Power);
    }
    signal_update_health.emit();
    Hurt_Power = 0;
}

// A talisman flag without the talisman in the backpack is stale: no rescue.
Node* Character_Player_Basic::first_talisman() const {
    const auto* pack = dynamic_cast<const BackpackUI*>(backpack());
    if (!pack) return nullptr;
    for (Backpack_Field* field : pack->fields())
        if (field->Prop_Name == "Talisman") return field;
    return nullptr;
}

void Character_Player_Basic::talisman_spends_itself() {
    // Needs the talisman that reduce_health has just found; the field is used without a null test.
    auto* field = static_cast<Backpack_Field*>(first_talisman());
    if (auto* item = object_cast<Equipment_Basic>(field->Equipment_node)) item->hurt(1);
}

void Character_Player_Basic::hurt_look(int power) {
    signal_screen_shake.emit(SHAKE_SECONDS, SHAKE_POWER);
    if (blink_player_) blink_player_->play("blink");
    // The power is what got past the excess health: a hit of 3 against 2 excess arrives as 1 and
    // plays the lighter of the two calls.
    if (power > 1)
        play_bleeding_sound_back();
    else
        play_bleeding_sound();
}

// ---- healing -------------------------------------------------------------------------

void Character_Player_Basic::restore_health(int value) {
    // Heals no further than the maximum: at 4 of 5, a value of 3 adds 1. The outer max keeps a
    // negative value, or health already above the maximum, from lowering anything.
    const int n = std::max(0, std::min(value, Health - Current_Health));
    Current_Health += n;
    signal_update_health.emit();
    // The notice shows what was really gained, while restore_HP carries the value asked for.
    signal_UI_display_notification.emit("K_HP", cat(n), "White");
    signal_restore_HP.emit(value);
}

void Character_Player_Basic::restore_all_health() {
    // Excess health is left as it is.
    Current_Health = Health;
    signal_update_health.emit();
}

void Character_Player_Basic::restore_health_excess(int value) {
    // A heal that fits under the maximum is an ordinary one and adds no excess.
    if (Current_Health + value <= Health) {
        restore_health(value);
        return;
    }
    // Must come before Current_Health is filled, since the surplus is worked out from the old
    // value: at 4 of 5, a heal of 3 puts 2 into the excess.
    Excess_Health += Current_Health + value - Health;
    // Reaching the cap exactly also shows the limit notice, not just going over it.
    if (Excess_Health >= Max_Excess_Health) {
        Excess_Health = Max_Excess_Health;
        signal_UI_display_notification.emit("K_Max_Max_Excess_Health_Limit", "", "Red");
    }
    Current_Health = Health;
    signal_update_health.emit();
    signal_UI_display_notification.emit("K_HP", cat(value), "White");
    signal_restore_HP_Ex.emit(value);
}

void Character_Player_Basic::increase_max_health(int value) {
    Health += value;
    // A higher maximum also heals the player completely.
    Current_Health = Health;
    signal_set_health.emit(Health);
}

void Character_Player_Basic::reset_health() {
    log_info(cat(get_name(), " 重置玩家生命值"));
    Health = START_HEALTH;
    // Health above 5 is cut to 5, but lower health is not raised: 8 becomes 5 and 3 stays 3.
    Current_Health = std::min(Current_Health, START_HEALTH);
    signal_set_health.emit(Health);
}

// ---- stuns -----------------------------------------------------------------------------

void Character_Player_Basic::get_dizzy(double time) {
    signal_get_dizzy.emit();
    // A time that is negative, infinite or not a number adds no steps, though the DIZZY state is
    // still asked for below.
    const double steps = std::isfinite(time) && time > 0 ? DIZZY_STEPS_PER_SECOND * time : 0;
    // Stuns add up to the cap: 120 steps left plus 120 more gives 180, not 240. The minimum is
    // taken as a double, so a huge time is cut down before it is turned into an int.
    Dizzy_Time_Left = static_cast<int>(std::min<double>(Dizzy_Time_Left + steps, MAX_DIZZY_STEPS));
    change_state(DIZZY);
}

void Character_Player_Basic::fall_down() {
    // Only a player on the floor can fall, and a fall under way is not started again, so its stun
    // is not added twice.
    if (!on_Floor || in_Fall_Down) return;
    in_Fall_Down = true;
    if (fall_player_) fall_player_->play("Fall_Down");
    get_dizzy(FALL_DOWN_DIZZY_SECONDS);
    Friction_strength = FALL_FRICTION;
}

void Character_Player_Basic::EMP_shock(double time) {
    get_dizzy(time);
    call_part(Electromagnetic, "play");
    if (blink_player_) blink_player_->play("EMP");
}

// The wake-up goes through the state table, so the gun comes back too.
void Character_Player_Basic::trampled(Node*) {
    if (in_Trampled) return;
    // Trampling a dizzy player wakes them instead of stunning them longer; anyone else is stunned
    // and stopped.
    if (state == DIZZY) {
        change_state(NORMAL);
    } else {
        get_dizzy(TRAMPLED_DIZZY_SECONDS);
        stay();
    }
    // Blocks further tramplings while the squash plays. Without that animation nothing would mark
    // the end, so the flag is dropped again below; otherwise the test at the top would refuse
    // every later trampling.
    in_Trampled = true;
    auto* squash = dynamic_cast<AnimationPlayer*>(get_node_or_null("Trampled_AnimationPlayer"));
    if (squash && squash->has_animation("Trampled"))
        squash->play("Trampled");
    else
        in_Trampled = false;
}

// ---- death ---------------------------------------------------------------------------

// Each buff once, from a copy: a buff's end takes it off the list.
void Character_Player_Basic::clear_buff() {
    const Array buffs = Buff_List.duplicate();
    for (int64_t i = 0; i < buffs.size(); ++i)
        if (Object* buff = buffs[i].as_object()) buff->call("dead");
}

void Character_Player_Basic::Dead() {
    // Clients do not decide a death themselves; theirs comes through Dead_real, which is bound as
    // a call from the host.
    if (!NetWorkManager::is_client()) Dead_real();
}

void Character_Player_Basic::Dead_real() {
    if (is_Dead || !NetWorkManager::peer_call_in_scene(this, "Dead_real")) return;
    log_info(cat(get_name(), "玩家死亡"));
    // Listeners run while is_Dead is still false and the old state still stands. The flag set next
    // makes any further Dead_real return at its first test.
    signal_character_dead.emit();
    is_Dead = true;
    stop_for_death();
    clear_buff();
    // Has to run before the state becomes DEAD, because it picks what to undo by the state being
    // left.
    clear_stun();
    if (auto* tree = dynamic_cast<AnimationTree*>(get_node_or_null("AnimationTree"))) tree->set_active(false);
    // Written directly, not through change_state, so no effect from the state table runs.
    state = DEAD;
    if (object_from_id(Follower)) signal_quit_follow_state.emit();
    set_body_collision(false);
    hide();
    signal_hide_UI.emit();
    WeaponAvailable = false;
    set_ceasefire(true);
    call_part(Gun, "dead");
    drop_for_death();
    make_corpse();
}

void Character_Player_Basic::stop_for_death() {
    stay();
    stay_Vertical();
    Velocity = Vector2();
}

// Dizziness or a freeze, by the state left: a revived player starts clean.
void Character_Player_Basic::clear_stun() {
    // Undoes the stun without setting a new state; the caller does that afterwards, DEAD in
    // Dead_real and NORMAL in come_alive.
    if (state == DIZZY) {
        Dizzy_Time_Left = 0;
        if (dizzy_mark_) dizzy_mark_->hide();
        can_Push = false;
        in_Dizzy = false;
    } else if (state == FREEZE) {
        call_part(Temperature_System, "unfreeze");
        exit_frozen_state();
    }
}

void Character_Player_Basic::drop_for_death() {
    call_child("Prop_Use_System", "remove_prop");
    if (Node* pack = backpack()) pack->call("throw_all_prop");
    // Heard for every player who dies, unlike the bullet time sounds, which play only for the
    // local one.
    play_ui_sound(DEATH_SOUND);
}

// The impulse is read when the corpse lands in the scene, at the end of the frame.
void Character_Player_Basic::make_corpse() {
    Node* corpse = Global::spawn_in_scene(DeadBody_Path, get_global_position(), DEAD_IMPULSE * Hurt_Direction, true, this);
    // Without a corpse the death still stands; DeadBody is simply not set.
    if (!corpse) return;
    corpse->set("Player", Variant(get_instance_id()));
    DeadBody = corpse->get_instance_id();
}

void Character_Player_Basic::free_corpse() {
    // Harmless when there is no corpse, so reset can call it for a living player too.
    if (Node* corpse = object_cast<Node>(DeadBody)) corpse->queue_free();
    DeadBody = ObjectId{};
}

void Character_Player_Basic::set_body_collision(bool on) {
    const ObjectId shape = get_node_or_null("CollisionShape2D") ? get_node_or_null("CollisionShape2D")->get_instance_id() : ObjectId{};
    // The change is queued, not made at once. The closure keeps the shape's id and looks it up
    // again when it runs, so a shape freed in between is skipped.
    MessageQueue::get().push(shape, [shape, on] {
        if (auto* s = object_cast<CollisionShape>(shape)) s->set_disabled(!on);
    });
}

// ---- reset and revival ----------------------------------------------------------------

void Character_Player_Basic::reset() {
    if (!NetWorkManager::peer_call_in_scene(this, "reset")) return;
    // Comes before come_alive, which overwrites the state that clear_stun goes by. Unlike revive,
    // reset works on living and dead players alike.
    clear_stun();
    if (object_from_id(Follower)) signal_quit_follow_state.emit();
    if (Node* pack = backpack()) pack->call("throw_all_prop");
    call_part(Gun, "clear");
    free_corpse();
    set_collision_layer_bit(is_Network_Player ? L::NETWORK_PLAYER : L::PLAYER, true);
    for (int bit : {2, 1, 4, 13}) set_collision_mask_bit(bit, true);
    come_alive();
    // For a dead player is_Dead stays true for another 0.2 s, so hurt and real_hurt still refuse
    // hits although the player is already visible again.
    spawn(lift_ceasefire_later(true));
    if (NetWorkManager* net = online_host()) net->puppet_rpc(this, "reset", Array());
}

void Character_Player_Basic::revive() {
    if (!is_Dead) return;
    // Cleared at once here, so the delayed task gets false and only has the ceasefire to lift.
    is_Dead = false;
    free_corpse();
    come_alive();
    spawn(lift_ceasefire_later(false));
}

void Character_Player_Basic::come_alive() {
    call_part(Temperature_System, "reset");
    if (auto* tree = dynamic_cast<AnimationTree*>(get_node_or_null("AnimationTree"))) tree->set_active(true);
    show();
    set_body_collision(true);
    state = NORMAL;
    WeaponAvailable = true;
    // Fills health to the present maximum, which also replaces the zero or negative value left by
    // the killing hit.
    restore_all_health();
}

Task Character_Player_Basic::lift_ceasefire_later(bool clear_dead) {
    // The caller carries on straight away; only the lines after this wait.
    co_await wait(CEASEFIRE_AFTER_REVIVAL);
    if (clear_dead) is_Dead = false;
    set_ceasefire(false);
}

void Character_Player_Basic::revive_with_parachute(Vector2 pos) {
    if (!is_Dead) return;
    // A bad position is refused before anything is announced or moved, and the player stays dead.
    if (!std::isfinite(pos.x) || !std::isfinite(pos.y)) {
        log_warning(cat(get_name(), " 降落伞重生位置无效，丢弃"));
        return;
    }
    log_info(cat(get_name(), " 使用降落伞重生,位置：", pos.x, ",", pos.y));
    signal_revive_with_parachute.emit(pos);
    Node* parachute = SceneRegistry::get().has(Parachute_Player) ? SceneRegistry::get().instance(Parachute_Player) : nullptr;
    if (parachute) {
        add_child(parachute);
    } else if (!parachute_reported_) {
        // Logged once per player; later revivals without the scene go ahead silently.
        parachute_reported_ = true;
        log_info(cat("降落伞场景 ", Parachute_Player, " 尚未制作，直接重生"));
    }
    // The player is moved while still dead and hidden, so revive makes them appear at the new
    // place. The parachute is already a child by then.
    set_global_position(pos);
    if (parachute && parachute->has_method("set_player")) parachute->call("set_player", Array{Variant(get_instance_id())});
    revive();
}

// ---- bullet time -----------------------------------------------------------------------

void Character_Player_Basic::enter_bullet_time() {
    // Copies of other machines' players are turned away here; enter_bullet_time_real is bound
    // separately and has no such test.
    if (!is_Network_Player) enter_bullet_time_real();
}

void Character_Player_Basic::enter_bullet_time_real() {
    signal_enter_bullet_time.emit();
    isInBulletTime = true;
    Global* global = Global::get();
    if (global) global->enter_bullet_time(this);
    if (auto* weapons = object_cast<WeaponSystem>(Gun)) weapons->Bullettime_Cooldown_fix = BULLET_TIME_COOLDOWN_FIX;
    if (global && global->Player == get_instance_id()) play_ui_sound(BULLET_TIME_ON_SOUND);
    log_info(cat(get_name(), "进入子弹时间"));
}

void Character_Player_Basic::quit_bullet_time() {
    signal_quit_bullet_time.emit();
    Global* global = Global::get();
    if (global) global->quit_bullet_time(this);
    if (auto* weapons = object_cast<WeaponSystem>(Gun)) weapons->Bullettime_Cooldown_fix = 1;
    // Quitting can be called without having entered: the signal and the cooldown reset still
    // happen, but the sound plays only if bullet time was on. The flag is therefore read before it
    // is cleared.
    if (isInBulletTime) {
        if (global && global->Player == get_instance_id()) play_ui_sound(BULLET_TIME_OFF_SOUND);
        isInBulletTime = false;
    }
    log_info(cat(get_name(), "退出子弹时间"));
}

// ---- squad, upgrades, skins, forms, teams ------------------------------------------------

void Character_Player_Basic::chick_join_team() { signal_UI_display_notification.emit("K_Chick_Joins_Team", "", "Yellow"); }

// Only the x of the place where the player jumps is handed on.
void Character_Player_Basic::follower_jump() { signal_follower_jump.emit(get_global_position().x); }

// Freed members go first, so each chick finds its place in the list as it
// now stands and none follows a member that is gone.
void Character_Player_Basic::update_follower_list() {
    Array kept;
    for (int64_t i = 0; i < FollowerList.size(); ++i)
        if (FollowerList[i].as_object()) kept.push_back(FollowerList[i]);
    FollowerList.clear();
    for (int64_t i = 0; i < kept.size(); ++i) FollowerList.push_back(kept[i]);
    // The loop walks the separate copy, after FollowerList has been refilled, so each chick reads
    // a finished list and may change it without upsetting the walk.
    for (int64_t i = 0; i < kept.size(); ++i)
        if (Object* chick = kept[i].as_object(); chick && chick->has_method("update_FollowTarget"))
            chick->call("update_FollowTarget");
    log_info(cat("跟随列表更新 ", FollowerList.size()));
}

void Character_Player_Basic::update_upgrade_state(const Dictionary& upgrade_state_dic) {
    log_info("更新玩家升级状态");
    // Upgrades are only ever switched on here: a missing or zero entry leaves the slot count and
    // the pack flags as they were.
    if (bought(upgrade_state_dic, "Assist_Weapon_Slot_Upgrade")) Max_Weapon_Slot = MAX_WEAPON_SLOTS;
    Max_Weapon_Slot = std::clamp(Max_Weapon_Slot, MIN_WEAPON_SLOTS, MAX_WEAPON_SLOTS);
    if (auto* weapons = object_cast<WeaponSystem>(Gun)) weapons->Max_Weapon_Slot = Max_Weapon_Slot;
    if (bought(upgrade_state_dic, "Assist_Alloy_Resource_Pack")) Alloy_Resource_Pack_Aviliable = true;
    if (bought(upgrade_state_dic, "Assist_Herb_Resource_Pack")) Herb_Resource_Pack_Aviliable = true;
    if (bought(upgrade_state_dic, "Assist_Chip_Resource_Pack")) Chip_Resource_Pack_Aviliable = true;
}

void Character_Player_Basic::set_skin(int index) {
    GameData* data = GameData::get();
    if (!data || !data->All_Skins.has(int64_t(index))) {
        log_warning(cat(get_name(), " 没有这个皮肤：", index, "，忽略"));
        return;
    }
    if (!NetWorkManager::peer_call_in_scene(this, "set_skin")) return;
    const Global* global = Global::get();
    const bool local = global && global->Player == get_instance_id();
    // Only the local player can skip a skin already chosen, as the stored index is theirs; for the
    // same reason a copy of another player never writes it below.
    if (local && index == data->Current_Skin_Index) return;
    log_info(cat(get_name(), "设置玩家皮肤：", index));
    if (local) data->Current_Skin_Index = index;
    const String picture = data->All_Skins.get(int64_t(index)).as_dictionary().get("Skin", "").as_string();
    // The animations take up the skin's strips from its sheet.
    Skin_Sheet = sheet_of(picture);
    // In any other form the skin is only remembered in Skin_Sheet, and the body on show is left
    // alone.
    if (Current_Character_Name == DEFAULT_FORM) Body_Sheet = Skin_Sheet;
    if (auto* body = dynamic_cast<Sprite*>(Body_Sprite); body && Current_Character_Name == DEFAULT_FORM) {
        body->set_texture_path(picture);
        // The picture is a single frame, so a frame count left from an animation strip would cut
        // it up.
        body->set_hframes(1);
        if (Object* afterimage = object_from_id(Afterimage)) afterimage->set("Body_Tex", picture);
    }
    if (NetWorkManager* net = online_host()) net->puppet_rpc(this, "set_skin", Array{int64_t(index)});
}

// A form that does not instance leaves the player as it was.
void Character_Player_Basic::change_character(const String& path) {
    Node* form = SceneRegistry::get().instance(path);
    if (!form) {
        log_warning(cat(get_name(), " 无法切换角色：", path, "，保持 ", Current_Character_Name));
        return;
    }
    add_child(form);
    // Called once the form is a child, so it can already reach the player as its parent.
    if (form->has_method("change_character")) form->call("change_character");
    call_part(Afterimage, "set_afterimage");
}

void Character_Player_Basic::choose_team(int team) {
    // Checked while still an int, so no value outside Teams is ever cast and stored.
    if (team != Blue && team != Red) {
        log_warning(cat(get_name(), " 的队伍 ", team, " 无效，忽略"));
        return;
    }
    Team = Teams(team);
    call_child("Network_Player_UI", "show_team", Array{int64_t(Team)});
    signal_UI_display_notification.emit("K_You_Have_Selected_Team", Team == Red ? "K_Red_Team" : "K_Blue_Team", "Yellow");
}

// The side shows on the player's plate, when the scene has one.
void Character_Player_Basic::hide_team() { call_child("Network_Player_UI", "hide_team"); }

}  // namespace ff::game
